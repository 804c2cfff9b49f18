#include "mechanisms/dongBang.hpp"

#include "platform/ComponentRegistry.hpp"
#include "platform/SceneObject.hpp"

namespace game {

namespace {
// Widening of the ice per frame, in x scale.
constexpr float growthPerFrame = 0.02f;
}  // namespace

void dongBang::Freeze(bool b) { dongbang = b; }

void dongBang::start() { dongbang = false; }

void dongBang::update() {
  if (!dongbang) return;
  ef::SceneObject* ice = snow.get();
  if (!ice) return;   // the ice object is gone: nothing can replace the water
  ice->setActive(true);
  ef::Vec2 scale = ice->transform().localScale();
  scale.x += growthPerFrame;
  if (scale.x >= snowScaleMax) {
    scale.x = snowScaleMax;
    ice->transform().setLocalScale(scale);
    dongbang = false;
    object().setActive(false);
    return;
  }
  ice->transform().setLocalScale(scale);
}

EF_REGISTER_COMPONENT(dongBang) {
  c.setting("snow", &dongBang::snow);
  c.setting("snowScaleMax", &dongBang::snowScaleMax);
}

}  // namespace game

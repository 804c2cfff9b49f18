#include "mechanisms/tanBang.hpp"

#include "platform/ComponentRegistry.hpp"
#include "platform/SceneObject.hpp"

namespace game {

namespace {
// Widening of the water per frame, in x scale.
constexpr float growthPerFrame = 0.02f;
}  // namespace

void tanBang::tan(bool b) { tanbang = b; }

void tanBang::start() { tanbang = false; }

void tanBang::update() {
  if (!tanbang) return;
  ef::SceneObject* pool = water.get();
  if (!pool) return;   // the water object is gone: nothing can replace the ice
  pool->setActive(true);
  ef::Vec2 scale = pool->transform().localScale();
  scale.x += growthPerFrame;
  if (scale.x >= snowScaleMax) {
    scale.x = snowScaleMax;
    pool->transform().setLocalScale(scale);
    tanbang = false;
    object().setActive(false);
    return;
  }
  pool->transform().setLocalScale(scale);
}

EF_REGISTER_COMPONENT(tanBang) {
  c.setting("water", &tanBang::water);
  c.setting("snowScaleMax", &tanBang::snowScaleMax);
}

}  // namespace game

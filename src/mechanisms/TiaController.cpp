#include "mechanisms/TiaController.hpp"

#include "mechanisms/MirrorTurn.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"

namespace game {

void TiaController::start() {
  // From here on only this handle places the second mirror: whatever it hung
  // below in the level no longer carries or turns it.
  if (ef::SceneObject* second = guong2.get()) second->transform().setParent(nullptr, true);
}

void TiaController::update() {
  x = transform().localPosition().x * angle;
  const float factor = engine().time().deltaTime();
  if (ef::SceneObject* first = guong.get()) {
    turnMirrorTowards(first->transform(), x, factor);
  } else if (!reportedNoMirror) {
    reportedNoMirror = true;
    ef::Log::error("TiaController on '" + object().name() + "': guong names no mirror; it turns nothing");
  }
  if (ef::SceneObject* second = guong2.get()) turnMirrorTowards(second->transform(), 2 * x, factor);
}

EF_REGISTER_COMPONENT(TiaController) {
  c.setting("angle", &TiaController::angle);
  c.setting("guong", &TiaController::guong);
  c.setting("guong2", &TiaController::guong2, ef::Need::Optional);
}

}  // namespace game

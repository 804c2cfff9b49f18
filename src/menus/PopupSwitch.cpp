/*
 * Shows and hides one popup, and can restart the clock on closing.
 */
#include "menus/PopupSwitch.hpp"

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"

namespace game {

void PopupSwitch::Open() {
  if (popup) popup->setActive(true);
}

void PopupSwitch::Close() {
  if (popup) popup->setActive(false);
  // This does not depend on the popup: even with an empty reference, Close restarts the clock when
  // resume is set.
  if (resume) engine().time().setTimeScale(1);
}

EF_REGISTER_COMPONENT(PopupSwitch) {
  c.setting("popup", &PopupSwitch::popup);
  c.setting("resume", &PopupSwitch::resume, ef::Need::Optional);
  c.operation("Open", &PopupSwitch::Open);
  c.operation("Close", &PopupSwitch::Close);
}

}  // namespace game

/*
 * Compares the pointer flag with its value from the previous frame, so a press reads PressedDown
 * for one frame, then Held until release.
 */
#include "gameplay/touchButton.hpp"

#include "platform/core/ComponentRegistry.hpp"

namespace game {

void touchButton::update() {
  if (pressedDown)
    CurrentState = pressedLastFrame ? ButtonState::Held : ButtonState::PressedDown;
  else
    CurrentState = pressedLastFrame ? ButtonState::Released : ButtonState::None;
}

EF_REGISTER_COMPONENT(touchButton) {
  c.operation("PressDown", &touchButton::PressDown);
  c.operation("Release", &touchButton::Release);
}

}  // namespace game

#pragma once
// An on-screen hold button (left, right, jump, swap). Its element's pointer
// events call PressDown and Release; every frame the button turns them into one
// state that the characters and the level manager poll.

#include <cstdint>

#include "platform/core/Component.hpp"

namespace game {

/// The per-frame state of a hold button: bit 0 down now, bit 1 down in the previous frame.
enum class ButtonState : std::int32_t { None = 0, PressedDown = 1, Released = 2, Held = 3 };

/// True when the button is down in this frame (PressedDown or Held).
inline bool isDown(ButtonState s) { return (static_cast<std::int32_t>(s) & 1) != 0; }

class touchButton : public ef::Component {
 public:
  bool pressedDown = false;       ///< the button is down, as the last pointer event said
  bool pressedLastFrame = false;  ///< pressedDown at the end of the previous frame
  ButtonState CurrentState = ButtonState::None;

  /// The pointer went down on the button's element.
  void PressDown() { pressedDown = true; }
  /// The pointer came up.
  void Release() { pressedDown = false; }

  void update() override;
  void lateUpdate() override { pressedLastFrame = pressedDown; }
  /// A finger that was down is forgotten when the app is paused.
  void onAppPause(bool paused) override {
    if (paused) pressedDown = false;
  }
};

}  // namespace game

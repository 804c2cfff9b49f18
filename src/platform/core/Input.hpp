#pragma once
// The input state of one frame: keys held, pressed and released, the primary
// pointer button and position, and every pointer (finger) at once. The desktop
// front end or an input script fills it between frames; the engine clears the
// per-frame parts at the end of each frame.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vec.hpp"

namespace ef {

/// Keys the game and its tools read. Names (keyName) are used by input scripts.
enum class Key {
  Unknown,
  Left,
  Right,
  Up,
  Down,
  Space,
  Return,
  Escape,
  Tab,
  Backspace,
  Menu,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Shift,
  Count
};

/// The name of a key ("Left", "Escape", "W", "0", "F11").
std::string_view keyName(Key key);
/// The key of a name, or nothing for an unknown name.
std::optional<Key> keyFromName(std::string_view name);

/// One pointer (a finger or the mouse) in screen pixels, y pointing down.
struct Pointer {
  int id = 0;
  Vec2 position;
  bool down = false;      ///< held now
  bool wentDown = false;  ///< went down in this frame
  bool wentUp = false;    ///< went up in this frame
};

/// A pointer event of this frame, in the order it happened.
struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Down;
  int id = 0;
  Vec2 position;  ///< screen pixels, y down
};

class Input {
 public:
  /// Held now.
  bool key(Key k) const { return held_[index(k)]; }
  /// Went down in this frame.
  bool keyDown(Key k) const { return pressed_[index(k)]; }
  /// Went up in this frame.
  bool keyUp(Key k) const { return released_[index(k)]; }

  /// The primary pointer button (mouse button or first finger) is held.
  bool pointerHeld() const { return primaryHeld_; }
  /// The primary pointer button went down in this frame.
  bool pointerWentDown() const { return primaryWentDown_; }
  /// The primary pointer button went up in this frame.
  bool pointerWentUp() const { return primaryWentUp_; }
  /// Position of the primary pointer, screen pixels, y down.
  Vec2 pointerPosition() const { return primaryPosition_; }
  /// Every pointer that is down or changed in this frame.
  const std::vector<Pointer>& pointers() const { return pointers_; }
  /// The pointer events of this frame, in order.
  const std::vector<PointerEvent>& pointerEvents() const { return events_; }

  /// Size of the screen the pointer positions refer to, pixels.
  Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(Vec2 size) { screenSize_ = size; }

  // Filled by the front end or an input script, between frames.
  void pressKey(Key k);
  void releaseKey(Key k);
  /// A pointer went down; the lowest-numbered pointer that is down is the primary one.
  void pointerDown(int id, Vec2 position);
  void pointerMove(int id, Vec2 position);
  void pointerUp(int id, Vec2 position);
  /// Lets go of every key and pointer (the window lost focus).
  void releaseAll();

  /// Clears what happened in this frame; held keys and pointers stay. Called by the engine.
  void endFrame();

 private:
  static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
  Pointer* find(int id);
  void updatePrimary();

  static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
  std::array<bool, kKeys> held_{};
  std::array<bool, kKeys> pressed_{};
  std::array<bool, kKeys> released_{};
  std::vector<Pointer> pointers_;
  std::vector<PointerEvent> events_;
  bool primaryHeld_ = false;
  bool primaryWentDown_ = false;
  bool primaryWentUp_ = false;
  Vec2 primaryPosition_;
  Vec2 screenSize_{1920, 1080};
};

}  // namespace ef

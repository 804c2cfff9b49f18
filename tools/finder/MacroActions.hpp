#pragma once
// The moves the replay finder tries: short and long walks, walks until the
// character makes no headway, jumps straight up or to a side (held until the
// character lands), waits, and a swap of control. A move is played frame by
// frame through the same input path as a headless run's input script: keys
// Left, Right and Up, and a pointer on the swap button. The driver records
// every change of input as a small plain event, which becomes an event of the
// written script.

#include <cstdint>
#include <string_view>
#include <vector>

#include "LevelGoals.hpp"
#include "app/InputScript.hpp"

namespace ef {
class Engine;
}

namespace finder {

enum class Macro : std::uint8_t {
  StepLeft, StepRight,            // 4 frames
  WalkLeft, WalkRight,            // 12 frames
  StrideLeft, StrideRight,        // 36 frames
  RunLeft, RunRight,              // until no headway, a diamond or a door (at most 240 frames)
  JumpLeft, JumpRight,            // a jump with the direction held until landing
  HopLeft, HopRight,              // a jump with the direction held for its first 12 frames
  Jump,                           // straight up, until landing
  Wait,                           // 30 frames, keys up
  LongWait,                       // 90 frames, keys up
  Swap,                           // the swap button pressed for 4 frames
  Count
};

constexpr int kMacroCount = static_cast<int>(Macro::Count);

std::string_view macroName(Macro m);

/// A change of input at a frame (plain data, it travels between processes).
struct InputChange {
  enum What : std::uint8_t { LeftDown, LeftUp, RightDown, RightUp, UpDown, UpUp, SwapDown, SwapUp };
  std::int32_t frame = 0;
  What what = LeftDown;
};

/// The script event of a change: keys by name, the swap as pointer 1 on "BtnSwap".
ef::ScriptEvent scriptEvent(const InputChange& c);

/// Plays moves on a running level. It keeps the input held between moves, so a
/// walk that follows a walk the same way goes on without a break.
class MacroDriver {
 public:
  MacroDriver(ef::Engine& engine, const LevelGoals& goals) : engine_(engine), goals_(goals) {}

  /// Plays one move; stops early once the level is won or a character died.
  /// Appends the changes of input it made to `changes`. False (with `error`)
  /// when the input cannot be applied (no swap button in the level).
  bool play(Macro m, std::vector<InputChange>& changes, std::string& error);

  /// Plays one frame with `held` (bits of kLeft, kRight, kUp) and the swap
  /// pointer down or up.
  bool frame(unsigned held, bool swapDown, std::vector<InputChange>& changes, std::string& error);

  int frameNumber() const { return frame_; }
  LevelSample sample() const { return sampleLevel(engine_, goals_, frame_); }

  static constexpr unsigned kLeft = 1, kRight = 2, kUp = 4;

 private:
  bool over() const;
  bool grounded() const;
  float controlledX() const;
  /// The diamonds taken and the doors reached so far (cheaper than a whole sample).
  struct Reached {
    std::uint64_t taken = 0;
    bool fireInDoor = false, iceInDoor = false;
    bool operator==(const Reached&) const = default;
  };
  Reached goalsReached() const;

  ef::Engine& engine_;
  const LevelGoals& goals_;
  int frame_ = 0;
  unsigned held_ = 0;
  bool swapDown_ = false;
};

}  // namespace finder

#pragma once
// The moves the replay finder tries: short and long walks, walks until the
// character makes no headway, jumps straight up or to a side (held until the
// character lands), waits, and a swap of control. A search that steers one
// character alone has two more: a hold (standing still until what the
// character set moving, a gate on its button, has come to rest) followed by a
// run, and a leap (a walk off an edge, on through the air, then the one jump
// that a character may still make there). A move is played frame by
// frame through the same input path as a headless run's input script: keys
// Left, Right and Up, and a pointer on the swap button. The driver records
// every change of input as a small plain event, which becomes an event of the
// written script.

#include <cstdint>
#include <string_view>
#include <vector>

#include "LevelGoals.hpp"
#include "SoloGoals.hpp"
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
  HoldRunLeft, HoldRunRight,      // keys up until a mover that moved at least kHoldTravel rests, then a run
  LeapLeft, LeapRight,            // a walk until falling, on for kLeapAirFrames, then a jump held until landing
  Count
};

constexpr int kMacroCount = static_cast<int>(Macro::Count);
// The moves that come in pairs go left at an even number and right at the odd one after it.
static_assert(static_cast<int>(Macro::HoldRunLeft) % 2 == 0 && static_cast<int>(Macro::LeapLeft) % 2 == 0);

std::string_view macroName(Macro m);

/// The moves a search tries from every state, in the order it tries them:
/// the normal search's sixteen, or for one character alone those without the
/// swap and with the holds and the leaps.
std::vector<Macro> searchMoves(Solo solo);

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
  /// `solo`: the one character the search steers; a move then also stops once
  /// that character stands in its opened door.
  MacroDriver(ef::Engine& engine, const LevelGoals& goals, Solo solo = Solo::None)
      : engine_(engine), goals_(goals), solo_(solo) {}

  /// Plays one move; stops early once the level is won, a character died or
  /// (one character alone) that character stands in its opened door.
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
  /// The controlled character's vertical velocity, units per second (0 without a body).
  float controlledFall() const;
  /// Where each mover stands (x, y); a mover that is gone stands at (0, 0).
  std::vector<ef::Vec2> moverPlaces() const;
  bool holdUntilRest(std::vector<InputChange>& changes, std::string& error);
  bool run(unsigned side, std::vector<InputChange>& changes, std::string& error);
  /// The diamonds taken and the doors reached so far (cheaper than a whole sample).
  struct Reached {
    std::uint64_t taken = 0;
    bool fireInDoor = false, iceInDoor = false;
    bool operator==(const Reached&) const = default;
  };
  Reached goalsReached() const;

  ef::Engine& engine_;
  const LevelGoals& goals_;
  Solo solo_ = Solo::None;
  int frame_ = 0;
  unsigned held_ = 0;
  bool swapDown_ = false;
};

}  // namespace finder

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
#include <string>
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
  StepLeft,
  StepRight,  // 4 frames
  WalkLeft,
  WalkRight,  // 12 frames
  StrideLeft,
  StrideRight,  // 36 frames
  RunLeft,
  RunRight,  // until no headway, a diamond or a door (at most 240 frames)
  JumpLeft,
  JumpRight,  // a jump with the direction held until landing
  HopLeft,
  HopRight,  // a jump with the direction held for its first 12 frames
  Jump,      // straight up, until landing
  Wait,      // 30 frames, keys up
  LongWait,  // 90 frames, keys up
  Swap,      // the swap button pressed for 4 frames
  HoldRunLeft,
  HoldRunRight,  // keys up until a mover that moved at least kHoldTravel rests, then a run
  LeapLeft,
  LeapRight,  // a walk until falling, on for kLeapAirFrames, then a jump held until landing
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

/// Moves that begin alike and are played as one walk of frames from the same
/// state (MacroDriver::playStream): the step, walk, stride and run of one side
/// all hold that side from their first frame and differ only in where they
/// stop; the wait and the long wait both keep every key up.
struct MoveStream {
  std::vector<Macro> moves;  ///< in the order they are tried
};

/// The streams of the moves of `tried`: each move of a stream is in `tried`,
/// and a move is in one stream at most. Moves of no stream are played alone.
std::vector<MoveStream> moveStreams(const std::vector<Macro>& tried);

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

  /// Plays the moves of `stream` from the current state as one walk of frames.
  /// `ended(i, changes)` is called once move i of the stream is over, with the
  /// level as playing that move alone from the same state would leave it and
  /// the changes of input that move would have made; the walk goes on while
  /// any move of the stream is not over. False (with `error`) as for play.
  template <class Ended>
  bool playStream(const MoveStream& stream, std::string& error, Ended&& ended);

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
  /// What playStream needs of a move: how many frames it holds `held` at most,
  /// and whether it stops as a run does.
  struct StreamMove {
    unsigned held = 0;
    int frames = 0;
    bool run = false;
  };
  static bool streamMove(Macro m, StreamMove& how);
  bool run(unsigned side, std::vector<InputChange>& changes, std::string& error);
  /// The diamonds taken and the doors reached so far (cheaper than a whole sample).
  struct Reached {
    std::uint64_t taken = 0;
    bool fireInDoor = false, iceInDoor = false;
    bool operator==(const Reached&) const = default;
  };
  Reached goalsReached() const;
  /// Whether a run that started with `start` and went through `xs` so far stops here.
  bool runStops(const Reached& start, const std::vector<float>& xs) const;

  ef::Engine& engine_;
  const LevelGoals& goals_;
  Solo solo_ = Solo::None;
  int frame_ = 0;
  unsigned held_ = 0;
  bool swapDown_ = false;
};

template <class Ended>
bool MacroDriver::playStream(const MoveStream& stream, std::string& error, Ended&& ended) {
  const std::size_t n = stream.moves.size();
  std::vector<StreamMove> how(n);
  for (std::size_t i = 0; i < n; ++i)
    if (!streamMove(stream.moves[i], how[i]) || how[i].held != how[0].held) {
      error = "move " + std::string(macroName(stream.moves[i])) + " cannot be played in a stream";
      return false;
    }
  std::vector<bool> open(n, true);
  std::size_t left = n;
  std::vector<InputChange> changes;
  auto end = [&](std::size_t i) {
    open[i] = false;
    --left;
    ended(i, changes);
  };
  // The same tests, in the same order, as each move played alone makes: a move
  // of `frames` frames is over once it has played them, before it looks at
  // over(); any move is over before a frame once over() holds; a run is also
  // over after a frame in which it took a goal or made no headway.
  const Reached start = goalsReached();
  std::vector<float> xs;
  for (int played = 0; left > 0; ++played) {
    for (std::size_t i = 0; i < n; ++i)
      if (open[i] && played >= how[i].frames) end(i);
    if (left == 0) break;
    if (over()) {
      for (std::size_t i = 0; i < n; ++i)
        if (open[i]) end(i);
      break;
    }
    if (!frame(how[0].held, false, changes, error)) return false;
    bool runsNeedX = false;
    for (std::size_t i = 0; i < n; ++i) runsNeedX = runsNeedX || (open[i] && how[i].run);
    if (!runsNeedX) continue;
    xs.push_back(controlledX());
    const bool stops = runStops(start, xs);
    for (std::size_t i = 0; i < n; ++i)
      if (open[i] && how[i].run && stops) end(i);
  }
  return true;
}

}  // namespace finder

/*
 * Turns a chosen move into single engine frames and keeps a record of the input that produced
 * them. play() picks a pattern of held keys for the move and hands it to frame() once per engine
 * frame; frame() compares it with the input of the frame before, so only differences become
 * events. Those events go to the engine at once and are also appended to the caller's list. How
 * long a move lasts depends partly on the game's own state, read between frames through over(),
 * grounded(), goalsReached() and controlledX().
 */
#include "MacroActions.hpp"

#include <cmath>

#include "gameplay/FireController.hpp"
#include "gameplay/IceController.hpp"
#include "gameplay/InputManager.hpp"
#include "mechanisms/OpenDoor.hpp"
#include "mechanisms/openDoorIce.hpp"
#include "platform/Engine.hpp"

namespace finder {
namespace {

// The frame time of a headless run.
constexpr double kFrameTime = 1.0 / 60.0;
// A jump is over once the character stands again, but not before this frame of
// the move (it leaves the ground a frame or two after the key goes down).
constexpr int kJumpMinFrames = 6;
// Ends a jump that finds no ground, after two seconds of game time.
constexpr int kJumpMaxFrames = 120;
constexpr int kRunMaxFrames = 240;
// A run stops once the character moved less than this over the last kRunWindow frames.
constexpr float kNoHeadway = 0.05f;
// Headway is first judged on the ninth frame of a run, which leaves a character starting from rest
// some frames to gain speed.
constexpr int kRunWindow = 8;

}  // namespace

std::string_view macroName(Macro m) {
  // The order must follow the enum Macro, since the value is the index. A name left out here would
  // still compile and leave the last entry empty.
  static constexpr std::string_view names[kMacroCount] = {
      "step-left", "step-right", "walk-left", "walk-right", "stride-left", "stride-right",
      "run-left",  "run-right",  "jump-left", "jump-right", "hop-left",    "hop-right",
      "jump",      "wait",       "long-wait", "swap"};
  const int i = static_cast<int>(m);
  return i >= 0 && i < kMacroCount ? names[i] : "?";
}

// A pointer release carries no element; it is tied to its press by pointer number 1.
ef::ScriptEvent scriptEvent(const InputChange& c) {
  ef::ScriptEvent e;
  e.frame = c.frame;
  switch (c.what) {
    case InputChange::LeftDown: e.kind = ef::ScriptEvent::Kind::KeyDown; e.key = ef::Key::Left; break;
    case InputChange::LeftUp: e.kind = ef::ScriptEvent::Kind::KeyUp; e.key = ef::Key::Left; break;
    case InputChange::RightDown: e.kind = ef::ScriptEvent::Kind::KeyDown; e.key = ef::Key::Right; break;
    case InputChange::RightUp: e.kind = ef::ScriptEvent::Kind::KeyUp; e.key = ef::Key::Right; break;
    case InputChange::UpDown: e.kind = ef::ScriptEvent::Kind::KeyDown; e.key = ef::Key::Up; break;
    case InputChange::UpUp: e.kind = ef::ScriptEvent::Kind::KeyUp; e.key = ef::Key::Up; break;
    case InputChange::SwapDown:
      e.kind = ef::ScriptEvent::Kind::PointerDown;
      e.pointer = 1;
      e.element = "BtnSwap";
      break;
    case InputChange::SwapUp:
      e.kind = ef::ScriptEvent::Kind::PointerUp;
      e.pointer = 1;
      break;
  }
  return e;
}

bool MacroDriver::frame(unsigned held, bool swapDown, std::vector<InputChange>& changes, std::string& error) {
  ef::InputScript step;
  auto change = [&](InputChange::What what) {
    const InputChange c{frame_, what};
    changes.push_back(c);
    step.events.push_back(scriptEvent(c));
  };
  // With Left held before and Right and Up wanted now, released is 1 and pressed is 6, giving
  // LeftUp, RightDown and UpDown. Releases are issued first, so a turn never has both directions
  // down.
  const unsigned released = held_ & ~held, pressed = held & ~held_;
  if (released & kLeft) change(InputChange::LeftUp);
  if (released & kRight) change(InputChange::RightUp);
  if (released & kUp) change(InputChange::UpUp);
  if (swapDown_ && !swapDown) change(InputChange::SwapUp);
  if (pressed & kLeft) change(InputChange::LeftDown);
  if (pressed & kRight) change(InputChange::RightDown);
  if (pressed & kUp) change(InputChange::UpDown);
  if (!swapDown_ && swapDown) change(InputChange::SwapDown);
  held_ = held;
  swapDown_ = swapDown;
  // All events of the step carry the current frame number, so they are applied before the engine
  // advances. On failure the frame is not played and the number stays, though `changes` already
  // holds the events.
  if (!step.events.empty() && !ef::applyScriptFrame(step, frame_, engine_, error)) return false;
  engine_.frame(kFrameTime);
  ++frame_;
  return true;
}

bool MacroDriver::over() const {
  const game::InputManager* im = game::InputManager::IM.get();
  return (im && im->win) || game::FireController::Die || game::IceController::Die;
}

// Asks about the character in control only. A missing object or controller counts as not grounded,
// so a jump then runs to its frame limit.
bool MacroDriver::grounded() const {
  const ef::SceneObject* o = (game::InputManager::fire ? goals_.fire : goals_.ice).get();
  if (!o) return false;
  if (game::InputManager::fire) {
    const auto* c = o->getComponent<game::FireController>();
    return c && c->ground;
  }
  const auto* c = o->getComponent<game::IceController>();
  return c && c->ground;
}

MacroDriver::Reached MacroDriver::goalsReached() const {
  Reached r;
  r.fireInDoor = game::OpenDoor::openFire;
  r.iceInDoor = game::openDoorIce::openIce;
  for (std::size_t i = 0; i < goals_.diamonds.size(); ++i) {
    const ef::SceneObject* d = goals_.diamonds[i].object.get();
    // A diamond counts as taken once its object is gone, on its way out or inactive. The shift is
    // the reason for the limit of 64 diamonds.
    if (!d || d->isBeingDestroyed() || !d->activeInScene()) r.taken |= std::uint64_t(1) << i;
  }
  return r;
}

float MacroDriver::controlledX() const {
  const ef::SceneObject* o = (game::InputManager::fire ? goals_.fire : goals_.ice).get();
  // A lost object reads as a constant 0, which a run soon takes for no headway.
  return o ? o->transform().position().x : 0.0f;
}

// Returning true means the input could be applied, not that the move ran its full length. Keys
// still down at the end stay down until the next frame() call asks for something else.
bool MacroDriver::play(Macro m, std::vector<InputChange>& changes, std::string& error) {
  const int mi = static_cast<int>(m);
  // Relies on the paired moves coming first in the enum, left on even values and right on odd:
  // HopLeft is 10, HopRight 11.
  const unsigned side = mi % 2 == 0 ? kLeft : kRight;  // for the moves that come in pairs
  auto hold = [&](unsigned held, int frames) {
    for (int i = 0; i < frames && !over(); ++i)
      if (!frame(held, false, changes, error)) return false;
    return true;
  };
  // A jump: Up for its first 3 frames, the direction `dir` for `dirFrames`
  // frames (all of the jump when negative), until the character stands again.
  auto jump = [&](unsigned dir, int dirFrames) {
    for (int i = 0; i < kJumpMaxFrames && !over(); ++i) {
      if (i >= kJumpMinFrames && grounded()) break;
      // A hop (dirFrames 12) holds Up and the direction on frames 0 to 2, the direction alone on 3
      // to 11, then nothing until landing.
      const unsigned held = (i < 3 ? kUp : 0u) | (dirFrames < 0 || i < dirFrames ? dir : 0u);
      if (!frame(held, false, changes, error)) return false;
    }
    return true;
  };
  switch (m) {
    case Macro::StepLeft: case Macro::StepRight: return hold(side, 4);
    case Macro::WalkLeft: case Macro::WalkRight: return hold(side, 12);
    case Macro::StrideLeft: case Macro::StrideRight: return hold(side, 36);
    case Macro::RunLeft: case Macro::RunRight: {
      // The run is compared with its own start, so a character already standing in a door can set
      // off; leaving the door then ends the run too.
      const Reached start = goalsReached();
      std::vector<float> xs;
      for (int i = 0; i < kRunMaxFrames && !over(); ++i) {
        if (!frame(side, false, changes, error)) return false;
        xs.push_back(controlledX());
        if (goalsReached() != start) break;
        // With nine positions recorded, the last, xs[8], is compared with xs[0], eight frames
        // earlier.
        if (xs.size() > kRunWindow && std::fabs(xs.back() - xs[xs.size() - 1 - kRunWindow]) < kNoHeadway) break;
      }
      return true;
    }
    case Macro::JumpLeft: case Macro::JumpRight: return jump(side, -1);
    case Macro::HopLeft: case Macro::HopRight: return jump(side, 12);
    case Macro::Jump: return jump(0, 0);
    case Macro::Wait: return hold(0, 30);
    case Macro::LongWait: return hold(0, 90);
    case Macro::Swap:
      // The last two of the six frames have the pointer up, so the release belongs to this move.
      // Passing 0 also lets go of keys held by the move before.
      for (int i = 0; i < 6 && !over(); ++i)
        if (!frame(0, i < 4, changes, error)) return false;
      return true;
    case Macro::Count: break;
  }
  return true;
}

}  // namespace finder

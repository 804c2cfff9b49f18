#include "MacroActions.hpp"

#include <algorithm>
#include <cmath>

#include "gameplay/FireController.hpp"
#include "gameplay/IceController.hpp"
#include "gameplay/InputManager.hpp"
#include "mechanisms/OpenDoor.hpp"
#include "mechanisms/openDoorIce.hpp"
#include "platform/core/Engine.hpp"
#include "platform/physics/Body.hpp"

namespace finder {
namespace {

// The frame time of a headless run.
constexpr double kFrameTime = 1.0 / 60.0;
// A jump is over once the character stands again, but not before this frame of
// the move (it leaves the ground a frame or two after the key goes down).
constexpr int kJumpMinFrames = 6;
constexpr int kJumpMaxFrames = 120;
constexpr int kRunMaxFrames = 240;
// A run stops once the character moved less than this over the last kRunWindow frames.
constexpr float kNoHeadway = 0.05f;
constexpr int kRunWindow = 8;
// A hold lasts until a mover that has travelled at least kHoldTravel units
// (a gate, a lift; not a button's plate, which sinks a few hundredths) stood
// still for kHoldRest frames: a gate on its button is then fully open. It
// ends after kHoldQuiet frames when nothing moves at all, and after
// kHoldMaxFrames in any case (a lift that shuttles for ever).
constexpr float kHoldTravel = 0.5f;
constexpr int kHoldRest = 4;
constexpr int kHoldQuiet = 30;
constexpr int kHoldMaxFrames = 600;
// Moved in a frame: more than this many units.
constexpr float kStill = 1e-4f;
// A leap: the character is off its edge once it falls faster than kLeapFall
// units per second; it walks on through the air for kLeapAirFrames frames
// (the jump then carries it furthest: about 4 units from the edge, against
// 3.3 for a jump made on the edge) before it jumps.
constexpr float kLeapFall = -0.5f;
constexpr int kLeapAirFrames = 20;

}  // namespace

std::string_view macroName(Macro m) {
  static constexpr std::string_view names[kMacroCount] = {
      "step-left", "step-right", "walk-left",     "walk-right",     "stride-left", "stride-right", "run-left",
      "run-right", "jump-left",  "jump-right",    "hop-left",       "hop-right",   "jump",         "wait",
      "long-wait", "swap",       "hold-run-left", "hold-run-right", "leap-left",   "leap-right"};
  const int i = static_cast<int>(m);
  return i >= 0 && i < kMacroCount ? names[i] : "?";
}

std::vector<Macro> searchMoves(Solo solo) {
  std::vector<Macro> moves;
  for (int m = 0; m < kMacroCount; ++m) {
    const Macro macro = static_cast<Macro>(m);
    const bool soloOnly = m > static_cast<int>(Macro::Swap);
    if (solo == Solo::None ? !soloOnly : macro != Macro::Swap) moves.push_back(macro);
  }
  return moves;
}

ef::ScriptEvent scriptEvent(const InputChange& c) {
  ef::ScriptEvent e;
  e.frame = c.frame;
  switch (c.what) {
    case InputChange::LeftDown:
      e.kind = ef::ScriptEvent::Kind::KeyDown;
      e.key = ef::Key::Left;
      break;
    case InputChange::LeftUp:
      e.kind = ef::ScriptEvent::Kind::KeyUp;
      e.key = ef::Key::Left;
      break;
    case InputChange::RightDown:
      e.kind = ef::ScriptEvent::Kind::KeyDown;
      e.key = ef::Key::Right;
      break;
    case InputChange::RightUp:
      e.kind = ef::ScriptEvent::Kind::KeyUp;
      e.key = ef::Key::Right;
      break;
    case InputChange::UpDown:
      e.kind = ef::ScriptEvent::Kind::KeyDown;
      e.key = ef::Key::Up;
      break;
    case InputChange::UpUp:
      e.kind = ef::ScriptEvent::Kind::KeyUp;
      e.key = ef::Key::Up;
      break;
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
  if ((im && im->win) || game::FireController::Die || game::IceController::Die) return true;
  return (solo_ == Solo::Fire && game::OpenDoor::openFire) || (solo_ == Solo::Ice && game::openDoorIce::openIce);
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

float MacroDriver::controlledFall() const {
  const ef::SceneObject* o = (game::InputManager::fire ? goals_.fire : goals_.ice).get();
  const ef::Body* b = o ? o->getComponent<ef::Body>() : nullptr;
  return b ? b->velocity().y : 0.0f;
}

std::vector<ef::Vec2> MacroDriver::moverPlaces() const {
  std::vector<ef::Vec2> places;
  places.reserve(goals_.movers.size());
  for (const ef::ObjectRef& ref : goals_.movers) {
    const ef::SceneObject* o = ref.get();
    const ef::Vec3 p = o ? o->transform().position() : ef::Vec3{};
    places.push_back({p.x, p.y});
  }
  return places;
}

bool MacroDriver::holdUntilRest(std::vector<InputChange>& changes, std::string& error) {
  std::vector<ef::Vec2> last = moverPlaces();
  std::vector<float> travel(last.size(), 0.0f);
  std::vector<int> still(last.size(), 0);
  int quiet = 0;  // frames in a row in which nothing moved
  for (int i = 0; i < kHoldMaxFrames && !over(); ++i) {
    if (!frame(0, false, changes, error)) return false;
    const std::vector<ef::Vec2> now = moverPlaces();
    bool anyMoved = false, rested = false;
    for (std::size_t k = 0; k < now.size(); ++k) {
      const float d = std::hypot(now[k].x - last[k].x, now[k].y - last[k].y);
      travel[k] += d;
      still[k] = d > kStill ? 0 : still[k] + 1;
      anyMoved = anyMoved || d > kStill;
      rested = rested || (travel[k] >= kHoldTravel && still[k] >= kHoldRest);
    }
    last = now;
    quiet = anyMoved ? 0 : quiet + 1;
    if (rested || quiet >= kHoldQuiet) break;
  }
  return true;
}

bool MacroDriver::runStops(const Reached& start, const std::vector<float>& xs) const {
  if (goalsReached() != start) return true;
  return xs.size() > kRunWindow && std::fabs(xs.back() - xs[xs.size() - 1 - kRunWindow]) < kNoHeadway;
}

bool MacroDriver::run(unsigned side, std::vector<InputChange>& changes, std::string& error) {
  const Reached start = goalsReached();
  std::vector<float> xs;
  for (int i = 0; i < kRunMaxFrames && !over(); ++i) {
    if (!frame(side, false, changes, error)) return false;
    xs.push_back(controlledX());
    if (runStops(start, xs)) break;
  }
  return true;
}

bool MacroDriver::streamMove(Macro m, StreamMove& how) {
  const unsigned side = static_cast<int>(m) % 2 == 0 ? kLeft : kRight;
  switch (m) {
    case Macro::StepLeft:
    case Macro::StepRight: how = {side, 4, false}; return true;
    case Macro::WalkLeft:
    case Macro::WalkRight: how = {side, 12, false}; return true;
    case Macro::StrideLeft:
    case Macro::StrideRight: how = {side, 36, false}; return true;
    case Macro::RunLeft:
    case Macro::RunRight: how = {side, kRunMaxFrames, true}; return true;
    case Macro::Wait: how = {0, 30, false}; return true;
    case Macro::LongWait: how = {0, 90, false}; return true;
    default: return false;
  }
}

std::vector<MoveStream> moveStreams(const std::vector<Macro>& tried) {
  const std::vector<Macro> groups[] = {
      {Macro::StepLeft, Macro::WalkLeft, Macro::StrideLeft, Macro::RunLeft},
      {Macro::StepRight, Macro::WalkRight, Macro::StrideRight, Macro::RunRight},
      {Macro::Wait, Macro::LongWait},
  };
  std::vector<MoveStream> streams;
  for (const std::vector<Macro>& group : groups) {
    MoveStream s;
    for (const Macro m : tried)
      if (std::find(group.begin(), group.end(), m) != group.end()) s.moves.push_back(m);
    if (s.moves.size() > 1) streams.push_back(std::move(s));
  }
  return streams;
}

bool MacroDriver::play(Macro m, std::vector<InputChange>& changes, std::string& error) {
  const int mi = static_cast<int>(m);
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
      const unsigned held = (i < 3 ? kUp : 0u) | (dirFrames < 0 || i < dirFrames ? dir : 0u);
      if (!frame(held, false, changes, error)) return false;
    }
    return true;
  };
  switch (m) {
    case Macro::StepLeft:
    case Macro::StepRight: return hold(side, 4);
    case Macro::WalkLeft:
    case Macro::WalkRight: return hold(side, 12);
    case Macro::StrideLeft:
    case Macro::StrideRight: return hold(side, 36);
    case Macro::RunLeft:
    case Macro::RunRight: return run(side, changes, error);
    case Macro::JumpLeft:
    case Macro::JumpRight: return jump(side, -1);
    case Macro::HopLeft:
    case Macro::HopRight: return jump(side, 12);
    case Macro::Jump: return jump(0, 0);
    case Macro::Wait: return hold(0, 30);
    case Macro::LongWait: return hold(0, 90);
    case Macro::Swap:
      for (int i = 0; i < 6 && !over(); ++i)
        if (!frame(0, i < 4, changes, error)) return false;
      return true;
    case Macro::HoldRunLeft:
    case Macro::HoldRunRight: return holdUntilRest(changes, error) && (over() || run(side, changes, error));
    case Macro::LeapLeft:
    case Macro::LeapRight: {
      std::vector<float> xs;
      bool falling = false;
      for (int i = 0; i < kRunMaxFrames && !over() && !falling; ++i) {
        if (!frame(side, false, changes, error)) return false;
        xs.push_back(controlledX());
        falling = controlledFall() < kLeapFall;
        if (xs.size() > kRunWindow && std::fabs(xs.back() - xs[xs.size() - 1 - kRunWindow]) < kNoHeadway) break;
      }
      if (!falling) return true;  // no edge on the way: a run has been played
      return hold(side, kLeapAirFrames) && jump(side, -1);
    }
    case Macro::Count: break;
  }
  return true;
}

}  // namespace finder

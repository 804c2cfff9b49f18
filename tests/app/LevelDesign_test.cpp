// Level 1's pools kill whom their signs say. What the levels ask of the
// player cannot be skipped by jumping: level 2's
// ledge is out of reach without the box, level 3's gate cannot be jumped while
// it is shut (nor from the partner's head, under the hall's roof), and whoever
// holds its first button until it is up and then runs for it finds it shut.
// Each is tried from a table of run-ups and moments to jump, with the real
// scene and the real rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "app/EngineSetup.hpp"
#include "app/SceneStart.hpp"
#include "gameplay/InputManager.hpp"
#include "gameplay/PlayerCharacter.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;

// One attempt: the ice character starts at `startX` (and `startY`, when it is
// set), walks right (left when `leftwards`), and jumps when it passes `jumpX`,
// or `afterEdgeFrames` frames later (a jump in the air when `jumpX` lies past
// an edge), keeping the direction held. The objects named in `without` are
// taken out of the level first.
struct Attempt {
  float startX;
  float jumpX;
  int afterEdgeFrames;
  bool leftwards = false;
  float startY = kKeepY;
  static constexpr float kKeepY = -100;
};

struct Outcome {
  float maxY = -1e9f;
  float endX = 0;
  bool died = false;
};

Outcome attempt(const std::string& scene, std::initializer_list<const char*> without, const Attempt& a) {
  ef::Engine engine;
  Outcome out;
  if (!ef::prepareEngine(engine) || !ef::startFirstScene(engine, scene)) return out;
  engine.frame(kFrame);
  for (const char* name : without) engine.find(name)->setActive(false);
  InputManager::fire = false;
  ef::SceneObject* ice = engine.find("Ice");
  const ef::Vec3 at = ice->transform().position();
  ice->transform().setPosition({a.startX, a.startY == Attempt::kKeepY ? at.y : a.startY, at.z});
  for (int f = 0; f < 20; ++f) engine.frame(kFrame);  // it comes to rest
  const int deaths = PlayerCharacter::deaths;
  engine.input().pressKey(a.leftwards ? ef::Key::Left : ef::Key::Right);
  int jumpAt = -1;  // the frame of the jump, once the character has reached jumpX
  for (int f = 0; f < 300; ++f) {
    const float x = ice->transform().position().x;
    if (jumpAt < 0 && (a.leftwards ? x <= a.jumpX : x >= a.jumpX)) jumpAt = f + a.afterEdgeFrames;
    if (f == jumpAt) engine.input().pressKey(ef::Key::Up);
    if (jumpAt >= 0 && f == jumpAt + 3) engine.input().releaseKey(ef::Key::Up);
    engine.frame(kFrame);
    out.maxY = std::max(out.maxY, ice->transform().position().y);
  }
  out.endX = ice->transform().position().x;
  out.died = PlayerCharacter::deaths > deaths;
  return out;
}

// The character `who` starts at (`startX`, `startY`) in level "1" and walks
// right for up to two seconds, stopping once it is past `stopX`.
Outcome walkRight(const char* who, float startX, float startY, float stopX) {
  ef::Engine engine;
  Outcome out;
  if (!ef::prepareEngine(engine) || !ef::startFirstScene(engine, "1")) return out;
  engine.frame(kFrame);
  InputManager::fire = std::string(who) == "Fire";
  ef::SceneObject* c = engine.find(who);
  const ef::Vec3 at = c->transform().position();
  c->transform().setPosition({startX, startY, at.z});
  for (int f = 0; f < 20; ++f) engine.frame(kFrame);
  const int deaths = PlayerCharacter::deaths;
  engine.input().pressKey(ef::Key::Right);
  for (int f = 0; f < 120 && c->transform().position().x < stopX; ++f) engine.frame(kFrame);
  engine.input().releaseKey(ef::Key::Right);
  for (int f = 0; f < 30; ++f) engine.frame(kFrame);
  out.endX = c->transform().position().x;
  out.died = PlayerCharacter::deaths > deaths;
  return out;
}

TEST(LevelDesign, Level1sPoolsKillWhomTheirSignsSay) {
  // Water kills the fire character, lava the ice character, the black pool
  // both; a character that may cross a pool walks through it to the far side.
  // The water lies in the floor under the shelf, the lava in the shelf (its
  // top 2.5 high), the black pool in the right-hand floor (2.25 high); each
  // walk starts standing on the ground just before its pool.
  struct Case {
    const char* who;
    const char* pool;
    float startX, startY, farSide;
    bool dies;
  };
  const Case cases[] = {
      {"Fire", "water", 4.6f, 0.6f, 7.0f, true},     {"Ice", "water", 4.6f, 0.6f, 7.0f, false},
      {"Fire", "lava", 4.9f, 3.1f, 7.0f, false},     {"Ice", "lava", 4.9f, 3.1f, 7.0f, true},
      {"Fire", "black", 13.9f, 2.85f, 15.75f, true}, {"Ice", "black", 13.9f, 2.85f, 15.75f, true},
  };
  for (const Case& c : cases) {
    const Outcome o = walkRight(c.who, c.startX, c.startY, c.farSide + 0.5f);
    EXPECT_EQ(o.died, c.dies) << c.who << " into the " << c.pool;
    if (!c.dies) {
      EXPECT_GT(o.endX, c.farSide) << c.who << " walks through the " << c.pool;
    }
  }
}

// Level 2's ledge fills the left of the room up to x = 8.75, 2.5 high; the
// tower on it ends at x = 2.9, 2.5 higher again.
constexpr float kLevel2Ledge = 8.75f, kLevel2Tower = 2.9f;

TEST(LevelDesign, Level2sLedgeIsOutOfReachWithoutTheBox) {
  // Standing on the ledge the character's centre is above 3. Run-ups from far
  // and near, jumps at every distance, walking left towards it.
  for (float jumpX = 11.5f; jumpX >= 9.0f; jumpX -= 0.25f) {
    const Outcome o = attempt("2", {"Box"}, {12.5f, jumpX, 0, true});
    EXPECT_LT(o.maxY, 2.9f) << "jump at " << jumpX;
    EXPECT_GT(o.endX, kLevel2Ledge) << "jump at " << jumpX << ": on the ledge";
  }
  // With the box in place against the ledge it is a step: the replay climbs it.
}

TEST(LevelDesign, Level2sBoxesAreNoStepsWhereTheyStart) {
  // From the top of each box where it starts, a jump from its left edge, or
  // one in the air after walking off it, falls short of the wall it is a
  // step to: the floor box of the ledge, the ledge's box of the tower.
  struct Case {
    const char* box;
    float x, y;  // where the ice character stands on it
    float edge;  // the box's left side
    float wall;  // the wall it is to be pushed against
  };
  const Case cases[] = {
      {"the floor box", 12.95f, 1.55f, 12.5f, kLevel2Ledge},
      {"the ledge's box", 7.1f, 4.15f, 6.6f, kLevel2Tower},
  };
  for (const Case& c : cases) {
    for (float jumpX = c.edge + 0.3f; jumpX >= c.edge - 0.3f; jumpX -= 0.1f) {
      const Outcome o = attempt("2", {}, {c.x, jumpX, 0, true, c.y});
      EXPECT_GT(o.endX, c.wall) << c.box << ", jump at " << jumpX;
    }
    for (int frames = 0; frames <= 30; frames += 3) {
      const Outcome o = attempt("2", {}, {c.x, c.edge - 0.3f, frames, true, c.y});
      EXPECT_GT(o.endX, c.wall) << c.box << ", jump " << frames << " frames after the edge";
    }
  }
}

// Level 3's gate stands on the upper floor at x = 6.5, 2.5 high; the hall's
// roof over it is 3 above that floor. Its first button is on the dais by the
// right wall, its second in the hall beyond it.
constexpr float kLevel3Gate = 6.5f, kLevel3Up = 2.0f;

TEST(LevelDesign, Level3sGateCannotBeJumpedWhileShut) {
  // Its buttons are out of the level, so nothing opens it. Jumps from every
  // distance on the upper floor, walking left towards it.
  for (float jumpX = 9.0f; jumpX >= 7.0f; jumpX -= 0.2f) {
    const Outcome o = attempt("3", {"ButtonA", "ButtonB"}, {9.2f, jumpX, 0, true, kLevel3Up + 0.6f});
    EXPECT_GT(o.endX, kLevel3Gate) << "jump at " << jumpX;
  }
}

struct Level3Run {
  float leftmost = -1;     // the ice character's leftmost x
  bool gateWasUp = false;  // the gate had risen all the way before the ice character set off
};

// The fire character stands at `fireAt` in level "3", and the ice character at
// `iceAt`, or, when `onFirst`, on the first button, where it waits until the
// gate is fully up. Then the ice character holds Left (and Up, jumping at
// every landing, when `hop`) for ten seconds.
Level3Run runLeftInLevel3(ef::Vec2 iceAt, ef::Vec2 fireAt, bool onFirst, bool hop) {
  ef::Engine engine;
  Level3Run out;
  if (!ef::prepareEngine(engine) || !ef::startFirstScene(engine, "3")) return out;
  engine.frame(kFrame);
  InputManager::fire = false;
  ef::SceneObject* ice = engine.find("Ice");
  ef::SceneObject* fire = engine.find("Fire");
  const float z = ice->transform().position().z;
  if (onFirst) iceAt = engine.find("ButtonA")->transform().position().xy() + ef::Vec2{0, 0.7f};
  fire->transform().setPosition({fireAt.x, fireAt.y, z});
  ice->transform().setPosition({iceAt.x, iceAt.y, z});
  ef::SceneObject* gate = engine.find("Gate");
  const float open = engine.find("GateOpen")->transform().position().y;
  for (int f = 0; f < 20 || (onFirst && gate->transform().position().y < open && f < 600); ++f) engine.frame(kFrame);
  out.gateWasUp = gate->transform().position().y >= open;
  engine.input().pressKey(ef::Key::Left);
  if (hop) engine.input().pressKey(ef::Key::Up);
  out.leftmost = ice->transform().position().x;
  for (int f = 0; f < 600; ++f) {
    engine.frame(kFrame);
    out.leftmost = std::min(out.leftmost, ice->transform().position().x);
  }
  return out;
}

TEST(LevelDesign, Level3sGateIsShutBeforeARunnerFromTheFirstButtonGetsThere) {
  // Held until the gate is up and let go, the first button leaves the gate
  // falling at 1 unit per second; the runner walks, or hops, all the way to
  // its foot (the fire character waits in the hall, off the second button).
  for (bool hop : {false, true}) {
    const Level3Run r = runLeftInLevel3({}, {5.5f, kLevel3Up + 0.6f}, true, hop);
    const char* how = hop ? "hopping" : "walking";
    EXPECT_TRUE(r.gateWasUp) << how;
    EXPECT_GT(r.leftmost, kLevel3Gate) << how << ": through the gate";
    EXPECT_LT(r.leftmost, kLevel3Gate + 1.0f) << how << ": it got to the gate";
  }
}

TEST(LevelDesign, Level3sGateCannotBeJumpedFromThePartnersHead) {
  // The fire character stands at the gate's foot, a step for the ice
  // character, who jumps on to its head and on from there: the hall's roof
  // stops it over the gate.
  const Level3Run r = runLeftInLevel3({8.8f, kLevel3Up + 0.6f}, {7.0f, kLevel3Up + 0.6f}, false, true);
  EXPECT_GT(r.leftmost, kLevel3Gate);
}

}  // namespace
}  // namespace game

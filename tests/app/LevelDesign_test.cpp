// Level 1's pools kill whom their signs say. What the levels ask of the
// player cannot be skipped by jumping: level 2's
// ledge is out of reach without the box, level 3's pit cannot be crossed
// without the lift (not even by a jump made in the air after walking off the
// edge), and its gate cannot be jumped while it is shut. Each is tried from a
// table of run-ups and moments to jump, with the real scene and the real rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "app/EngineSetup.hpp"
#include "app/SceneStart.hpp"
#include "gameplay/InputManager.hpp"
#include "gameplay/PlayerCharacter.hpp"
#include "platform/Engine.hpp"
#include "platform/SceneObject.hpp"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;

// One attempt: the ice character starts at `startX`, walks right, and jumps
// when it passes `jumpX`, or `afterEdgeFrames` frames later (a jump in the air
// when `jumpX` lies past an edge), keeping Right held. The objects named in
// `without` are taken out of the level first.
struct Attempt {
  float startX;
  float jumpX;
  int afterEdgeFrames;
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
  ice->transform().setPosition({a.startX, at.y, at.z});
  for (int f = 0; f < 20; ++f) engine.frame(kFrame);   // it comes to rest
  const int deaths = PlayerCharacter::deaths;
  engine.input().pressKey(ef::Key::Right);
  int jumpAt = -1;   // the frame of the jump, once the character has reached jumpX
  for (int f = 0; f < 300; ++f) {
    if (jumpAt < 0 && ice->transform().position().x >= a.jumpX) jumpAt = f + a.afterEdgeFrames;
    if (f == jumpAt) engine.input().pressKey(ef::Key::Up);
    if (jumpAt >= 0 && f == jumpAt + 3) engine.input().releaseKey(ef::Key::Up);
    engine.frame(kFrame);
    out.maxY = std::max(out.maxY, ice->transform().position().y);
  }
  out.endX = ice->transform().position().x;
  out.died = PlayerCharacter::deaths > deaths;
  return out;
}

// The character `who` starts at `startX` in level "1" and walks right for up
// to two seconds, stopping once it is past `stopX`.
Outcome walkRight(const char* who, float startX, float stopX) {
  ef::Engine engine;
  Outcome out;
  if (!ef::prepareEngine(engine) || !ef::startFirstScene(engine, "1")) return out;
  engine.frame(kFrame);
  InputManager::fire = std::string(who) == "Fire";
  ef::SceneObject* c = engine.find(who);
  const ef::Vec3 at = c->transform().position();
  c->transform().setPosition({startX, at.y, at.z});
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
  struct Case {
    const char* who;
    const char* pool;
    float startX, farSide;
    bool dies;
  };
  const Case cases[] = {
      {"Fire", "water", 2.2f, 4.25f, true},  {"Ice", "water", 2.2f, 4.25f, false},
      {"Fire", "lava", 5.4f, 7.5f, false},   {"Ice", "lava", 5.4f, 7.5f, true},
      {"Fire", "black", 14.1f, 16.25f, true}, {"Ice", "black", 14.1f, 16.25f, true},
  };
  for (const Case& c : cases) {
    const Outcome o = walkRight(c.who, c.startX, c.farSide + 0.5f);
    EXPECT_EQ(o.died, c.dies) << c.who << " into the " << c.pool;
    if (!c.dies) {
      EXPECT_GT(o.endX, c.farSide) << c.who << " walks through the " << c.pool;
    }
  }
}

TEST(LevelDesign, Level2sLedgeIsOutOfReachWithoutTheBox) {
  // The ledge starts at x = 12 and is 2.5 high; standing on it the character's
  // centre is above 3. Run-ups from far and near, jumps at every distance.
  for (float jumpX = 9.0f; jumpX <= 11.5f; jumpX += 0.25f) {
    const Outcome o = attempt("2", {"Box"}, {8.5f, jumpX, 0});
    EXPECT_LT(o.maxY, 2.9f) << "jump at " << jumpX;
    EXPECT_LT(o.endX, 12.0f) << "jump at " << jumpX << ": on the ledge";
  }
  // With the box in place against the ledge it is a step: the replay climbs it.
}

TEST(LevelDesign, Level3sPitCannotBeCrossedWithoutTheLift) {
  // The pit runs from x = 4 to 9. Jumps from the floor before the edge, and
  // jumps in the air after walking off it (the character may make one).
  for (float jumpX = 3.4f; jumpX <= 4.3f; jumpX += 0.15f) {
    const Outcome o = attempt("3", {"Lift"}, {2.5f, jumpX, 0});
    EXPECT_TRUE(o.died && o.endX < 9.0f) << "jump at " << jumpX << " ends at " << o.endX;
  }
  for (int frames = 0; frames <= 36; frames += 3) {
    const Outcome o = attempt("3", {"Lift"}, {2.5f, 4.32f, frames});
    EXPECT_TRUE(o.died && o.endX < 9.0f) << "jump " << frames << " frames after the edge ends at " << o.endX;
  }
}

TEST(LevelDesign, Level3sGateCannotBeJumpedWhileShut) {
  // The gate stands at x = 12, 2.5 high; its buttons are out of the level, so
  // walking over the first one opens nothing.
  for (float jumpX = 9.6f; jumpX <= 11.6f; jumpX += 0.2f) {
    const Outcome o = attempt("3", {"ButtonA", "ButtonB"}, {9.3f, jumpX, 0});
    EXPECT_LT(o.endX, 12.0f) << "jump at " << jumpX;
  }
}

}  // namespace
}  // namespace game

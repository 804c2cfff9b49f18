// The helping in the easy series cannot be skipped. Each character stops at
// something only the other one's help takes away: water, lava or a black pit
// too wide for it to jump (levels 25 to 27, 30, 31, 37, 38), a shelf too high
// (35; GentleLevels_test.cpp tries those of 22, 24 and 29, the vaulted pool
// of 21, and level 23's gates on the frost).
// Each is tried with the real scene and the real rules from a table of
// run-ups and moments to jump, the help left out.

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

struct Outcome {
  float maxY = -1e9f;
  float endX = 0, endY = 0;
  bool died = false;
};

// The character `who` ("Fire" or "Ice"), in control, starts at `startX` and
// walks right for five seconds; it jumps once it passes `jumpX`, or
// `afterEdgeFrames` frames later (a jump in the air when `jumpX` is an edge).
// The objects named in `without` are taken out of the level first.
Outcome jumpRight(const std::string& scene, const char* who, std::initializer_list<const char*> without, float startX,
                  float jumpX, int afterEdgeFrames) {
  ef::Engine engine;
  Outcome out;
  if (!ef::prepareEngine(engine) || !ef::startFirstScene(engine, scene)) return out;
  engine.frame(kFrame);
  for (const char* name : without) engine.find(name)->setActive(false);
  InputManager::fire = std::string(who) == "Fire";
  ef::SceneObject* c = engine.find(who);
  const ef::Vec3 at = c->transform().position();
  c->transform().setPosition({startX, at.y, at.z});
  for (int f = 0; f < 20; ++f) engine.frame(kFrame);  // it comes to rest
  const int deaths = PlayerCharacter::deaths;
  engine.input().pressKey(ef::Key::Right);
  int jumpAt = -1;
  for (int f = 0; f < 300; ++f) {
    if (jumpAt < 0 && c->transform().position().x >= jumpX) jumpAt = f + afterEdgeFrames;
    if (f == jumpAt) engine.input().pressKey(ef::Key::Up);
    if (jumpAt >= 0 && f == jumpAt + 3) engine.input().releaseKey(ef::Key::Up);
    engine.frame(kFrame);
    out.maxY = std::max(out.maxY, c->transform().position().y);
  }
  out.endX = c->transform().position().x;
  out.endY = c->transform().position().y;
  out.died = PlayerCharacter::deaths > deaths;
  return out;
}

TEST(EasyLevelDesign, WidePoolsCannotBeJumpedByTheCharacterTheyKill) {
  struct Case {
    const char* level;
    const char* who;
    const char* pool;
    std::initializer_list<const char*> without;  // what would carry it over
    float startX, nearEdge, farEdge;
  };
  const Case cases[] = {
      {"25", "Ice", "lava", {"Bridge"}, 3.2f, 5.0f, 10.5f},
      {"26", "Fire", "water", {}, 9.0f, 11.0f, 14.0f},
      {"27", "Ice", "black pit", {"Ferry"}, 4.3f, 5.0f, 11.0f},
      {"30", "Ice", "lava", {}, 0.6f, 2.5f, 8.0f},
      {"31", "Fire", "black pit", {"Plank"}, 2.0f, 5.0f, 10.5f},
      {"37", "Ice", "lava", {"Box"}, 4.5f, 8.0f, 14.0f},
      {"38", "Fire", "water", {}, 2.5f, 6.0f, 12.5f},
  };
  for (const Case& k : cases) {
    // Jumps from the floor at every distance before the edge, and jumps in
    // the air after walking off it (the character may make one).
    for (float jumpX = k.nearEdge - 1.6f; jumpX < k.nearEdge; jumpX += 0.25f) {
      const Outcome o = jumpRight(k.level, k.who, k.without, k.startX, jumpX, 0);
      EXPECT_TRUE(o.died && o.endX < k.farEdge) << "level " << k.level << ": " << k.who << " jumping the " << k.pool
                                                << " at " << jumpX << " ends at " << o.endX;
    }
    for (int frames = 0; frames <= 36; frames += 4) {
      const Outcome o = jumpRight(k.level, k.who, k.without, k.startX, k.nearEdge, frames);
      EXPECT_TRUE(o.died && o.endX < k.farEdge) << "level " << k.level << ": " << k.who << " jumping " << frames
                                                << " frames after the " << k.pool << "'s edge ends at " << o.endX;
    }
  }
}

TEST(EasyLevelDesign, ShelvesAreOutOfReachOfAJumpFromTheFloor) {
  // Level 35's shelf starts at 13, 2.75 high.
  // The fire character jumps alone, far from the ice character's head, and
  // walks on: it ends on the floor (its centre 0.6 high), not up on the shelf.
  struct Case {
    const char* level;
    float startX, shelfX;
  };
  for (const Case& k : {Case{"35", 9.5f, 13.0f}}) {
    for (float jumpX = k.shelfX - 3.0f; jumpX < k.shelfX; jumpX += 0.25f) {
      const Outcome o = jumpRight(k.level, "Fire", {}, k.startX, jumpX, 0);
      EXPECT_LT(o.endY, 1.5f) << "level " << k.level << ": jump at " << jumpX << " gets on to the shelf";
    }
  }
}

}  // namespace
}  // namespace game

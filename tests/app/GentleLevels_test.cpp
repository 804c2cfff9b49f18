// The easy series' gentle start (levels 21 to 29) is built so that one
// character alone cannot do what the other is needed for. These tests try
// the shortcuts that the rooms' shapes are meant to stop, with the real
// scenes and rules: a jump on to a shelf or balcony, a run under a gate
// whose button was just let go, and one character carrying the other over a
// pool on its head (which the vaults and pillars over some pools stop).

#include <gtest/gtest.h>

#include <algorithm>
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

struct Level {
  ef::Engine engine;
  bool ok = false;
  explicit Level(const std::string& scene) {
    ok = ef::prepareEngine(engine) && ef::startFirstScene(engine, scene);
    if (ok) engine.frame(kFrame);
  }
  ef::SceneObject& get(const char* name) { return *engine.find(name); }
  void place(const char* who, float x, float y) {
    const ef::Vec3 at = get(who).transform().position();
    get(who).transform().setPosition({x, y, at.z});
  }
  void run(int frames) {
    for (int f = 0; f < frames; ++f) engine.frame(kFrame);
  }
};

TEST(GentleLevels, ShelvesAndBalconiesAreOutOfReachOfAJump) {
  // The character stands on the floor (its centre 0.6 up) at startX, walks
  // right and jumps once it passes each jumpX before the edge: it never ends
  // up on the shelf or balcony (its centre over `top`).
  struct Case {
    const char* level;
    const char* who;
    float startX, edgeX, top;
  };
  const Case cases[] = {
      {"22", "Ice", 11.0f, 13.5f, 2.75f},  // the balcony, from the floor and from the kerb
      {"24", "Fire", 7.0f, 11.0f, 2.75f},  // the shelf, from the floor and the lowered lift
      {"24", "Ice", 7.0f, 11.0f, 2.75f},  {"29", "Fire", 8.6f, 12.0f, 2.75f},  // the shelf with the box on it
      {"29", "Ice", 8.6f, 12.0f, 2.75f},
  };
  for (const Case& k : cases) {
    for (float jumpX = k.startX; jumpX < k.edgeX; jumpX += 0.25f) {
      Level level(k.level);
      ASSERT_TRUE(level.ok) << k.level;
      InputManager::fire = std::string(k.who) == "Fire";
      level.place(k.who, k.startX, 0.6f);
      level.run(20);
      ef::SceneObject& c = level.get(k.who);
      level.engine.input().pressKey(ef::Key::Right);
      int jumpAt = -1;
      for (int f = 0; f < 240; ++f) {
        if (jumpAt < 0 && c.transform().position().x >= jumpX) jumpAt = f;
        if (f == jumpAt) level.engine.input().pressKey(ef::Key::Up);
        if (jumpAt >= 0 && f == jumpAt + 3) level.engine.input().releaseKey(ef::Key::Up);
        level.engine.frame(kFrame);
      }
      EXPECT_LT(c.transform().position().y, k.top) << "level " << k.level << ": " << k.who << " jumping at " << jumpX
                                                   << " gets up to " << c.transform().position().y;
    }
  }
}

TEST(GentleLevels, TheVaultedWaterOfLevel21CannotBeJumped) {
  // A vault hangs low over the water: a jump at any distance before the pool
  // meets its face, and the fire character ends dead in the water or back
  // on the near floor, never past the pool.
  for (float jumpX = 6.0f; jumpX < 9.0f; jumpX += 0.25f) {
    Level level("21");
    ASSERT_TRUE(level.ok);
    InputManager::fire = true;
    level.place("Fire", 5.8f, 1.6f);  // on the step in the middle of the floor
    level.run(20);
    const int deaths = PlayerCharacter::deaths;
    ef::SceneObject& fire = level.get("Fire");
    level.engine.input().pressKey(ef::Key::Right);
    int jumpAt = -1;
    for (int f = 0; f < 300; ++f) {
      if (jumpAt < 0 && fire.transform().position().x >= jumpX) jumpAt = f;
      if (f == jumpAt) level.engine.input().pressKey(ef::Key::Up);
      if (jumpAt >= 0 && f == jumpAt + 3) level.engine.input().releaseKey(ef::Key::Up);
      level.engine.frame(kFrame);
    }
    const bool across = PlayerCharacter::deaths == deaths && fire.transform().position().x > 14.5f;
    EXPECT_FALSE(across) << "a jump at " << jumpX << " ends at " << fire.transform().position().x;
  }
}

TEST(GentleLevels, Level23sFireGateFallsBeforeTheFireCharacterRunsFromItsButton) {
  // The fire character stands on the middle button until its gate is up,
  // lets go and runs left over the frost, as fast as anyone can: the gate is
  // down before it gets there. Jumping out of its hollow at any moment lands
  // it on the frost short of the gate.
  {
    Level level("23");
    ASSERT_TRUE(level.ok);
    InputManager::fire = true;
    level.place("Fire", 10.5f, 1.1f);  // on the button, up on the pedestal
    ef::SceneObject& gate = level.get("GateFire");
    const float shut = gate.transform().position().y;
    level.run(150);
    ASSERT_GT(gate.transform().position().y, shut + 1.5f) << "the gate rises while the button is held";
    // It leaps off the pedestal over the puddle and its own hollow on to the frost.
    const int deaths = PlayerCharacter::deaths;
    level.engine.input().pressKey(ef::Key::Left);
    level.engine.input().pressKey(ef::Key::Up);
    level.run(3);
    level.engine.input().releaseKey(ef::Key::Up);
    level.run(300);
    EXPECT_EQ(PlayerCharacter::deaths, deaths);
    EXPECT_GT(level.get("Fire").transform().position().x, 3.6f) << "the fire character got under its gate alone";
    EXPECT_LT(gate.transform().position().y, shut + 0.1f);
  }
  for (int upAt = 0; upAt <= 30; upAt += 5) {
    Level level("23");
    ASSERT_TRUE(level.ok);
    InputManager::fire = true;
    level.engine.input().pressKey(ef::Key::Left);
    for (int f = 0; f < 300; ++f) {
      if (f == upAt) level.engine.input().pressKey(ef::Key::Up);
      if (f == upAt + 3) level.engine.input().releaseKey(ef::Key::Up);
      level.engine.frame(kFrame);
    }
    EXPECT_GT(level.get("Fire").transform().position().x, 3.6f) << "a jump at frame " << upAt << " clears the gate";
  }
}

TEST(GentleLevels, ACharacterCarriesTheOtherOverAPoolUnlessSomethingHangsOverIt) {
  // The rider stands on the carrier's head at the pool's edge; the carrier,
  // in control, walks over the pool. Where nothing hangs over a pool the
  // rider gets over alive; the vault of level 21 and the pillar of level 25
  // knock it off.
  struct Case {
    const char* level;
    const char* carrier;
    const char* rider;
    float x, floorY;  // where the carrier stands, and the floor under it
    bool right;       // which way the pool lies
    float farX;       // the pool's far side
    bool carried;     // the rider gets over alive
  };
  const Case cases[] = {
      {"28", "Ice", "Fire", 4.0f, 0.0f, true, 8.0f, true},
      {"21", "Ice", "Fire", 8.6f, 0.0f, true, 14.5f, false},
      {"25", "Fire", "Ice", 4.6f, 0.0f, true, 10.5f, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string("level ") + k.level + ": " + k.carrier + " carries " + k.rider);
    Level level(k.level);
    ASSERT_TRUE(level.ok);
    level.place(k.carrier, k.x, k.floorY + 0.6f);
    level.place(k.rider, k.x, k.floorY + 1.8f);
    level.run(40);
    ASSERT_GT(level.get(k.rider).transform().position().y, k.floorY + 1.5f) << "the rider stands on the head";
    const int deaths = PlayerCharacter::deaths;
    InputManager::fire = std::string(k.carrier) == "Fire";
    level.engine.input().pressKey(k.right ? ef::Key::Right : ef::Key::Left);
    float riderX = 0;
    bool over = false;
    for (int f = 0; f < 360 && !over; ++f) {
      level.engine.frame(kFrame);
      const float cx = level.get(k.carrier).transform().position().x;
      riderX = level.get(k.rider).transform().position().x;
      over = k.right ? cx > k.farX + 0.4f : cx < k.farX - 0.4f;
    }
    const bool riderOver = PlayerCharacter::deaths == deaths && (k.right ? riderX > k.farX : riderX < k.farX);
    EXPECT_EQ(riderOver, k.carried) << "the rider ends at " << riderX;
  }
}

}  // namespace
}  // namespace game

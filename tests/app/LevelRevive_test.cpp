// Level "1" as a player meets it: a character that walks into the pool that
// kills it is offered a revive, and the revive puts it back on the floor
// beside the pool, clear of the pool's zone, where it stays alive.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "app/EngineSetup.hpp"
#include "app/SceneStart.hpp"
#include "gameplay/FireController.hpp"
#include "gameplay/IceController.hpp"
#include "gameplay/InputManager.hpp"
#include "gameplay/PlayerCharacter.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Sprite.hpp"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Case {
  const char* who;   // the character's object
  const char* pool;  // the pool that kills it
  bool fire;         // who has control
  float startX;      // where it starts walking; 0: where the level puts it
  float startY;      // the height it starts at, with startX
  ef::Key walk;      // towards the pool
};

// The x range of a pool, from its picture (as wide as its collider).
std::pair<float, float> extent(const ef::SceneObject& pool) {
  const float x = pool.transform().position().x, half = pool.getComponent<ef::Sprite>()->size.x / 2;
  return {x - half, x + half};
}

TEST(LevelRevive, ACharacterRevivedBesideThePoolThatKilledItStandsOnTheFloor) {
  // From either side: the revive point is taken from the contact points on
  // the floor, so walking left it lies on the floor's edge next to the pool.
  // The water lies in the floor under the shelf, the lava in the shelf (2.5
  // high); the fire character walks off the start ledge into the water.
  const Case cases[] = {
      {"Fire", "Water", true, 0, 0, ef::Key::Right},
      {"Ice", "Lava", false, 5.0f, 3.1f, ef::Key::Right},
      {"Fire", "Water", true, 7.4f, 0.6f, ef::Key::Left},
      {"Ice", "Lava", false, 7.45f, 3.1f, ef::Key::Left},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.who) + (c.walk == ef::Key::Left ? " walking left" : " walking right"));
    ef::Engine engine;
    ASSERT_TRUE(ef::prepareEngine(engine));
    ASSERT_TRUE(ef::startFirstScene(engine, "1"));
    engine.frame(kFrame);
    InputManager::fire = c.fire;
    ef::SceneObject* character = engine.find(c.who);
    const ef::SceneObject* pool = engine.find(c.pool);
    ASSERT_TRUE(character && pool);
    auto* body = character->getComponent<PlayerCharacter>();
    ASSERT_NE(body, nullptr);
    if (c.startX != 0) {
      const ef::Vec3 at = character->transform().position();
      character->transform().setPosition({c.startX, c.startY, at.z});
      for (int f = 0; f < 30; ++f) engine.frame(kFrame);  // it comes to rest there
    }
    const int deathsBefore = PlayerCharacter::deaths;

    // Walk into the pool; its death animation brings the revive offer.
    engine.input().pressKey(c.walk);
    InputManager& im = *InputManager::IM.get();
    for (int f = 0; f < 600 && !im.popHS.get()->activeInScene(); ++f) engine.frame(kFrame);
    engine.input().releaseKey(c.walk);
    ASSERT_TRUE(im.popHS.get()->activeInScene()) << "no death in the " << c.pool;
    ASSERT_EQ(PlayerCharacter::deaths, deathsBefore + 1);

    // The revive point lies over the floor before the pool, far enough from
    // the pool that the character revived there does not reach into it.
    const ef::Vec3 revivePoint = body->hs;
    const auto [left, right] = extent(*pool);
    EXPECT_TRUE(revivePoint.x < left || revivePoint.x > right)
        << "the revive point " << revivePoint.x << " is over the pool";
    im.odull();
    for (int f = 0; f < 180; ++f) engine.frame(kFrame);
    EXPECT_EQ(PlayerCharacter::deaths, deathsBefore + 1) << "died again after the revive";
    EXPECT_FALSE(im.popHS.get()->activeInScene());
    EXPECT_FALSE(im.popGO.get()->activeInScene());
    const ef::Vec3 p = character->transform().position();
    EXPECT_NEAR(p.x, revivePoint.x, 0.05f) << "the character stands where it was revived";
    EXPECT_LT(p.y, revivePoint.y) << "and has come down on the floor";
    EXPECT_GT(p.y, 0.0f);
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(LevelRevive, ACharacterThatLastStoodOnTheLiftIsRevivedOnTheLift) {
  // Level "27": the ice character rides the ferry over the black pit and falls
  // in. The ferry has moved on by the time the revive comes; the character is
  // put back on it, not in the air where the ferry was, and lives.
  ef::Engine engine;
  ASSERT_TRUE(ef::prepareEngine(engine));
  ASSERT_TRUE(ef::startFirstScene(engine, "27"));
  engine.frame(kFrame);
  InputManager::fire = false;
  ef::SceneObject* ice = engine.find("Ice");
  const ef::SceneObject* ferry = engine.find("Ferry");
  const ef::SceneObject* pit = engine.find("Pit");
  ASSERT_TRUE(ice && ferry && pit);
  const ef::Vec3 on = ferry->transform().position();
  ice->transform().setPosition({on.x, on.y + 0.9f, ice->transform().position().z});
  for (int f = 0; f < 90; ++f) engine.frame(kFrame);  // it rides the ferry a while
  ASSERT_NEAR(ice->transform().position().x, ferry->transform().position().x, 0.75f) << "on the ferry";
  const int deathsBefore = PlayerCharacter::deaths;
  const float ferryLeft = ferry->transform().position().x;  // where the character last stood on it

  // Into the pit, at its far end from the ferry.
  const auto [left, right] = extent(*pit);
  const float pitTop = pit->transform().position().y + pit->getComponent<ef::Sprite>()->size.y / 2;
  const float pitX = ferry->transform().position().x > (left + right) / 2 ? left + 1.0f : right - 1.0f;
  ice->transform().setParent(nullptr, true);
  ice->transform().setPosition({pitX, pitTop + 0.5f, ice->transform().position().z});
  InputManager& im = *InputManager::IM.get();
  for (int f = 0; f < 600 && !im.popHS.get()->activeInScene(); ++f) engine.frame(kFrame);
  ASSERT_EQ(PlayerCharacter::deaths, deathsBefore + 1) << "fell into the pit";
  for (int f = 0; f < 120; ++f) engine.frame(kFrame);  // the ferry goes on while the offer waits
  const float ferryAtRevive = ferry->transform().position().x;
  // Far enough that the place the character left is no longer over the ferry.
  ASSERT_GT(std::fabs(ferryAtRevive - ferryLeft), 1.5f) << "the ferry has moved on";

  im.odull();
  EXPECT_NEAR(ice->transform().position().x, ferryAtRevive, 0.75f) << "revived over the ferry where it is now";
  for (int f = 0; f < 180; ++f) engine.frame(kFrame);
  EXPECT_EQ(PlayerCharacter::deaths, deathsBefore + 1) << "fell again after the revive";
  EXPECT_GT(ice->transform().position().y, ferry->transform().position().y) << "stands on the ferry";
}

}  // namespace
}  // namespace game

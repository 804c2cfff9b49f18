// A frozen pool as a player meets it (tests/scenes/levels/frozen-pool.tmj,
// the pool of the level where a player found the fault): once the pool has
// frozen, the fire character walks on to the ice and across it without
// catching on the joint between ice and floor, from either side, whether it
// waited on the floor or on the pool's rim while the ice grew.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/EngineSetup.hpp"
#include "gameplay/InputManager.hpp"
#include "gameplay/PlayerCharacter.hpp"
#include "mechanisms/dongBang.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/scenefile/SceneFile.hpp"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Walk {
  const char* name;
  float fromX;    // where the fire character stands while the pool freezes
  ef::Key key;    // towards and across the pool
  float beyondX;  // a place on the floor beyond the ice, past both joints
};

TEST(FrozenPoolWalk, TheFireCharacterWalksFromTheFloorOnToTheFrozenPool) {
  // The pool spans x 14 to 19.5 between the floors FloorB and FloorC.
  // Its deadly zone keeps 0.375 from the sides: at the edge the character
  // stands over the joint of floor and pool.
  const Walk walks[] = {{"from the left floor", 12.5f, ef::Key::Right, 20.5f},
                        {"from the right floor", 21.0f, ef::Key::Left, 13.0f},
                        {"at the left edge", 13.95f, ef::Key::Right, 20.5f},
                        {"at the right edge", 19.55f, ef::Key::Left, 13.0f}};
  for (const Walk& w : walks) {
    SCOPED_TRACE(w.name);
    ef::Engine engine;
    ASSERT_TRUE(ef::prepareEngine(engine));
    engine.scenes().setBuildList({"frozen-pool"});
    engine.scenes().setFinder(
        ef::sceneFileFinder(std::filesystem::path(EMBERFROST_SOURCE_DIR) / "tests" / "scenes" / "levels"));
    ASSERT_TRUE(engine.start("frozen-pool"));
    engine.frame(kFrame);
    InputManager::fire = true;
    ef::SceneObject* fire = engine.find("Fire");
    ef::SceneObject* water = engine.find("Water");
    ASSERT_TRUE(fire && water);
    const ef::Vec3 at = fire->transform().position();
    fire->transform().setPosition({w.fromX, 0.6f, at.z});
    for (int f = 0; f < 40; ++f) engine.frame(kFrame);  // it comes to rest there
    water->getComponent<dongBang>()->Freeze(true);
    for (int f = 0; f < 200 && water->activeSelf(); ++f) engine.frame(kFrame);
    ASSERT_FALSE(water->activeSelf()) << "the pool froze";
    // The ice and the floors are one surface: from inside the ice, the joints
    // at x 14 and 19.5 have no sides to meet.
    const ef::PhysicsWorld& physics = *engine.system<ef::PhysicsWorld>();
    for (const float dir : {-1.0f, 1.0f}) {
      const auto hit = physics.rayCast({16.75f, -0.5f}, {dir * 6, 0});
      EXPECT_FALSE(hit) << "a side at x " << hit->point.x << " of " << hit->object->name();
    }
    for (int f = 0; f < 5; ++f) engine.frame(kFrame);
    const int deaths = PlayerCharacter::deaths;
    engine.input().pressKey(w.key);
    // 8.5 units at walking speed (faster on ice) take less than 3.5 seconds.
    for (int f = 0; f < 210; ++f) engine.frame(kFrame);
    engine.input().releaseKey(w.key);
    const float x = fire->transform().position().x;
    if (w.key == ef::Key::Right)
      EXPECT_GT(x, w.beyondX) << "stopped at a joint of ice and floor";
    else
      EXPECT_LT(x, w.beyondX) << "stopped at a joint of ice and floor";
    EXPECT_GT(fire->transform().position().y, 0.0f) << "on the ice, not in it";
    EXPECT_EQ(PlayerCharacter::deaths, deaths);
  }
}

}  // namespace
}  // namespace game

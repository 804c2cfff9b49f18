// A revive in the real level "1": the fire character walks into the water, the
// ice character into the lava, and the reward comes at once or a few seconds
// later. The character is put on its revive point without passing back through
// the pool, dies no second time, and walks on.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ads/AdManager.hpp"
#include "app/EngineSetup.hpp"
#include "app/GameSession.hpp"
#include "app/SceneStart.hpp"
#include "gameplay/FireController.hpp"
#include "gameplay/IceController.hpp"
#include "gameplay/InputManager.hpp"
#include "menus/Progress.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/physics/Body.hpp"
#include "platform/store/KeyValueStore.hpp"

namespace game::test {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Case {
  const char* name;
  const char* who;    // the character's object
  const char* other;  // the other character, moved out of the way
  bool fire;          // the fire character has control
  bool later;         // the reward comes 3 s after the revive offer, through the level manager
};

TEST(Revive, PutsTheCharacterOnItsRevivePointAndTheLevelGoesOn) {
  const Case cases[] = {
      {"fire in water, reward at once", "Fire", "Ice", true, false},
      {"fire in water, reward later", "Fire", "Ice", true, true},
      {"ice in lava, reward at once", "Ice", "Fire", false, false},
      {"ice in lava, reward later", "Ice", "Fire", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ef::GameSession::resetClassWide();
    ef::Engine engine;
    ASSERT_TRUE(ef::prepareEngine(engine));
    ASSERT_TRUE(ef::startFirstScene(engine, "1"));
    engine.frame(kFrame);
    InputManager::fire = c.fire;
    ef::SceneObject& self = *engine.find(c.who);
    ef::SceneObject& other = *engine.find(c.other);
    PlayerCharacter& pc = *self.getComponent<PlayerCharacter>();
    PlayerCharacter::Flags& flags = c.fire ? FireController::flag : IceController::flag;
    InputManager& manager = *engine.find("LevelManager")->getComponent<InputManager>();
    ef::SceneObject* popup = nullptr;  // hidden until it is offered, so not found by find()
    for (const auto& o : engine.objects())
      if (o->name() == "PopHS") popup = o.get();
    ASSERT_NE(popup, nullptr);
    ef::SceneObject& offer = *popup;

    // The other character waits at the far left; this one walks right into its pool.
    other.getComponent<ef::Body>()->place({0.4f, other.transform().position().y, 0});
    for (int f = 0; f < 20; ++f) engine.frame(kFrame);
    const int deaths = PlayerCharacter::deaths;
    engine.input().pressKey(ef::Key::Right);
    for (int f = 0; f < 600 && !flags.Die; ++f) engine.frame(kFrame);
    engine.input().releaseKey(ef::Key::Right);
    ASSERT_TRUE(flags.Die);
    ASSERT_EQ(PlayerCharacter::deaths, deaths + 1);
    const ef::Vec3 hs = pc.hs;
    ASSERT_GT(hs.x, 0.5f);  // a revive point was recorded on the ground before the pool
    const float diedAt = self.transform().position().x;
    ASSERT_LT(std::abs(diedAt - hs.x), 0.5f);  // near enough that a written move would sweep back

    if (c.later) {
      for (int f = 0; f < 600 && !offer.activeSelf(); ++f) engine.frame(kFrame);
      ASSERT_TRUE(offer.activeSelf());
      for (int f = 0; f < 180; ++f) engine.frame(kFrame);
      manager.Reward();
    } else {
      engine.store().setInt(Progress::odul, 1);  // the reward's flag, applied by the level manager's next frame
      engine.frame(kFrame);
    }
    ASSERT_FALSE(flags.Die);
    EXPECT_EQ(self.transform().position().x, hs.x);
    EXPECT_EQ(self.transform().position().y, hs.y);
    EXPECT_EQ(self.getComponent<ef::Body>()->velocity(), ef::Vec2(0, 0));

    // It lands under its revive point and stays alive there.
    for (int f = 0; f < 90; ++f) engine.frame(kFrame);
    EXPECT_EQ(PlayerCharacter::deaths, deaths + 1);
    EXPECT_FALSE(flags.Die);
    EXPECT_FALSE(offer.activeSelf());
    EXPECT_NEAR(self.transform().position().x, hs.x, 0.02f);
    EXPECT_LT(self.transform().position().y, hs.y);
    EXPECT_EQ(engine.time().timeScale(), 1);

    // And walks on, away from the pool.
    const float x = self.transform().position().x;
    engine.input().pressKey(ef::Key::Left);
    for (int f = 0; f < 30; ++f) engine.frame(kFrame);
    engine.input().releaseKey(ef::Key::Left);
    EXPECT_LT(self.transform().position().x, x - 0.5f);
    EXPECT_EQ(PlayerCharacter::deaths, deaths + 1);
  }
}

}  // namespace
}  // namespace game::test

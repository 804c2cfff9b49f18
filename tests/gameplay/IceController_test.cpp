// The ice character where it differs from the fire character: control while
// InputManager::fire is false, the first jump, factor 1 on ice, standing on
// water, dying in fire, boxes at the touch, a death that leaves the clock
// running, and its victory and revive.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CharacterScene.hpp"
#include "platform/core/ReferenceFrame.hpp"

namespace game::test {
namespace {

using ef::Key;
using ef::Vec2;
using ef::Vec3;

// Control is given to the ice character before each test body runs. A test that needs it to come
// to rest without control, so that its jump stays unarmed, sets InputManager::fire to true before
// spawning.
struct IceTest : CharacterScene {
  void SetUp() override { InputManager::fire = false; }
};

TEST_F(IceTest, ControlBelongsToTheIceCharacterWhileFireIsFalse) {
  auto fire = spawnResting<FireController>({-5, 0});
  auto ice = spawnResting<IceController>({0, 0});
  // The third round repeats the first to show that control also comes back after a swap.
  for (bool fireHasControl : {false, true, false}) {
    SCOPED_TRACE(fireHasControl);
    InputManager::fire = fireHasControl;
    const float fire0 = fire.pos().x, ice0 = ice.pos().x;
    hold(Key::Right);
    step(15);
    letGo(Key::Right);
    // The controls of a frame act in the next frame's physics step, so 15 frames give 14 steps of
    // 3/60 = 0.05, about 0.7. The 0.5 threshold lies well above the single step that a key read in
    // the last frame of one round can carry into the next.
    EXPECT_EQ(fire.pos().x > fire0 + 0.5f, fireHasControl);
    EXPECT_EQ(ice.pos().x > ice0 + 0.5f, !fireHasControl);
  }
}

TEST_F(IceTest, RunningShowsOnTheHead) {
  auto ice = spawnResting<IceController>({0, 0});
  hold(Key::Left);
  step();
  EXPECT_TRUE(ice.headAnim->getBool("isRun"));
  EXPECT_FALSE(ice->faceRight);
  step();
  // Two frames have run but only one step of 0.05 shows, because the first frame's physics came
  // before its key was read.
  EXPECT_NEAR(ice.pos().x, -3 * ef::referenceFrameTime, 1e-4);
}

// The fire character's jump is armed from its creation; the ice character's
// waits for a frame in control with the jump button up.
TEST_F(IceTest, TheFirstJumpButtonPressNeedsAFrameWithTheButtonUpBeforeIt) {
  // If it rested in control with the button up, those frames would already arm the jump and the
  // first press below would work.
  InputManager::fire = true;  // the ice character rests without control
  auto ice = spawnResting<IceController>({0, 0});
  InputManager::fire = false;
  ice.jump->PressDown();
  step(10);  // PressedDown, then Held
  EXPECT_TRUE(ice->ground);
  EXPECT_EQ(plays("ice.jump"), 0);
  ice.jump->Release();
  step();  // Released arms it
  ice.jump->PressDown();
  // This frame is PressedDown, which does not jump yet; the next one is Held, which does.
  step();
  EXPECT_TRUE(ice->ground);
  step();
  EXPECT_FALSE(ice->ground);
  EXPECT_EQ(plays("ice.jump"), 1);
}

TEST_F(IceTest, TheUpKeyJumpsInTheSecondFrameOfControl) {
  InputManager::fire = true;
  auto ice = spawnResting<IceController>({0, 0});
  spawnResting<FireController>({-5, 0});
  // The key is down before the swap and stays down. Only the jump button has to be up for arming,
  // so a held key does not delay it.
  hold(Key::Up);
  step();
  EXPECT_EQ(plays("fire.jump"), 1);  // armed from its creation
  InputManager::fire = false;
  step();
  EXPECT_EQ(plays("ice.jump"), 0);
  // No jump has played yet, so a true `jumped` means armed here: the first frame in control sets
  // it and the second one jumps.
  EXPECT_TRUE(ice->jumped);
  step();
  EXPECT_EQ(plays("ice.jump"), 1);
  EXPECT_NEAR(ice.rb->velocity().y, 6.5f, 0.2f);
  EXPECT_TRUE(ice.headAnim->getBool("isJumpUp"));
  EXPECT_FALSE(ice.headAnim->getBool("isRun"));
}

// What each tag does to the ice character's contacts.
TEST_F(IceTest, TaggedContacts) {
  // Going by how the rules use them, the first value stands for being grounded, the third for
  // taking the surface as parent and the fourth for recording a revive point.
  constexpr Outcome none{}, groundOnly{true, false, false, false}, grounds{true, false, true, false};
  const TagRule rules[] = {
      {"box", Phase::Begin, groundOnly},  // grounded on a box at the touch
      {"box", Phase::Stay, none},
      {"snowSlab", Phase::Begin, groundOnly},
      {"freezeSlab", Phase::Begin, grounds},
      {"finish", Phase::Begin, groundOnly},
      {"solidWatter", Phase::Begin, groundOnly},  // water is ground, never a parent
      {"solidWatter", Phase::Stay, {true, false, false, true}},
      {"solidFire", Phase::Begin, grounds},
      {"solidFire", Phase::Stay, none},
      {"solidBlack", Phase::Stay, none},
  };
  // At height 100 it is still falling, so the ground at y 0 adds no contact of its own to the
  // outcomes checked.
  auto ice = spawn<IceController>({-40, 100});
  step();
  checkTagRules(*this, ice, rules);
}

TEST_F(IceTest, StandsOnABoxWithoutRevivePointOrParentAndJumpsFromIt) {
  auto ice = spawnResting<IceController>({Place::boxX, 1});
  EXPECT_TRUE(ice->ground);
  EXPECT_EQ(ice.parent(), nullptr);
  // A zero hs means that no revive point has been recorded.
  EXPECT_EQ(ice->hs, Vec3(0, 0, 0));
  hold(Key::Up);
  step(2);
  EXPECT_EQ(plays("ice.jump"), 1);
}

TEST_F(IceTest, PushesABox) {
  auto ice = spawnResting<IceController>({Place::boxX - 2, 0});
  const float box0 = box->transform().position().x;
  hold(Key::Right);
  step(60);
  EXPECT_GT(box->transform().position().x - box0, 0.3f);
  // ObjCan holds the object that blocks walking, so it must stay empty while a box is being
  // pushed.
  EXPECT_FALSE(ice->ObjCan);
}

TEST_F(IceTest, StandsOnSolidWaterRecordingItsRevivePointWithoutRidingIt) {
  auto ice = spawnResting<IceController>({Place::solidWatter, 0});
  EXPECT_TRUE(ice->ground);
  EXPECT_EQ(ice.parent(), nullptr);
  // The surface is at y 0 and the revive point lies 1 above the contact point. Its x is a corner
  // of the feet, 0.4 to either side of the centre.
  EXPECT_NEAR(ice->hs.y, 1, 0.02f);
  EXPECT_NEAR(std::fabs(ice->hs.x - Place::solidWatter), 0.4f, 0.01f);
}

TEST_F(IceTest, StandsOnSolidFireAsItsChildButNeverRecordsARevivePointThere) {
  auto ice = spawnResting<IceController>({Place::solidFire, 0});
  EXPECT_TRUE(ice->ground);
  // The first touch grounds and parents it, while the continuing contact, which would record the
  // point, does nothing on this tag.
  EXPECT_EQ(ice.parent(), &engine.find("solidFire")->transform());
  EXPECT_EQ(ice->hs, Vec3(0, 0, 0));
}

struct SlabCase {
  const char* tag;
  float x;
  bool parented;
};

class IceOnIce : public IceTest, public ::testing::WithParamInterface<SlabCase> {};

TEST_P(IceOnIce, WalksAtFactorOneWithoutJumpingUntilItLeaves) {
  const SlabCase& s = GetParam();
  // At factor 1 a step is only 1/60, so the 100 frames at the end cover about 1.7 units. Starting
  // 4 further right brings the slab's end within reach.
  auto ice = spawnResting<IceController>({s.x + 4, 0});
  EXPECT_EQ(ice->playerSpeed, 1);
  EXPECT_FALSE(IceController::canJump);
  EXPECT_EQ(ice.parent() != nullptr, s.parented);
  // Right stays held to the end of the test, so the last 100 frames keep walking.
  hold(Key::Right);
  step();
  const float x0 = ice.pos().x;
  step(10);
  EXPECT_NEAR((ice.pos().x - x0) / 10, 1 * ef::referenceFrameTime, 1e-4);
  hold(Key::Up);
  step(2);
  letGo(Key::Up);
  EXPECT_EQ(plays("ice.jump"), 0);

  step(100);  // off the slab's end
  // Losing the contact restores both the factor and canJump, which is shared by the whole class.
  EXPECT_EQ(ice->playerSpeed, 3);
  EXPECT_TRUE(IceController::canJump);
}

INSTANTIATE_TEST_SUITE_P(Slabs, IceOnIce,
                         ::testing::Values(SlabCase{"snow", Place::snowSlab, false},
                                           SlabCase{"freeze", Place::freezeSlab, true}),
                         [](const auto& info) { return std::string(info.param.tag); });

struct PoolCase {
  const char* tag;
  float x;
  bool dies;
};

class IceInPool : public IceTest, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(IceInPool, DiesOnlyInFireAndBlack) {
  const PoolCase& p = GetParam();
  auto ice = spawn<IceController>({p.x, 2});
  step(60);
  EXPECT_EQ(IceController::Die, p.dies);
  EXPECT_EQ(ice.col->enabled(), !p.dies);
  EXPECT_EQ(ice->ground, !p.dies);  // a harmless pool is passed through onto its floor
  // Each controller class has its own static Die, so one character's death must not show on the
  // other.
  EXPECT_FALSE(FireController::Die);
}

INSTANTIATE_TEST_SUITE_P(Pools, IceInPool,
                         ::testing::Values(PoolCase{"Fire", Place::firePool, true},
                                           PoolCase{"black", Place::blackPool, true},
                                           PoolCase{"watter", Place::watterPool, false}),
                         [](const auto& info) { return std::string(info.param.tag); });

// After the ice character's death animation the level manager offers the
// revive while the clock runs on and the fire character stays in view.
TEST_F(IceTest, DeathHidesItsPartsAndLeavesTheClockRunning) {
  ef::SceneObject& popHS = engine.createObject("popHS");
  popHS.setActive(false);
  auto& manager = engine.createObject("manager").addComponent<InputManager>();
  manager.popHS = popHS.ref();
  auto fire = spawnResting<FireController>({0, 0});
  auto ice = spawn<IceController>({Place::firePool, 2});
  while (!IceController::Die && engine.time().frameCount() < 200) step();
  // The loop above gives up at 200 frames, so a missing death fails here instead of hanging the
  // run.
  ASSERT_TRUE(IceController::Die);
  EXPECT_FALSE(IceController::canMove);
  EXPECT_FALSE(IceController::canJump);
  EXPECT_FALSE(ice.head->activeSelf());
  EXPECT_FALSE(ice.sang->activeSelf());
  EXPECT_FALSE(ice.headAnim->enabled());
  EXPECT_TRUE(ice.anim->getBool("isDie"));
  EXPECT_TRUE(ice.rb->isKinematic());
  EXPECT_EQ(plays("ice.die"), 1);

  // Long enough for the death animation to finish and its end to open popHS.
  step(60);
  EXPECT_TRUE(popHS.activeSelf());
  EXPECT_EQ(engine.time().timeScale(), 1);
  EXPECT_TRUE(fire.head->activeSelf());
  const double t = engine.time().time();
  step(10);
  EXPECT_GT(engine.time().time(), t);
}

TEST_F(IceTest, ARewardRevivesItIdleAtItsRevivePoint) {
  auto& manager = engine.createObject("manager").addComponent<InputManager>();
  auto ice = spawnResting<IceController>({Place::poolGround + 2, 0});
  const Vec3 hs = ice->hs;
  // Without a recorded point hs would be zero and the position check after the reward would prove
  // little.
  ASSERT_NEAR(hs.y, 1, 0.02f);
  ice.self->transform().setPosition({Place::blackPool, 2, 0});
  step(100);
  ASSERT_TRUE(IceController::Die);
  // Reward revives the ice character through Pwater, as it does the fire character through Pfire.
  manager.Pwater = ice.self->ref();
  manager.Reward();
  EXPECT_EQ(ice.pos(), hs);
  EXPECT_FALSE(IceController::Die);
  EXPECT_TRUE(IceController::canMove && IceController::canJump);
  EXPECT_TRUE(ice.head->activeSelf() && ice.sang->activeSelf() && ice.headAnim->enabled());
  EXPECT_EQ(ice.anim->currentState(), "IceIdle");
  EXPECT_FALSE(ice.go->activeSelf());
  EXPECT_TRUE(ice.col->enabled());
  EXPECT_FALSE(ice.rb->isKinematic());
  step(30);
  EXPECT_TRUE(ice->ground);
}

TEST_F(IceTest, TheEndOfTheVictoryAnimationOnlyClearsTheFlag) {
  auto ice = spawnResting<IceController>({0, 0});
  ice.anim->setBool("isVic", true);
  step(60);
  EXPECT_EQ(ice.anim->currentState(), "IceVictory");
  // The animation ends between frame 60 and frame 90. Unlike the fire character's, its end leaves
  // popVic hidden and the clock running.
  step(30);
  EXPECT_FALSE(ice.anim->getBool("isVic"));
  EXPECT_FALSE(popVic->activeSelf());
  EXPECT_EQ(engine.time().timeScale(), 1);
}

}  // namespace
}  // namespace game::test

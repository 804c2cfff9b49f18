// The fire character, and through it the behaviour both characters share in
// a real physics world: walking on flat ground and on a slope, walls, ledges,
// riding a moving platform, jumping, boxes, ice slabs, the pools, death, the
// revive point and the victory pose.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "CharacterScene.hpp"
#include "platform/core/ReferenceFrame.hpp"

namespace game::test {
namespace {

using ef::Key;
using ef::Vec2;
using ef::Vec3;

constexpr float kStep = 3 * ef::referenceFrameTime;  // walking factor x the 60 Hz frame time, per physics step
const float kSlope = Place::slopeDegrees * std::numbers::pi_v<float> / 180;

struct FireTest : CharacterScene {
  void SetUp() override { InputManager::fire = true; }

  Character<FireController> restingOnFlat(float x = 0) { return spawnResting<FireController>({x, 0}); }

  // The mean displacement per frame over `frames` frames with `key` held. The
  // physics steps of a frame come before its controls, so a control acts from
  // the frame after it is read: one frame before and one after are left out.
  Vec2 walk(const Character<FireController>& ch, Key key, int frames) {
    hold(key);
    step();
    const Vec3 before = ch.pos();
    step(frames);
    const Vec3 after = ch.pos();
    letGo(key);
    step();
    return {(after.x - before.x) / frames, (after.y - before.y) / frames};
  }
};

// ---- Walking --------------------------------------------------------------

TEST_F(FireTest, WalksOnFlatGroundByPlayerSpeedTimesTheReferenceFrameTimePerStep) {
  auto fire = restingOnFlat();
  EXPECT_TRUE(fire->ground);
  EXPECT_EQ(fire.parent(), &flat->transform());
  const Vec2 right = walk(fire, Key::Right, 20);
  EXPECT_NEAR(right.x, kStep, 1e-4);
  EXPECT_NEAR(right.y, 0, 1e-4);
  const Vec2 left = walk(fire, Key::Left, 20);
  EXPECT_NEAR(left.x, -kStep, 1e-4);
}

TEST_F(FireTest, FacingFlipsTheLocalScaleAndRunningShowsOnBodyAndHead) {
  auto fire = restingOnFlat();
  hold(Key::Left);
  step();
  EXPECT_FALSE(fire->faceRight);
  EXPECT_EQ(fire.self->transform().localScale().x, -1);
  EXPECT_TRUE(fire.bodyAnim->getBool("isRun"));
  EXPECT_TRUE(fire.headAnim->getBool("isRun"));
  hold(Key::Right);  // left wins while both are down
  step();
  EXPECT_FALSE(fire->faceRight);
  letGo(Key::Left);
  step();
  EXPECT_TRUE(fire->faceRight);
  EXPECT_EQ(fire.self->transform().localScale().x, 1);
  letGo(Key::Right);
  step();
  EXPECT_FALSE(fire.bodyAnim->getBool("isRun"));
  EXPECT_FALSE(fire.headAnim->getBool("isRun"));
}

TEST_F(FireTest, ButtonsWalkLikeTheArrowKeys) {
  auto fire = restingOnFlat();
  fire.right->PressDown();
  step(11);
  fire.right->Release();
  EXPECT_NEAR(fire.pos().x, 10 * kStep, 1e-3);
}

// On the slope the character covers the same distance per step as on flat
// ground, along the surface: its horizontal progress is the flat one times
// cos 25°, up and down alike.
TEST_F(FireTest, WalksAlongTheSlopeAtTheFlatRate) {
  auto onFlat = restingOnFlat();
  const float x = 30;
  auto onSlope = spawnResting<FireController>({x, slopeY(x + 0.4f)});
  EXPECT_TRUE(onSlope->ground);
  EXPECT_NEAR(onSlope->MoveDirection.x, -std::sin(kSlope), 1e-4);

  for (Key key : {Key::Right, Key::Left}) {
    SCOPED_TRACE(ef::keyName(key));
    hold(key);
    step();
    const Vec3 flat0 = onFlat.pos(), slope0 = onSlope.pos();
    step(20);
    const float flatDx = onFlat.pos().x - flat0.x;
    const Vec2 slopeD{onSlope.pos().x - slope0.x, onSlope.pos().y - slope0.y};
    letGo(key);
    step();
    EXPECT_NEAR(std::fabs(flatDx), 20 * kStep, 1e-3);
    // Within 4 %: while the solver carries the written move, gravity pulls the
    // character along the slope by g dt² sin 25° (about 3 % of a step).
    EXPECT_NEAR(slopeD.length(), std::fabs(flatDx), 0.04f * std::fabs(flatDx));
    EXPECT_NEAR(slopeD.x / flatDx, std::cos(kSlope), 0.04);
    EXPECT_NEAR(slopeD.y / slopeD.x, std::tan(kSlope), 0.01);
    EXPECT_TRUE(onSlope->ground);
  }
  // Still standing on the surface, not floating above it or sunk into it.
  EXPECT_NEAR(onSlope.pos().y - Place::halfHeight, slopeY(onSlope.pos().x + 0.4f), 0.03);
}

TEST_F(FireTest, AWallBlocksWalkingIntoItButNotAway) {
  auto fire = restingOnFlat(Place::wallFace - 1);
  hold(Key::Right);
  step(40);
  EXPECT_EQ(fire->ObjCan.get(), wall);
  const float stopped = fire.pos().x;
  EXPECT_LE(stopped + 0.4f, Place::wallFace + 0.02f);
  step(20);
  EXPECT_NEAR(fire.pos().x, stopped, 1e-4);
  letGo(Key::Right);

  hold(Key::Left);
  step();  // this frame's step still had the move to the right
  EXPECT_EQ(fire->ObjCan.get(), wall);
  step();
  EXPECT_FALSE(fire->ObjCan);
  EXPECT_NEAR(fire.pos().x, stopped - kStep, 1e-3);
}

TEST_F(FireTest, WalkingOffALedgeKeepsGroundAndAllowsOneJumpInTheAir) {
  auto fire = restingOnFlat(Place::flatLeft + 1);
  hold(Key::Left);
  int frames = 0;
  while (fire.pos().x > Place::flatLeft - 1 && frames < 200) {
    step();
    ++frames;
  }
  ASSERT_LT(frames, 200);
  step(5);
  EXPECT_EQ(fire.parent(), nullptr);  // the end of the ground contact detached it
  EXPECT_TRUE(fire->ground);
  EXPECT_LT(fire.rb->velocity().y, -0.1f);  // falling
  EXPECT_TRUE(fire.headAnim->getBool("isJumpDown"));
  const float x0 = fire.pos().x;
  step();
  EXPECT_NEAR(fire.pos().x - x0, -kStep, 1e-4);  // on in the last ground direction
  letGo(Key::Left);

  hold(Key::Up);
  step();
  EXPECT_FALSE(fire->ground);
  EXPECT_NEAR(fire.rb->velocity().y, 6.5f, 0.2f);
  letGo(Key::Up);
  step(10);
  hold(Key::Up);
  step();
  EXPECT_LT(fire.rb->velocity().y, 6.5f - 0.3f);  // no second jump
}

// ---- Jumping -------------------------------------------------------------

TEST_F(FireTest, JumpSetsTheVelocityDetachesAndShowsTheRise) {
  auto fire = restingOnFlat();
  hold(Key::Right);
  step(5);
  hold(Key::Up);
  step();
  EXPECT_EQ(fire.parent(), nullptr);
  EXPECT_FALSE(fire->ground);
  EXPECT_NEAR(fire.rb->velocity().y, 6.5f, 0.2f);
  EXPECT_NEAR(fire.rb->velocity().x, 0, 1e-3);
  EXPECT_TRUE(fire.headAnim->getBool("isJumpUp"));
  EXPECT_EQ(plays("fire.jump"), 1);
}

TEST_F(FireTest, TheJumpButtonActsFromItsSecondFrame) {
  auto fire = restingOnFlat();
  fire.jump->PressDown();
  step();
  EXPECT_TRUE(fire->ground);  // PressedDown
  step();
  EXPECT_FALSE(fire->ground);  // Held
  EXPECT_EQ(plays("fire.jump"), 1);
}

TEST_F(FireTest, HoldingTheUpKeyJumpsAgainAtEveryLanding) {
  restingOnFlat();
  hold(Key::Up);
  step(150);
  EXPECT_GE(plays("fire.jump"), 2);
}

TEST_F(FireTest, HoldingTheJumpButtonJumpsOnce) {
  auto fire = restingOnFlat();
  fire.jump->PressDown();
  step(150);
  EXPECT_EQ(plays("fire.jump"), 1);
}

// ---- Riding ----------------------------------------------------------------

TEST_F(FireTest, RidesAMovingPlatformAsItsChildAndLeavesItOnAJump) {
  auto fire = spawnResting<FireController>({Place::platformX, Place::platformTop});
  ASSERT_EQ(fire.parent(), &platform->transform());
  const float rideFrom = fire.pos().x - platform->transform().position().x;
  step(50);
  EXPECT_NEAR(fire.pos().x - platform->transform().position().x, rideFrom, 0.01);

  hold(Key::Up);
  step();
  letGo(Key::Up);
  EXPECT_EQ(fire.parent(), nullptr);
  const float x0 = fire.pos().x;
  const float p0 = platform->transform().position().x;
  step(20);
  EXPECT_NEAR(platform->transform().position().x - p0, 20 * Place::platformSpeed * ef::Time::fixedStep, 1e-3);
  EXPECT_NEAR(fire.pos().x, x0, 0.02);  // out of the platform's motion
}

// ---- Boxes -----------------------------------------------------------------

TEST_F(FireTest, PushesABoxWithoutBeingBlockedOrSinkingIntoIt) {
  auto fire = spawnResting<FireController>({Place::boxX - 2, 0});
  const float box0 = box->transform().position().x;
  hold(Key::Right);
  for (int i = 0; i < 60; ++i) {
    step();
    EXPECT_NE(fire->ObjCan.get(), box);
  }
  EXPECT_GT(box->transform().position().x - box0, 0.5f);
  const float gap = (box->transform().position().x - 0.5f) - (fire.pos().x + 0.4f);
  EXPECT_GT(gap, -0.05f) << "the character went into the box it pushes";
}

TEST_F(FireTest, StandsOnABoxByTheContinuingContactWithoutRevivePointOrParent) {
  auto fire = spawnResting<FireController>({Place::boxX, 1});
  EXPECT_TRUE(fire->ground);
  EXPECT_EQ(fire.parent(), nullptr);
  EXPECT_EQ(fire->hs, Vec3(0, 0, 0));
  hold(Key::Up);
  step();
  EXPECT_NEAR(fire.rb->velocity().y, 6.5f, 0.2f);
}

// What each tag does to the fire character's contacts.
TEST_F(FireTest, TaggedContacts) {
  constexpr Outcome none{}, grounds{true, false, true, false};
  constexpr Outcome groundOnly{true, false, false, false};
  constexpr Outcome groundNoParent{true, false, false, false}, groundRevive{true, false, true, true};
  const TagRule rules[] = {
      {"box", Phase::Begin, none},       // grounded on a box only by the continuing contact
      {"box", Phase::Stay, groundOnly},  // no revive point, no parent
      {"snowSlab", Phase::Begin, groundNoParent},
      {"snowSlab", Phase::Stay, {true, false, false, true}},
      {"freezeSlab", Phase::Begin, grounds},
      {"finish", Phase::Begin, groundNoParent},
      {"solidWatter", Phase::Begin, grounds},
      {"solidWatter", Phase::Stay, none},
      {"solidBlack", Phase::Stay, none},
      {"solidFire", Phase::Stay, groundRevive},
  };
  auto fire = spawn<FireController>({-40, 100});
  step();
  checkTagRules(*this, fire, rules);
}

// ---- Ice slabs -----------------------------------------------------------

struct SlabCase {
  const char* tag;
  float x;
  bool parented;
};

class FireOnIce : public FireTest, public ::testing::WithParamInterface<SlabCase> {};

TEST_P(FireOnIce, WalksAtFactorFiveWithoutJumpingUntilItLeaves) {
  const SlabCase& s = GetParam();
  auto fire = spawnResting<FireController>({s.x, 0});
  EXPECT_EQ(fire->playerSpeed, 5);
  EXPECT_FALSE(FireController::canJump);
  EXPECT_EQ(fire.parent() != nullptr, s.parented);
  EXPECT_NEAR(walk(fire, Key::Right, 10).x, 5 * ef::referenceFrameTime, 1e-4);
  hold(Key::Up);
  step();
  letGo(Key::Up);
  EXPECT_TRUE(fire->ground);
  EXPECT_EQ(plays("fire.jump"), 0);

  // Walking off the slab's end ends the contact.
  hold(Key::Right);
  step(60);
  EXPECT_EQ(fire->playerSpeed, 3);
  EXPECT_TRUE(FireController::canJump);
}

INSTANTIATE_TEST_SUITE_P(Slabs, FireOnIce,
                         ::testing::Values(SlabCase{"snow", Place::snowSlab, false},
                                           SlabCase{"freeze", Place::freezeSlab, true}),
                         [](const auto& info) { return std::string(info.param.tag); });

// ---- Pools, death and revive ----------------------------------------------

struct PoolCase {
  const char* tag;
  float x;
  bool dies;
};

class FireInPool : public FireTest, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(FireInPool, DiesOnlyInWaterAndBlack) {
  const PoolCase& p = GetParam();
  auto fire = spawn<FireController>({p.x, 2});
  step(60);
  EXPECT_EQ(FireController::Die, p.dies);
  EXPECT_EQ(fire.col->enabled(), !p.dies);
  EXPECT_FALSE(IceController::Die);
}

INSTANTIATE_TEST_SUITE_P(Pools, FireInPool,
                         ::testing::Values(PoolCase{"watter", Place::watterPool, true},
                                           PoolCase{"black", Place::blackPool, true},
                                           PoolCase{"Fire", Place::firePool, false}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(FireTest, DeathHidesThePartsStopsTheControlsAndDriftsUp) {
  auto fire = spawn<FireController>({Place::watterPool, 2});
  while (!FireController::Die && engine.time().frameCount() < 100) step();
  ASSERT_TRUE(FireController::Die);
  EXPECT_FALSE(FireController::canMove);
  EXPECT_FALSE(FireController::canJump);
  EXPECT_FALSE(fire.head->activeSelf());
  EXPECT_FALSE(fire.body->activeSelf());
  EXPECT_FALSE(fire.sang->activeSelf());
  EXPECT_FALSE(fire.headAnim->enabled());
  EXPECT_FALSE(fire.bodyAnim->enabled());
  EXPECT_TRUE(fire.anim->getBool("isDie"));
  EXPECT_FALSE(fire.col->enabled());
  EXPECT_TRUE(fire.rb->isKinematic());
  EXPECT_EQ(plays("fire.die"), 1);

  step();
  EXPECT_EQ(fire.anim->currentState(), "FireDie");
  const float y0 = fire.pos().y;
  hold(Key::Right);
  step(10);
  EXPECT_NEAR(fire.pos().y - y0, 10 * 0.1f * ef::Time::fixedStep, 1e-4);
  EXPECT_NEAR(fire.pos().x, Place::watterPool, 1e-4);
}

TEST_F(FireTest, TheEndOfTheDeathAnimationCallsTheLevelManagerAndStopsTheClock) {
  ef::SceneObject& popHS = engine.createObject("popHS");
  popHS.setActive(false);
  auto& manager = engine.createObject("manager").addComponent<InputManager>();
  manager.popHS = popHS.ref();
  spawn<FireController>({Place::watterPool, 2});
  while (!FireController::Die && engine.time().frameCount() < 100) step();
  ASSERT_TRUE(FireController::Die);

  step(45);  // the death animation lasts a second
  EXPECT_FALSE(popHS.activeSelf());
  EXPECT_EQ(engine.time().timeScale(), 1);
  step(10);
  EXPECT_TRUE(popHS.activeSelf());
  EXPECT_EQ(engine.time().timeScale(), 0);
}

TEST_F(FireTest, DeathWithoutALevelManagerOnlyStopsTheClock) {
  auto fire = restingOnFlat();
  fire->pDie();
  EXPECT_EQ(engine.time().timeScale(), 0);
}

// The revive point is 1 above the last point below that a continuing contact
// saw; a rewarded revive puts the character there and gives everything back.
TEST_F(FireTest, ARewardRevivesAtThePointAboveTheLastGround) {
  ef::SceneObject& popHS = engine.createObject("popHS");
  popHS.setActive(false);
  auto& manager = engine.createObject("manager").addComponent<InputManager>();
  manager.popHS = popHS.ref();
  auto fire = restingOnFlat(2);
  const Vec3 hs = fire->hs;
  EXPECT_NEAR(std::fabs(hs.x - 2), 0.4f, 0.01f);  // the first point: a corner of the feet
  EXPECT_NEAR(hs.y, 1, 0.02f);
  EXPECT_EQ(hs.z, 0);

  fire.self->transform().setPosition({Place::watterPool, 2, 0});
  step(100);
  ASSERT_TRUE(FireController::Die);
  ASSERT_EQ(engine.time().timeScale(), 0);
  EXPECT_EQ(fire->hs, hs);  // nothing under the pool's trigger counted

  manager.Pfire = fire.self->ref();
  manager.Reward();
  EXPECT_EQ(fire.pos(), hs);
  EXPECT_EQ(engine.time().timeScale(), 1);
  EXPECT_FALSE(FireController::Die);
  EXPECT_TRUE(FireController::canMove);
  EXPECT_TRUE(FireController::canJump);
  EXPECT_TRUE(fire.head->activeSelf() && fire.body->activeSelf() && fire.sang->activeSelf());
  EXPECT_TRUE(fire.headAnim->enabled() && fire.bodyAnim->enabled());
  EXPECT_FALSE(fire.anim->getBool("isDie"));
  EXPECT_EQ(fire.anim->currentState(), "FireIdle");
  EXPECT_FALSE(fire.go->activeSelf());
  EXPECT_TRUE(fire.col->enabled());
  EXPECT_FALSE(fire.rb->isKinematic());
  EXPECT_FALSE(popHS.activeSelf());

  step(30);  // back on the ground it died away from
  EXPECT_TRUE(fire->ground);
  EXPECT_EQ(fire.parent(), &flat->transform());
  EXPECT_NEAR(walk(fire, Key::Right, 5).x, kStep, 1e-4);
}

TEST_F(FireTest, ARevivalBeforeAnyGroundPutsTheCharacterAtTheOrigin) {
  auto fire = spawn<FireController>({Place::blackPool, 2});
  step(60);
  ASSERT_TRUE(FireController::Die);
  fire->hoisinh();
  EXPECT_EQ(fire.pos(), Vec3(0, 0, 0));
}

TEST_F(FireTest, DeathOutlivesALevelStartWhichGrantsTheControlsAgain) {
  FireController::Die = true;
  spawn<FireController>({0, 0});
  step();
  EXPECT_TRUE(FireController::Die);
  EXPECT_TRUE(FireController::canMove);
  EXPECT_TRUE(FireController::canJump);
}

// ---- Control and the win -------------------------------------------------

TEST_F(FireTest, FallingShowsOnlyWhileInControl) {
  for (bool control : {false, true}) {
    SCOPED_TRACE(control);
    InputManager::fire = control;
    auto fire = spawn<FireController>({-30, 50 + (control ? 10.0f : 0.0f)});
    step(20);
    EXPECT_LT(fire.rb->velocity().y, -0.1f);
    EXPECT_EQ(fire.headAnim->getBool("isJumpDown"), control);
  }
}

TEST_F(FireTest, WithoutControlOrAfterTheWinItStandsStill) {
  auto fire = restingOnFlat();
  for (bool fireHasControl : {false, true}) {
    InputManager::fire = fireHasControl;
    FireController::canMove = !fireHasControl;  // the win clears it
    const float x0 = fire.pos().x;
    hold(Key::Right);
    step(10);
    EXPECT_EQ(fire.pos().x, x0);
    EXPECT_FALSE(fire.bodyAnim->getBool("isRun"));
  }
}

TEST_F(FireTest, TheEndOfTheVictoryAnimationOpensThePopupAndStopsTheClock) {
  auto fire = restingOnFlat();
  fire.anim->setBool("isVic", true);
  step(60);
  EXPECT_EQ(fire.anim->currentState(), "FireVictory");
  EXPECT_TRUE(fire.anim->getBool("isVic"));
  EXPECT_FALSE(popVic->activeSelf());
  step(30);
  EXPECT_FALSE(fire.anim->getBool("isVic"));
  EXPECT_TRUE(popVic->activeSelf());
  EXPECT_EQ(engine.time().timeScale(), 0);
}

}  // namespace
}  // namespace game::test

// The real characters on moving ground and in an updraft: a character standing
// on the platform becomes its child and rides along both ways (and up), leaves
// it on a jump, and an updraft lifts a character that walks into it. Both
// characters are checked; the pieces stand beyond the character test level.

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

#include "../gameplay/CharacterScene.hpp"
#include "mechanisms/moveGround.hpp"
#include "mechanisms/phanLuc.hpp"

namespace game::test {
namespace {

using ef::Key;
using ef::Vec2;
using ef::Vec3;

constexpr float kPlatformX = 300;  // where the platform starts; its top is at y = 0
constexpr float kRideFloor = 320;  // a floor from here to kRideFloor + 20, top at y = 0
constexpr float kUpdraftX = 333;   // centre of the 2-wide updraft standing on that floor
constexpr float kUpdraftTop = 10;

template <class C>
struct RideTest : CharacterScene {
  ef::SceneObject* ground = nullptr;  // the moving platform

  void SetUp() override { InputManager::fire = std::is_same_v<C, FireController>; }

  // A 4 x 0.5 kinematic platform with its top at y = 0, shuttling between
  // places drawn as its children at `to1` and `to2` (offsets from its start).
  ef::SceneObject& movingGround(Vec2 to1, Vec2 to2) {
    ground = &solid("movingGround", "Untagged", {kPlatformX, -0.25f}, {4, 0.5f});
    ground->addComponent<ef::Body>().setType(ef::Body::Type::Kinematic);
    ef::SceneObject& p1 = engine.createObject("movingGround.pos1", ground);
    ef::SceneObject& p2 = engine.createObject("movingGround.pos2", ground);
    p1.transform().setLocalPosition(Vec3(to1));
    p2.transform().setLocalPosition(Vec3(to2));
    auto& m = ground->addComponent<moveGround>();
    m.pos1 = p1.ref();
    m.pos2 = p2.ref();
    return *ground;
  }

  Vec2 groundAt() const { return ground->transform().position().xy(); }
};

using Characters = ::testing::Types<FireController, IceController>;
TYPED_TEST_SUITE(RideTest, Characters);

TYPED_TEST(RideTest, RidesAlongBothWaysAsTheChildOfTheMovingGround) {
  this->movingGround({2, 0}, {-2, 0});
  auto ch = this->template spawnResting<TypeParam>({kPlatformX, 0});
  ASSERT_EQ(ch.parent(), &this->ground->transform());
  const Vec2 offset = ch.pos().xy() - this->groundAt();
  float furthest = 0;
  for (int i = 0; i < 200; ++i) {  // 4 s more: out to pos1 (2 s from its start), then 2.6 s back
    this->step();
    ASSERT_EQ(ch.parent(), &this->ground->transform()) << "frame " << i;
    EXPECT_NEAR(ch.pos().x - this->groundAt().x, offset.x, 0.02) << "frame " << i;
    EXPECT_NEAR(ch.pos().y - this->groundAt().y, offset.y, 0.02) << "frame " << i;
    furthest = std::max(furthest, ch.pos().x);
  }
  EXPECT_NEAR(furthest - offset.x, kPlatformX + 2, 0.02);        // went out to pos1 ...
  EXPECT_NEAR(this->groundAt().x, kPlatformX + 2 - 2.6f, 0.03);  // ... and came back with it
}

TYPED_TEST(RideTest, RidesUpAndDownWithALiftingGround) {
  this->movingGround({0, 2}, {0, 0});
  auto ch = this->template spawnResting<TypeParam>({kPlatformX, 0}, 5);
  ASSERT_EQ(ch.parent(), &this->ground->transform());
  const float above = ch.pos().y - this->groundAt().y;
  float highest = 0;
  for (int i = 0; i < 150; ++i) {  // up for about 1.9 s, then down
    this->step();
    EXPECT_NEAR(ch.pos().y - this->groundAt().y, above, 0.03) << "frame " << i;
    highest = std::max(highest, this->groundAt().y);
  }
  EXPECT_NEAR(highest, 2 - 0.25f, 1e-4);
  EXPECT_LT(this->groundAt().y, highest - 0.5f);
  EXPECT_EQ(ch.parent(), &this->ground->transform());
}

TYPED_TEST(RideTest, LeavesTheMovingGroundOnAJumpAndRidesAgainAfterLanding) {
  this->movingGround({3, 0}, {-3, 0});
  auto ch = this->template spawnResting<TypeParam>({kPlatformX, 0});
  ASSERT_EQ(ch.parent(), &this->ground->transform());

  this->hold(Key::Up);
  this->step();
  this->letGo(Key::Up);
  EXPECT_EQ(ch.parent(), nullptr);
  const float x0 = ch.pos().x;
  const float g0 = this->groundAt().x;
  this->step(20);
  EXPECT_NEAR(this->groundAt().x - g0, 20 * ef::Time::fixedStep, 1e-3);  // the ground went on
  EXPECT_NEAR(ch.pos().x, x0, 0.02);                                     // the character did not
  EXPECT_GT(ch.pos().y, Place::halfHeight + 0.5f);

  // It lands on the ground, which has moved on under it, and rides again.
  int frames = 0;
  while (ch.parent() != &this->ground->transform() && frames < 150) {
    this->step();
    ++frames;
  }
  ASSERT_EQ(ch.parent(), &this->ground->transform());
  const float offset = ch.pos().x - this->groundAt().x;
  EXPECT_LT(offset, -0.5f);  // nearer its back edge than where it took off
  this->step(25);
  EXPECT_NEAR(ch.pos().x - this->groundAt().x, offset, 0.02);
}

TYPED_TEST(RideTest, AnUpdraftLiftsACharacterThatWalksIntoIt) {
  this->solid("updraftFloor", "Untagged", {kRideFloor + 10, -0.5f}, {20, 1});
  ef::SceneObject& updraft = this->engine.createObject("updraft");
  updraft.transform().setPosition({kUpdraftX, kUpdraftTop / 2, 0});
  auto& area = updraft.addComponent<ef::Collider>();
  area.setBox({2, kUpdraftTop});
  area.setTrigger(true);
  updraft.addComponent<phanLuc>();

  auto ch = this->template spawnResting<TypeParam>({kUpdraftX - 4, 0});
  const float restY = ch.pos().y;
  this->hold(Key::Right);
  int frames = 0;
  while (ch.pos().x < kUpdraftX && frames < 200) {
    this->step();
    ++frames;
    if (ch.pos().x < kUpdraftX - 1 - 0.4f - 0.02f) {  // not yet in the area
      ASSERT_NEAR(ch.pos().y, restY, 0.02) << "frame " << frames;
    }
  }
  this->letGo(Key::Right);
  ASSERT_GE(ch.pos().x, kUpdraftX);

  float highest = ch.pos().y;
  for (int i = 0; i < 100; ++i) {
    this->step();
    highest = std::max(highest, ch.pos().y);
  }
  // Each step lifts it by 10 x 1/60 (8.3 units per second); the lift is a
  // written move, which leaves the body the fall speed that gravity builds up,
  // so it rises until that matches the lift (about lift² / 2g), sinks back and
  // is lifted again, and never leaves the area.
  const float lift = phanLuc::liftRate / 60 / ef::Time::fixedStep;
  EXPECT_GT(highest - restY, 0.9f * lift * lift / (2 * 9.81f));
  EXPECT_LT(highest - Place::halfHeight, kUpdraftTop + 0.5f);
  EXPECT_FALSE(TypeParam::flag.Die);
}

}  // namespace
}  // namespace game::test

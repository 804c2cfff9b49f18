// The keyboard test figure: its keys and jump, walking by the 60 Hz frame
// time per physics step (on slopes along the slope, blocked by the object beside it), its
// contact rules with hand-made contacts (where they differ from the
// characters'), and the same rules on the real physics of the characters' test
// level: a slope, a wall, a moving platform and a ledge.

#include "gameplay/moveTestObj.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

#include "CharacterScene.hpp"
#include "gameplay/GroundRules.hpp"
#include "platform/core/ReferenceFrame.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace game::test {
namespace {

using ef::Key;
using ef::Vec2;
using ef::Vec3;

const float kSlope = Place::slopeDegrees * std::numbers::pi_v<float> / 180;
const Vec2 kSlopeNormal{-std::sin(kSlope), std::cos(kSlope)};

struct Figure {
  moveTestObj* fig = nullptr;
  ef::SceneObject* self = nullptr;
  ef::Body* rb = nullptr;
  moveTestObj* operator->() const { return fig; }
  Vec3 pos() const { return self->transform().position(); }
  ef::Transform* parent() const { return self->transform().parent(); }
};

// The characters' test level, with the figure instead of a character.
struct MoveTestObjTest : CharacterScene {
  /// The figure with its feet at `feet`: a dynamic body of fixed rotation that
  /// never sleeps and a 0.8 x 1.8 box, like the characters; or, without a
  /// body, a figure that only its own walking moves.
  Figure spawnFigure(Vec2 feet, bool withBody = true) {
    Figure f;
    f.self = &engine.createObject("figure");
    f.self->transform().setPosition({feet.x, feet.y + Place::halfHeight + 0.01f, 0});
    if (withBody) {
      f.rb = &f.self->addComponent<ef::Body>();
      f.rb->setFixedRotation(true);
      f.rb->setCanSleep(false);
      f.self->addComponent<ef::Collider>().setBox({0.8f, 1.8f});
    }
    f.fig = &f.self->addComponent<moveTestObj>();
    return f;
  }

  Figure spawnResting(Vec2 feet) {
    Figure f = spawnFigure(feet);
    step(30);
    return f;
  }

  void press(Key k) { engine.input().pressKey(k); }
  float smooth() const { return engine.time().smoothDeltaTime(); }
};

// ---- Keys and jump -----------------------------------------------------------

TEST_F(MoveTestObjTest, TakesTheBodyOfItsOwnObjectWhenCreated) {
  Figure f = spawnFigure({0, 50});
  EXPECT_EQ(f->rb2d, f.rb);
  EXPECT_FALSE(f->isGround);
}

TEST_F(MoveTestObjTest, ArrowKeysChooseTheDirectionAndLeftWinsOverRight) {
  Figure f = spawnFigure({0, 50}, false);
  struct Case {
    bool left, right;
    float x;
  };
  const Case cases[] = {{true, false, -1}, {false, true, 1}, {true, true, -1}, {false, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "left " << c.left << ", right " << c.right);
    c.left ? hold(Key::Left) : letGo(Key::Left);
    c.right ? hold(Key::Right) : letGo(Key::Right);
    step();
    EXPECT_EQ(f->move, Vec2(c.x, 0));
  }
}

TEST_F(MoveTestObjTest, SpaceJumpsOncePerPressFromTheGroundAndKeepsTheParent) {
  Figure f = spawnResting({0, 0});
  ASSERT_TRUE(f->isGround);
  ASSERT_EQ(f.parent(), &flat->transform());

  press(Key::Space);
  step();
  EXPECT_FALSE(f->isGround);
  EXPECT_EQ(f.rb->velocity(), Vec2(0, 8));
  EXPECT_EQ(f.parent(), &flat->transform());

  // Space stays held: landing grounds the figure again, but no second jump comes.
  step(120);
  EXPECT_TRUE(f->isGround);
  EXPECT_NEAR(f.rb->velocity().y, 0, 0.2);
  const float restY = f.pos().y;

  letGo(Key::Space);
  step();
  press(Key::Space);
  step();
  EXPECT_FALSE(f->isGround);
  EXPECT_EQ(f.rb->velocity(), Vec2(0, 8));
  step(10);
  EXPECT_GT(f.pos().y, restY + 0.5f);
}

TEST_F(MoveTestObjTest, AJumpNeedsTheGround) {
  Figure f = spawnFigure({0, 50});
  f.rb->setVelocity({0, -3});
  f->Jump();
  EXPECT_EQ(f.rb->velocity(), Vec2(0, -3));
  EXPECT_FALSE(f->isGround);
}

// ---- Walking -----------------------------------------------------------------

struct WalkCase {
  const char* what;
  bool ground;
  Vec2 normal;
  float direction;
  Vec2 perStep;  // expected step per physics step, in units of 2 x the 60 Hz frame time
};

// Frames of 0.05 s run two or three physics steps each, with a smoothed frame
// time of 0.05: the walk still covers 2 x 1/60 per physics step, whatever the
// frames last.
TEST_F(MoveTestObjTest, WalksTwiceTheReferenceFrameTimeEachPhysicsStepAlongTheGround) {
  const WalkCase cases[] = {
      {"level ground, right", true, {0, 1}, 1, {1, 0}},
      {"level ground, left", true, {0, 1}, -1, {-1, 0}},
      {"slope, right (uphill)", true, kSlopeNormal, 1, {kSlopeNormal.y, -kSlopeNormal.x}},
      {"slope, left (downhill)", true, kSlopeNormal, -1, {-kSlopeNormal.y, kSlopeNormal.x}},
      {"in the air, right", false, kSlopeNormal, 1, {1, 0}},
      {"in the air, left", false, kSlopeNormal, -1, {-1, 0}},
      {"standing still", true, {0, 1}, 0, {0, 0}},
  };
  Figure f = spawnFigure({0, 50}, false);
  ef::PhysicsWorld& physics = *engine.system<ef::PhysicsWorld>();
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.what);
    f->isGround = c.ground;
    f->directionMove = c.normal;
    if (c.direction < 0) hold(Key::Left);
    if (c.direction > 0) hold(Key::Right);
    engine.frame(0.05);  // the keys set `move` after this frame's physics steps
    const Vec3 before = f.pos();
    const auto stepsBefore = physics.stepCount();
    engine.frame(0.05);
    const float steps = static_cast<float>(physics.stepCount() - stepsBefore);
    ASSERT_GE(steps, 2);
    ASSERT_FLOAT_EQ(smooth(), 0.05f);
    const float unit = moveTestObj::walkFactor * ef::referenceFrameTime * steps;
    const Vec3 moved = f.pos() - before;
    EXPECT_NEAR(moved.x, c.perStep.x * unit, 1e-5);
    EXPECT_NEAR(moved.y, c.perStep.y * unit, 1e-5);
    EXPECT_EQ(moved.z, 0);
    letGo(Key::Left);
    letGo(Key::Right);
  }
}

// The walking speed does not depend on the slope: each step has length 2 x 1/60.
TEST_F(MoveTestObjTest, WalkingUpASlopeCoversTheSameDistanceAsOnLevelGround) {
  Figure f = spawnFigure({0, 50}, false);
  step();
  ASSERT_GT(smooth(), 0);
  f->isGround = true;
  f->directionMove = kSlopeNormal;
  const Vec3 before = f.pos();
  f->Movement(1);
  const Vec3 moved = f.pos() - before;
  EXPECT_NEAR(std::hypot(moved.x, moved.y), 2 * ef::referenceFrameTime, 1e-6);
  EXPECT_GT(moved.y, 0);
}

TEST_F(MoveTestObjTest, DoesNotWalkIntoTheObjectThatBlocksIt) {
  struct Case {
    const char* what;
    float blockerDx;  // where the blocker is, from the figure
    float direction;
    bool walks;
  };
  const Case cases[] = {
      {"towards a blocker on the right", 3, 1, false},
      {"away from a blocker on the right", 3, -1, true},
      {"towards a blocker on the left", -3, -1, false},
      {"away from a blocker on the left", -3, 1, true},
      {"right, blocker at the same x (sign of 0 is +1)", 0, 1, false},
      {"left, blocker at the same x", 0, -1, true},
  };
  Figure f = spawnFigure({0, 50}, false);
  step();  // a smoothed frame time to walk by
  ef::SceneObject& blocker = engine.createObject("blocker");
  f->isGround = true;
  f->directionMove = {0, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    blocker.transform().setPosition(f.pos() + Vec3(c.blockerDx, 1, 0));
    f->ObjCan = blocker.ref();
    const Vec3 before = f.pos();
    f->Movement(c.direction);
    EXPECT_EQ(f.pos() != before, c.walks);
    EXPECT_EQ(!f->ObjCan, c.walks);  // walking away frees it
  }
}

// ---- Contact rules with hand-made contacts -------------------------------------

struct Result {
  bool ground = false;
  bool blocked = false;
  bool parented = false;
  bool operator==(const Result&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Result& r) {
  return os << "{ground " << r.ground << ", blocked " << r.blocked << ", parented " << r.parented << "}";
}

struct ContactCase {
  const char* what;
  Phase phase;
  std::vector<PointAt> points;
  Result expect;
  bool enabled = true;
  float vy = 0;
};

const Vec2 up{0, 1}, down{0, -1}, wallR{1, 0}, wallL{-1, 0}, steep{0.999f, 0.0447101f};
constexpr Result none{}, grounds{true, false, true}, blocks{false, true, false};

const ContactCase kContactRules[] = {
    {"begin: one point below, level", Phase::Begin, {{feet, up}}, grounds},
    {"begin: one point below, normal x exactly 1", Phase::Begin, {{feet, wallR}}, blocks},
    {"begin: one point below, normal x exactly -1", Phase::Begin, {{feet, wallL}}, blocks},
    {"begin: one point below, normal x 0.999", Phase::Begin, {{feet, steep}}, grounds},
    {"begin: one point below while rising", Phase::Begin, {{feet, up}}, grounds, true, 3},
    {"begin: one point above", Phase::Begin, {{top, down}}, none},
    {"begin: two level points below", Phase::Begin, {{feet, up, -0.4f}, {feet, up, 0.4f}}, grounds},
    {"begin: two points at different heights", Phase::Begin, {{feet, wallL}, {top, wallL}}, blocks},
    {"begin: two level points above", Phase::Begin, {{top, down, -0.4f}, {top, down, 0.4f}}, none},
    {"begin: three points", Phase::Begin, {{feet, up, -0.4f}, {feet, up}, {feet, up, 0.4f}}, none},
    {"begin: no points", Phase::Begin, {}, none},
    {"begin: switched-off contact", Phase::Begin, {{feet, up}}, none, false},
    {"stay: one point below, resting", Phase::Stay, {{feet, up}}, grounds},
    {"stay: one point below, wall", Phase::Stay, {{feet, wallR}}, blocks},
    {"stay: one point below, normal x 0.999", Phase::Stay, {{feet, steep}}, grounds},
    {"stay: one point below, rising", Phase::Stay, {{feet, up}}, none, true, 1},
    {"stay: one point below, wall, rising", Phase::Stay, {{feet, wallR}}, none, true, 1},
    {"stay: one point below, vertical velocity exactly 0.1", Phase::Stay, {{feet, up}}, grounds, true, 0.1f},
    {"stay: one point above", Phase::Stay, {{top, down}}, none},
    {"stay: two level points below, resting", Phase::Stay, {{feet, up, 0.4f}, {feet, up, -0.4f}}, grounds},
    {"stay: two level points below, rising", Phase::Stay, {{feet, up, 0.4f}, {feet, up, -0.4f}}, none, true, 1},
    {"stay: two level points above", Phase::Stay, {{top, down, 0.4f}, {top, down, -0.4f}}, none},
    {"stay: two points at different heights", Phase::Stay, {{feet, wallL}, {top, wallL}}, blocks},
    {"stay: two points at different heights, rising", Phase::Stay, {{feet, wallL}, {top, wallL}}, blocks, true, 1},
    {"stay: three points", Phase::Stay, {{feet, up, -0.4f}, {feet, up}, {feet, up, 0.4f}}, none},
    {"stay: switched-off contact", Phase::Stay, {{feet, up}}, none, false},
};

/// Gives the figure a hand-made contact with `other` from a clean state (in
/// the air, unblocked, no parent, vertical velocity `vy`) and tells what the rule did.
Result applyTo(Figure& f, const ContactCase& c, ef::SceneObject& other) {
  f->isGround = false;
  f->ObjCan = {};
  f->directionMove = {0, 0};
  f.self->transform().setParent(nullptr, true);
  f.rb->setVelocity({0, c.vy});
  const Vec3 p = f.pos();
  std::vector<ef::ContactPoint> points;
  for (const PointAt& a : c.points) points.push_back({{p.x + a.dx, p.y + a.dy}, a.normal, 0});
  const ef::Collision hit = contact(other, points, c.enabled);
  if (c.phase == Phase::Begin)
    f->onContactBegin(hit);
  else
    f->onContactStay(hit);
  const Result r{f->isGround, f->ObjCan.get() == &other, f.parent() == &other.transform()};
  if (r.ground) {
    EXPECT_EQ(f->directionMove, points[0].normal);
  }
  f.self->transform().setParent(nullptr, true);
  return r;
}

TEST_F(MoveTestObjTest, ContactRulesGroundBlockOrNothingByPointsNormalsAndVelocity) {
  Figure f = spawnFigure({-40, 100});
  step();
  for (const ContactCase& c : kContactRules) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(applyTo(f, c, *flat), c.expect);
  }
}

// Tags mean nothing to the figure: a box, ice, the finish or a pool is ground
// like any other object, and the figure becomes its child.
TEST_F(MoveTestObjTest, EveryTagIsGroundAndAParent) {
  Figure f = spawnFigure({-40, 100});
  step();
  const ContactCase beginOn{"begin", Phase::Begin, {{feet, up, -0.4f}, {feet, up, 0.4f}}, grounds};
  const ContactCase stayOn{"stay", Phase::Stay, {{feet, up, -0.4f}, {feet, up, 0.4f}}, grounds};
  for (const char* name : {"box", "snowSlab", "freezeSlab", "finish", "solidWatter", "solidBlack", "watterPool"}) {
    SCOPED_TRACE(name);
    ef::SceneObject* other = engine.find(name);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(applyTo(f, beginOn, *other), grounds);
    EXPECT_EQ(applyTo(f, stayOn, *other), grounds);
  }
}

TEST_F(MoveTestObjTest, TheEndOfAContactOnlyFreesItFromItsBlocker) {
  Figure f = spawnFigure({-40, 100});
  step();
  f.self->transform().setParent(&flat->transform(), true);
  f->isGround = true;

  f->ObjCan = wall->ref();
  f->onContactEnd(contact(*flat, {}));
  EXPECT_EQ(f->ObjCan.get(), wall);  // another object's end keeps the blocker

  f->onContactEnd(contact(*wall, {}, false));
  EXPECT_FALSE(f->ObjCan);
  f->onContactEnd(contact(*flat, {}));
  EXPECT_EQ(f.parent(), &flat->transform());  // never detached
  EXPECT_TRUE(f->isGround);
}

// ---- On the real physics of the test level ------------------------------------

// On level ground the figure covers 2 x 0.02 per physics step exactly; on the
// slope the same distance along the surface, within 5 %: while the solver
// carries the written move, gravity pulls the figure down the slope by
// g dt² sin 25° (about 3 % of a step).
TEST_F(MoveTestObjTest, WalksUpTheSlopeAlongItsSurfaceAtTheLevelRateAsItsChild) {
  const float x = 25;
  Figure onFlat = spawnFigure({-5, 0});
  Figure onSlope = spawnFigure({x, slopeY(x + 0.4f)});
  step(30);
  ASSERT_TRUE(onSlope->isGround);
  ASSERT_EQ(onSlope.parent(), &slope->transform());
  EXPECT_NEAR(onSlope->directionMove.x, kSlopeNormal.x, 1e-4);
  EXPECT_NEAR(onSlope->directionMove.y, kSlopeNormal.y, 1e-4);

  hold(Key::Right);
  step();  // the key sets `move` after this frame's physics step
  const Vec3 flat0 = onFlat.pos(), slope0 = onSlope.pos();
  step(50);
  const float perStep = moveTestObj::walkFactor * ef::referenceFrameTime;
  const float flatDx = onFlat.pos().x - flat0.x;
  const Vec3 slopeD = onSlope.pos() - slope0;
  EXPECT_NEAR(flatDx, 50 * perStep, 1e-3);
  EXPECT_NEAR(onFlat.pos().y, flat0.y, 1e-3);
  EXPECT_NEAR(std::hypot(slopeD.x, slopeD.y), flatDx, 0.05f * flatDx);
  EXPECT_NEAR(slopeD.y / slopeD.x, std::tan(kSlope), 0.01);
  EXPECT_TRUE(onSlope->isGround);
  EXPECT_NEAR(onSlope.pos().y - Place::halfHeight, slopeY(onSlope.pos().x + 0.4f), 0.03);
}

// The characters are blocked by a wall only when the contact begins; the
// figure is blocked again by every continuing contact with it.
TEST_F(MoveTestObjTest, AWallBlocksWhenTheContactBeginsAndWhileItContinues) {
  Figure f = spawnResting({Place::wallFace - 2, 0});
  hold(Key::Right);
  step(60);
  ASSERT_EQ(f->ObjCan.get(), wall);
  const float atWall = f.pos().x;
  EXPECT_NEAR(atWall, Place::wallFace - 0.4f, 0.05f);

  f->ObjCan = {};  // as if nothing blocked it: the next continuing contact blocks it again
  step();
  EXPECT_EQ(f->ObjCan.get(), wall);
  step(30);
  EXPECT_NEAR(f.pos().x, atWall, 0.05f);

  letGo(Key::Right);
  hold(Key::Left);
  step(20);
  EXPECT_LT(f.pos().x, atWall - 0.5f);
  EXPECT_FALSE(f->ObjCan);
}

TEST_F(MoveTestObjTest, AJumpFromAMovingPlatformStaysItsChildInTheAir) {
  Figure f = spawnResting({Place::platformX, Place::platformTop});
  ASSERT_EQ(f.parent(), &platform->transform());
  const float platformBefore = platform->transform().position().x;
  const float figureBefore = f.pos().x;

  press(Key::Space);
  step(15);
  ASSERT_FALSE(f->isGround);
  EXPECT_GT(f.pos().y, Place::platformTop + Place::halfHeight + 1);
  EXPECT_EQ(f.parent(), &platform->transform());
  const float carried = platform->transform().position().x - platformBefore;
  EXPECT_GT(carried, 0.25f);
  EXPECT_NEAR(f.pos().x - figureBefore, carried, 1e-3);
}

TEST_F(MoveTestObjTest, WalkingOffALedgeKeepsItGroundedSoItCanJumpInTheAir) {
  Figure f = spawnResting({Place::flatLeft + 1, 0});
  hold(Key::Left);
  for (int i = 0; i < 200 && f.pos().y > -2; ++i) step();
  ASSERT_LT(f.pos().y, -2);
  EXPECT_TRUE(f->isGround);
  EXPECT_EQ(f.parent(), &flat->transform());  // still the child of the last ground

  press(Key::Space);
  step();
  EXPECT_FALSE(f->isGround);
  EXPECT_EQ(f.rb->velocity(), Vec2(0, 8));
}

}  // namespace
}  // namespace game::test

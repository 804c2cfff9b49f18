// What both characters share: the contacts the physics engine really reports
// (which the contact rules rely on), the contact rules on their own with
// hand-made contacts, and the animation controllers of both characters.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <type_traits>
#include <vector>

#include "CharacterScene.hpp"
#include "platform/animation/AnimationController.hpp"
#include "platform/core/Paths.hpp"

namespace game::test {
namespace {

using ef::Key;
using ef::Vec2;
using ef::Vec3;

// Works from engine to rules to data. The first tests let the fire character rest or walk in a
// real scene and read the contacts its probe recorded, by object name. The typed tests then take a
// character that is up in the air, hand it contacts of those same shapes one table row at a time,
// and compare the outcome. The last tests load the controller files from the asset folder without
// any scene. InputManager::fire is static and outlives a test, so each scene test sets it before
// it spawns a character.
const float kSlope = Place::slopeDegrees * std::numbers::pi_v<float> / 180;

struct CharacterPhysics : CharacterScene {
  void SetUp() override { InputManager::fire = true; }
};

// ---- What the rules rely on: the contacts the physics engine reports --------

TEST_F(CharacterPhysics, RestingOnFlatGroundGivesTwoPointsAtEqualHeightBelow) {
  auto fire = spawnResting<FireController>({0, 0});
  // The count is asserted first because at() throws when the object was never touched; the assert
  // ends the test with a readable failure instead.
  ASSERT_EQ(fire.probe->stays.count("flat"), 1u);
  const ef::Collision& c = fire.probe->stays.at("flat");
  ASSERT_EQ(c.points.size(), 2u);
  // Compared without a tolerance on purpose: the rules below treat two points at different heights
  // as a wall even when both normals point up, so a rounding difference here would turn level
  // ground into a blocker.
  EXPECT_EQ(c.points[0].point.y, c.points[1].point.y);
  EXPECT_LT(c.points[0].point.y, fire.pos().y);
  EXPECT_EQ(c.points[0].normal, Vec2(0, 1));
}

// A pushable box tilts a little as it settles: its points are not at exactly
// equal heights, which is why the box rules look only at the first point.
TEST_F(CharacterPhysics, StandingOnABoxGivesAFirstPointBelow) {
  auto fire = spawnResting<FireController>({Place::boxX, 1});
  ASSERT_EQ(fire.probe->stays.count("box"), 1u);
  const ef::Collision& c = fire.probe->stays.at("box");
  ASSERT_FALSE(c.points.empty());
  EXPECT_LT(c.points[0].point.y, fire.pos().y);
}

TEST_F(CharacterPhysics, AgainstAWallTwoPointsAtDifferentHeightsWithASideNormal) {
  // Starts one unit to the left of the wall's face, so the contact has to begin during the walk
  // and is looked up in begins, not stays.
  auto fire = spawnResting<FireController>({Place::wallFace - 1, 0});
  hold(Key::Right);
  step(40);
  ASSERT_EQ(fire.probe->begins.count("wall"), 1u);
  const ef::Collision& c = fire.probe->begins.at("wall");
  ASSERT_EQ(c.points.size(), 2u);
  EXPECT_NE(c.points[0].point.y, c.points[1].point.y);
  // Must be exactly 1, since a single point with a normal x of 0.999 still counts as ground in the
  // table below. Only the size is checked, not the side.
  EXPECT_EQ(std::fabs(c.points[0].normal.x), 1.0f);
}

TEST_F(CharacterPhysics, OnTheSlopeOnePointBelowWithTheSlopeNormal) {
  const float x = 30;
  // The slope rises to the right, so the height is taken 0.4 to the right of the middle. The
  // height at x itself would start the right-hand side of the character below the surface.
  auto fire = spawnResting<FireController>({x, slopeY(x + 0.4f)});
  ASSERT_EQ(fire.probe->stays.count("slope"), 1u);
  const ef::Collision& c = fire.probe->stays.at("slope");
  ASSERT_EQ(c.points.size(), 1u);
  EXPECT_LT(c.points[0].point.y, fire.pos().y);
  // A surface rising to the right at angle a has the unit normal (-sin a, cos a); at 30 degrees
  // that is (-0.5, 0.866). The sines are rounded, hence the tolerance.
  EXPECT_NEAR(c.points[0].normal.x, -std::sin(kSlope), 1e-4);
  EXPECT_NEAR(c.points[0].normal.y, std::cos(kSlope), 1e-4);
}

// ---- The contact rules on their own, the same for both characters ----------

struct RuleCase {
  const char* what;
  Phase phase;
  std::vector<PointAt> points;
  Outcome expect;
  // The defaults let most rows stop after the outcome. A row that sets vy has to write enabled out
  // first, as the "rising" rows do with true, 1.
  bool enabled = true;
  float vy = 0;
};

// steep has unit length (0.999 squared plus 0.0447101 squared is 1) and belongs to a surface of
// about 87 degrees. It lies just short of wallR, so the rows using it show that only a normal x of
// exactly 1 or -1 makes a wall.
const Vec2 up{0, 1}, down{0, -1}, wallR{1, 0}, wallL{-1, 0}, steep{0.999f, 0.0447101f};
// These cover every Begin row. Outcomes with the last value set occur only in Stay rows and are
// written out there.
constexpr Outcome none{}, grounds{true, false, true, false}, blocks{false, true, false, false};

// Contacts with an untagged object: ground, wall or nothing, by points and normals.
const RuleCase kSharedRules[] = {
    {"begin: one point below, level", Phase::Begin, {{feet, up}}, grounds},
    {"begin: one point below, normal x exactly 1", Phase::Begin, {{feet, wallR}}, blocks},
    {"begin: one point below, normal x exactly -1", Phase::Begin, {{feet, wallL}}, blocks},
    {"begin: one point below, normal x 0.999", Phase::Begin, {{feet, steep}}, grounds},
    {"begin: one point above", Phase::Begin, {{top, down}}, none},
    {"begin: two level points below", Phase::Begin, {{feet, up, -0.4f}, {feet, up, 0.4f}}, grounds},
    {"begin: two points at different heights", Phase::Begin, {{feet, wallL}, {top, wallL}}, blocks},
    {"begin: two points at different heights below", Phase::Begin, {{feet, up}, {feet + 0.1f, up}}, blocks},
    {"begin: two level points above", Phase::Begin, {{top, down, -0.4f}, {top, down, 0.4f}}, none},
    {"begin: switched-off contact", Phase::Begin, {{feet, up}}, none, false},
    {"begin: no points", Phase::Begin, {}, none},
    {"stay: one point below, resting", Phase::Stay, {{feet, up}}, {true, false, true, true}},
    {"stay: one point below, wall", Phase::Stay, {{feet, wallR}}, {false, true, false, true}},
    {"stay: one point below, rising", Phase::Stay, {{feet, up}}, {false, false, false, true}, true, 1},
    {"stay: one point below, normal x 0.999", Phase::Stay, {{feet, steep}}, {true, false, true, true}},
    {"stay: one point above", Phase::Stay, {{top, down}}, none},
    {"stay: two level points below, resting",
     Phase::Stay,
     {{feet, up, 0.4f}, {feet, up, -0.4f}},
     {true, false, true, true}},
    {"stay: two level points below, rising", Phase::Stay, {{feet, up, 0.4f}, {feet, up, -0.4f}}, blocks, true, 1},
    {"stay: two level points above, rising", Phase::Stay, {{top, down, 0.4f}, {top, down, -0.4f}}, blocks, true, 1},
    {"stay: two level points above, resting", Phase::Stay, {{top, down, 0.4f}, {top, down, -0.4f}}, none},
    {"stay: two points at different heights", Phase::Stay, {{feet, wallL}, {top, wallL}}, none},
    {"stay: switched-off contact", Phase::Stay, {{feet, up}}, none, false},
};

// Each test in this suite runs once per character class. Inherited members need this-> in the test
// bodies because the base class depends on the type parameter.
template <class C>
class SharedContactRules : public CharacterScene {};

using BothCharacters = ::testing::Types<FireController, IceController>;
TYPED_TEST_SUITE(SharedContactRules, BothCharacters);

TYPED_TEST(SharedContactRules, GroundWallOrNothingByPointsAndNormals) {
  InputManager::fire = std::is_same_v<TypeParam, FireController>;
  // At a height of 100 the character touches nothing during the one step that follows, so no real
  // contact mixes with the hand-made ones.
  auto ch = this->template spawn<TypeParam>({-40, 100});
  this->step();
  for (const RuleCase& r : kSharedRules) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(applyContact(ch, r.phase, *this->flat, r.points, r.enabled, r.vy), r.expect);
    // A grounding contact also hands its first point's normal to MoveDirection, so the steep row
    // leaves (0.999, 0.0447) there. Reading points[0] is fine here because the row without points
    // expects no ground.
    if (r.expect.ground) {
      EXPECT_EQ(ch->MoveDirection, r.points[0].normal);
    }
  }
}

// The end of a contact detaches the character from the object it ended with
// (when the contact was on, or the object is a box) and frees it from a blocker.
TYPED_TEST(SharedContactRules, TheEndOfAContactDetachesAndUnblocks) {
  InputManager::fire = std::is_same_v<TypeParam, FireController>;
  auto ch = this->template spawn<TypeParam>({-40, 100});
  this->step();
  struct EndCase {
    ef::SceneObject* parent;
    ef::SceneObject* ended;
    bool enabled;
    bool detached;
  };
  ef::SceneObject* flat = this->flat;
  ef::SceneObject* box = this->box;
  // The last row ends a contact with an object other than the parent: the character stays attached
  // to flat although the contact was on.
  const EndCase cases[] = {
      {flat, flat, true, true},
      {flat, flat, false, false},  // a switched-off contact leaves the parent
      {box, box, false, true},     // ... unless it is a box
      {flat, this->wall, true, false},
  };
  for (const EndCase& e : cases) {
    SCOPED_TRACE(e.ended->name() + (e.enabled ? " on" : " off"));
    ch.self->transform().setParent(&e.parent->transform(), true);
    // The blocker is the ended object in every row, so it must be cleared even in the rows where
    // the character stays attached. Parent, blocker and isRun are set anew each time because the
    // row before may have cleared them.
    ch->ObjCan = e.ended->ref();
    ch.headAnim->setBool("isRun", true);
    ch->onContactEnd(contact(*e.ended, {}, e.enabled));
    EXPECT_EQ(ch.parent() == nullptr, e.detached);
    // Running stops only together with the detachment; when the parent is kept, isRun stays true.
    EXPECT_EQ(ch.headAnim->getBool("isRun"), !e.detached);
    EXPECT_FALSE(ch->ObjCan);
  }
}

// ---- The animation controllers ------------------------------------------

struct ControllerCase {
  const char* file;
  std::vector<const char*> parameters;
  std::vector<const char*> states;
};

TEST(CharacterAnimations, ControllersLoadWithTheirParametersStatesAndEvents) {
  const ControllerCase cases[] = {
      {"FireCharacter", {"isDie", "isVic"}, {"FireIdle", "FireDie", "FireVictory"}},
      {"IceCharacter", {"isDie", "isVic"}, {"IceIdle", "IceDie", "IceVictory"}},
      {"FireBody", {"isRun"}, {"Idle", "Run"}},
      {"FireHead", {"isRun", "isJumpUp", "isJumpDown"}, {"Idle", "Run", "JumpUp", "Fall"}},
      {"IceHead", {"isRun", "isJumpUp", "isJumpDown"}, {"Idle", "Run", "JumpUp", "Fall"}},
  };
  for (const ControllerCase& c : cases) {
    SCOPED_TRACE(c.file);
    const auto load = ef::loadAnimationController(ef::assetDir() / "animations" / (std::string(c.file) + ".json"));
    // The load must succeed before the controller is used below. The error list is checked for
    // being empty because front() on an empty vector is undefined.
    ASSERT_TRUE(load) << (load.errors.empty() ? "" : load.errors.front());
    // The result is an index, so 0 is a valid find and only a negative value means the name is
    // missing.
    for (const char* p : c.parameters) EXPECT_GE(load.controller->findParameter(p), 0) << p;
    for (const char* s : c.states) EXPECT_GE(load.controller->findState(s), 0) << s;
  }
}

// The whole-body controllers end their death and victory clips with the events.
TEST(CharacterAnimations, DeathAndVictoryEndWithTheirEvents) {
  for (const char* who : {"Fire", "Ice"}) {
    SCOPED_TRACE(who);
    const auto load =
        ef::loadAnimationController(ef::assetDir() / "animations" / (std::string(who) + "Character.json"));
    ASSERT_TRUE(load);
    const auto& c = *load.controller;
    const auto& die = c.states[c.findState(std::string(who) + "Die")];
    const auto& vic = c.states[c.findState(std::string(who) + "Victory")];
    ASSERT_EQ(die.events.size(), 1u);
    EXPECT_EQ(die.events[0].operation, "pDie");
    // The event sits exactly at the clip's length, so it belongs to the end of the clip and not to
    // some moment within it.
    EXPECT_EQ(die.events[0].time, die.length);
    ASSERT_EQ(vic.events.size(), 1u);
    EXPECT_EQ(vic.events[0].operation, "pVic");
    EXPECT_EQ(vic.events[0].time, vic.length);
    // Idle has to be the default state, so that a freshly loaded controller starts in neither the
    // death nor the victory clip.
    EXPECT_EQ(c.defaultState, c.findState(std::string(who) + "Idle"));
  }
}

}  // namespace
}  // namespace game::test

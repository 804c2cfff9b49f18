/*
 * Exercises the plain rope gate, whose button lifts the gate while a character stands on it and
 * lets it sink back afterwards. Each test places a presser on or off the button, steps the engine
 * and compares gate and button with their marker positions. The pressed flags are static, so every
 * such gate shares them and they outlive a single test. Movement is 0.02 units a frame, which is
 * why a full 2-unit trip needs about 100 steps and the waits are longer than that.
 */
#include <gtest/gtest.h>

#include <string>

#include "../gameplay/CharacterScene.hpp"
#include "RopeGateScene.hpp"
#include "mechanisms/controllerRope.hpp"

namespace game::test {
namespace {

constexpr float home = 100;  // off every button

// The rig is a member, so gateA already exists when a test body starts, but no frame has been
// stepped by this fixture.
struct controllerRopeTest : RopeGateScene {
  Rig<controllerRope> a = rig<controllerRope>("gateA", 0);
};

// Which tags press a plain gate's button.
struct TagCase {
  const char* tag;
  bool opens;
};
// GoogleTest finds this overload by argument lookup and prints the tag in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const TagCase& c, std::ostream* os) { *os << '"' << c.tag << '"'; }

struct controllerRopeTags : controllerRopeTest, ::testing::WithParamInterface<TagCase> {};

TEST_P(controllerRopeTags, OnlyTheTwoCharactersPressTheButton) {
  ef::SceneObject& who = presser("who", GetParam().tag, a.x);
  // Sixty frames at 0.02 give just under 1.2 units: past the 1-unit threshold below, yet short of
  // the full 2. The gate is therefore checked while still rising.
  step(60);
  if (GetParam().opens) {
    EXPECT_TRUE(controllerRope::down);
    EXPECT_GT(a.gatePos().y, Gate::gateRest + 1);
    EXPECT_EQ(a.nutPos(), a.sunkNut());
  } else {
    EXPECT_FALSE(controllerRope::down);
    EXPECT_EQ(a.gatePos(), a.restPos());
    EXPECT_EQ(a.nutPos(), a.raisedNut());
  }
  putAt(who, home);
  step(120);
  EXPECT_FALSE(controllerRope::down);
  EXPECT_EQ(a.gatePos(), a.restPos());
  EXPECT_EQ(a.nutPos(), a.raisedNut());
}

// The last argument names each case after its tag, so tags must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tags, controllerRopeTags,
                         ::testing::Values(TagCase{"Player", true}, TagCase{"PlayerIce", true}, TagCase{"box", false},
                                           TagCase{"Untagged", false}, TagCase{"watter", false}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(controllerRopeTest, GateAndButtonMoveAtMostOneUnitPerSecondAndLandExactlyOnTheirMarkers) {
  ef::SceneObject& fire = presser("fire", "Player", home);
  putAt(fire, a.x);
  // 2 units up take 100 frames (plus a frame for the trigger to report the stay).
  EXPECT_NEAR(stepCheckingSpeed([&] { return a.gatePos(); }, 140), 2.0f, 1e-4f);
  EXPECT_EQ(a.gatePos(), a.openPos());
  EXPECT_EQ(a.nutPos(), a.sunkNut());
  // Held there, exactly, while the character stays.
  step(50);
  EXPECT_EQ(a.gatePos(), a.openPos());
  // The markers stayed where the level put them, though they were children of the moved objects.
  EXPECT_EQ(a.pos2->transform().position(), a.openPos());
  EXPECT_EQ(a.pos1->transform().position(), a.restPos());
  EXPECT_EQ(a.pos2nut->transform().position(), a.sunkNut());
  // The markers must be cut loose from the gate: a marker still attached would travel with it, and
  // the gate could never reach its target.
  EXPECT_EQ(a.pos1->transform().parent(), nullptr);

  putAt(fire, home);
  EXPECT_NEAR(stepCheckingSpeed([&] { return a.gatePos(); }, 140), 2.0f, 1e-4f);
  EXPECT_EQ(a.gatePos(), a.restPos());
  EXPECT_EQ(a.nutPos(), a.raisedNut());
}

TEST_F(controllerRopeTest, TheButtonSinksAndRisesAtOneUnitPerSecond) {
  ef::SceneObject& ice = presser("ice", "PlayerIce", a.x);
  step(2);  // the trigger reports the first stay one step after the character arrives
  // Of the two steps only the second moves the button, so it has sunk by one step; three more make
  // four.
  EXPECT_NEAR(a.nutPos().y, Gate::nutUp - Gate::step, 1e-6f);
  step(3);
  EXPECT_NEAR(a.nutPos().y, Gate::nutUp - 4 * Gate::step, 1e-6f);
  step(10);
  // Fourteen moves would cover 0.28 units, more than the button's travel, so this also checks that
  // it stops on the marker without overshooting.
  EXPECT_EQ(a.nutPos(), a.sunkNut());
  putAt(ice, home);
  step(4);
  // Leaving costs no extra frame, unlike arriving: four steps give four moves, 4 × 0.02 = 0.08
  // above the sunk position.
  EXPECT_NEAR(a.nutPos().y, 4 * Gate::step, 1e-6f);
}

TEST_F(controllerRopeTest, EveryPlainGateOfTheLevelOpensFromAnyOfTheirButtons) {
  Rig<controllerRope> b = rig<controllerRope>("gateB", 20);
  ef::SceneObject& fire = presser("fire", "Player", a.x);
  ef::SceneObject& ice = presser("ice", "PlayerIce", home);
  step(60);
  for (const auto* g : {&a, &b}) {
    EXPECT_GT(g->gatePos().y, Gate::gateRest + 1);
    EXPECT_EQ(g->nutPos(), g->sunkNut());
  }
  // The ice character takes over on the other button; the fire character leaves.
  putAt(ice, b.x);
  // Two steps let the ice character's stay be reported before the fire character goes, so the
  // shared flag never drops during the exchange.
  step(2);
  putAt(fire, home);
  step(100);
  for (const auto* g : {&a, &b}) EXPECT_EQ(g->gatePos(), g->openPos());
  putAt(ice, home);
  step(150);
  for (const auto* g : {&a, &b}) {
    EXPECT_EQ(g->gatePos(), g->restPos());
    EXPECT_EQ(g->nutPos(), g->raisedNut());
  }
}

TEST_F(controllerRopeTest, BothCharactersOnOneButtonThenOneLeavesKeepsItPressed) {
  ef::SceneObject& fire = presser("fire", "Player", a.x - 0.5f);
  ef::SceneObject& ice = presser("ice", "PlayerIce", a.x + 0.5f);
  step(30);
  putAt(fire, home);
  step(120);
  EXPECT_TRUE(controllerRope::down);
  // down1 follows the fire character alone, while the combined flag stays set through the ice
  // character still on the button.
  EXPECT_FALSE(controllerRope::down1);
  EXPECT_EQ(a.gatePos(), a.openPos());
  putAt(ice, home);
  step(2);
  EXPECT_FALSE(controllerRope::down);
  EXPECT_LT(a.gatePos().y, Gate::gateOpen);
}

TEST_F(controllerRopeTest, NothingMovesWhileTheTimeScaleIsZero) {
  ef::SceneObject& fire = presser("fire", "Player", a.x);
  // Thirty frames leave the gate part-way up, where a wrong move in either direction would show.
  step(30);
  const ef::Vec3 gate = a.gatePos(), nut = a.nutPos();
  ASSERT_GT(gate.y, Gate::gateRest);
  engine.time().setTimeScale(0);
  step(40);
  EXPECT_EQ(a.gatePos(), gate);
  putAt(fire, home);  // no physics step runs: nobody is seen leaving either
  step(40);
  EXPECT_EQ(a.gatePos(), gate);
  EXPECT_EQ(a.nutPos(), nut);
  engine.time().setTimeScale(1);
  // The exit that went unseen while time stood still is noticed once physics runs again, and the
  // gate then sinks below its frozen height.
  step(3);
  EXPECT_LT(a.gatePos().y, gate.y);
}

TEST_F(controllerRopeTest, LevelStartClearsPressedFlagsLeftFromTheLastLevel) {
  // The flags are set after the rig is built but before the first step, so it is the level's start
  // during stepping that has to clear them, not construction.
  controllerRope::down1 = controllerRope::down2 = controllerRope::down = true;
  step(30);
  EXPECT_FALSE(controllerRope::down);
  EXPECT_EQ(a.gatePos(), a.restPos());
  EXPECT_EQ(a.nutPos(), a.raisedNut());
}

TEST_F(controllerRopeTest, AGateWhoseObjectIsGoneLeavesTheButtonWorking) {
  presser("fire", "Player", a.x);
  // The gate goes before the first frame, so the component starts without it. Only the button is
  // checked afterwards, since the gate's position can no longer be read.
  engine.destroy(*a.gate);
  step(30);
  EXPECT_TRUE(controllerRope::down);
  EXPECT_LT(a.nutPos().y, Gate::nutUp);
}

// The fire character itself, walking onto a button on the character test level's flat ground.
struct controllerRopeWithCharacters : CharacterScene {};

TEST_F(controllerRopeWithCharacters, TheFireCharacterWalkingOntoTheButtonLiftsTheGate) {
  // These flags may still hold values from an earlier test, and a leftover down1 would end the
  // walking loop below before the character had moved.
  controllerRope::down1 = controllerRope::down2 = controllerRope::down = false;
  InputManager::fire = true;
  Rig<controllerRope> g = makeRig<controllerRope>(engine, "gate", -4);
  auto fire = spawnResting<FireController>({-8, 0});
  ASSERT_EQ(g.gatePos(), g.restPos());
  hold(ef::Key::Right);
  // The loop ends at the first press, or after 300 steps so that a character that never arrives
  // fails the check below instead of hanging the test.
  for (int i = 0; i < 300 && !controllerRope::down1; ++i) step();
  ASSERT_TRUE(controllerRope::down1) << "the character is at x " << fire.pos().x;
  // Letting go at once keeps the character from walking off the far side while the gate rises.
  letGo(ef::Key::Right);
  step(150);
  EXPECT_EQ(g.gatePos(), g.openPos());
  EXPECT_EQ(g.nutPos(), g.sunkNut());
}

}  // namespace
}  // namespace game::test

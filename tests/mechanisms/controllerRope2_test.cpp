#include <gtest/gtest.h>

#include <string>

#include "../gameplay/CharacterScene.hpp"
#include "RopeGateScene.hpp"
#include "mechanisms/controllerRope2.hpp"
#include "platform/ui/Slider.hpp"

namespace game::test {
namespace {

constexpr float home = 100;  // off every button

struct controllerRope2Test : RopeGateScene {
  float slider(const Rig<controllerRope2>& r) const { return r->timeSlider->value; }

  /// Presses the button with `who` until the gate stands open.
  void openWith(Rig<controllerRope2>& r, ef::SceneObject& who) {
    putAt(who, r.x);
    step(130);
    ASSERT_EQ(r.gatePos(), r.openPos());
  }
};

// Which tags press a gate with a state of its own.
struct TagCase {
  const char* tag;
  bool opens;
};
void PrintTo(const TagCase& c, std::ostream* os) { *os << '"' << c.tag << '"'; }

struct controllerRope2Tags : controllerRope2Test, ::testing::WithParamInterface<TagCase> {};

TEST_P(controllerRope2Tags, EitherCharacterOrABoxPressesTheButton) {
  Rig<controllerRope2> r = rig<controllerRope2>("gate", 0);
  ef::SceneObject& who = presser("who", GetParam().tag, r.x);
  step(60);
  EXPECT_EQ(r->isDown(), GetParam().opens);
  if (GetParam().opens) {
    EXPECT_GT(r.gatePos().y, Gate::gateRest + 1);
    EXPECT_EQ(r.nutPos(), r.sunkNut());
  } else {
    EXPECT_EQ(r.gatePos(), r.restPos());
    EXPECT_EQ(r.nutPos(), r.raisedNut());
  }
  putAt(who, home);
  step(120);
  EXPECT_FALSE(r->isDown());
  EXPECT_EQ(r.gatePos(), r.restPos());
  EXPECT_EQ(r.nutPos(), r.raisedNut());
}

INSTANTIATE_TEST_SUITE_P(Tags, controllerRope2Tags,
                         ::testing::Values(TagCase{"Player", true}, TagCase{"PlayerIce", true}, TagCase{"box", true},
                                           TagCase{"Untagged", false}, TagCase{"snow", false}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(controllerRope2Test, AnUntimedGateGoesBackAtOnceAndEachGateKeepsItsOwnState) {
  Rig<controllerRope2> a = rig<controllerRope2>("gateA", 0);
  Rig<controllerRope2> b = rig<controllerRope2>("gateB", 20);
  ef::SceneObject& box = presser("box", "box", home);
  putAt(box, a.x);
  EXPECT_NEAR(stepCheckingSpeed([&] { return a.gatePos(); }, 130), 2.0f, 1e-4f);
  EXPECT_EQ(a.gatePos(), a.openPos());
  EXPECT_EQ(b.gatePos(), b.restPos());
  EXPECT_EQ(b.nutPos(), b.raisedNut());
  EXPECT_FALSE(b->isDown());

  putAt(box, home);
  step(2);  // the box is seen leaving in the first step, the gate moves in that frame
  EXPECT_LT(a.gatePos().y, Gate::gateOpen);
  EXPECT_NEAR(stepCheckingSpeed([&] { return a.gatePos(); }, 120), 2.0f - 2 * Gate::step, 1e-4f);
  EXPECT_EQ(a.gatePos(), a.restPos());
  EXPECT_EQ(a.nutPos(), a.raisedNut());
}

TEST_F(controllerRope2Test, BothCharactersOnOneButtonThenOneLeavesKeepsItPressed) {
  Rig<controllerRope2> r = rig<controllerRope2>("gate", 0);
  ef::SceneObject& fire = presser("fire", "Player", r.x - 0.5f);
  presser("ice", "PlayerIce", r.x + 0.5f);
  step(30);
  putAt(fire, home);
  step(120);
  EXPECT_TRUE(r->isDown());
  EXPECT_EQ(r.gatePos(), r.openPos());
}

TEST_F(controllerRope2Test, ASleepingBoxKeepsTheButtonPressedWhenACharacterComesAndGoes) {
  // A box at rest falls asleep and is reported no more; its own flag holds.
  Rig<controllerRope2> r = rig<controllerRope2>("gate", 0);
  ef::SceneObject& box = presser("box", "box", r.x - 0.4f);
  box.getComponent<ef::Body>()->setCanSleep(true);
  ef::SceneObject& fire = presser("fire", "Player", home);
  step(150);
  ASSERT_FALSE(box.getComponent<ef::Body>()->isAwake());
  putAt(fire, r.x + 0.8f);  // clear of the box, which is not woken
  step(5);
  ASSERT_FALSE(box.getComponent<ef::Body>()->isAwake());
  putAt(fire, home);
  step(5);
  EXPECT_TRUE(r->isDown());
  EXPECT_EQ(r.gatePos(), r.openPos());
}

TEST_F(controllerRope2Test, ABoxRestingOnATimedButtonHoldsTheGateOpenAndTheTimerFull) {
  Rig<controllerRope2> r = timedRig("gate", 0, 3);
  ef::SceneObject& box = presser("box", "box", r.x + 0.3f);
  box.transform().setPosition({r.x + 0.3f, 2, 0});  // dropped onto the button
  step(500);
  EXPECT_EQ(r.gatePos(), r.openPos());
  EXPECT_EQ(r->timeLeft(), 3);
  EXPECT_EQ(r->timeSlider->maxValue, 3);
  EXPECT_EQ(slider(r), 3);
}

TEST_F(controllerRope2Test, ATimedGateHoldsWhileItsSliderRunsDownThenGoesBack) {
  Rig<controllerRope2> r = timedRig("gate", 0, 3);
  ef::SceneObject& ice = presser("ice", "PlayerIce", home);
  openWith(r, ice);
  EXPECT_EQ(r->timeSlider->maxValue, 3);
  EXPECT_EQ(slider(r), 3);

  putAt(ice, home);
  step();  // seen leaving: released, the first countdown step is started
  EXPECT_FALSE(r->isDown());
  EXPECT_EQ(slider(r), 3);                       // it runs in the next frame
  EXPECT_NEAR(r.nutPos().y, Gate::step, 1e-6f);  // the button rises at once
  int held = 0;
  for (int k = 1; r.gatePos() == r.openPos() && k < 400; ++k) {
    step();
    if (r.gatePos() == r.openPos()) {
      ++held;
      EXPECT_NEAR(slider(r), 3 - k * Gate::step, 1e-4f) << "frame " << k;
      EXPECT_EQ(slider(r), r->timeLeft());
    }
  }
  // 3 seconds of frames of 0.02 s, give or take the rounding of the last one.
  EXPECT_GE(held, 149);
  EXPECT_LE(held, 151);
  EXPECT_EQ(r.nutPos(), r.raisedNut());
  EXPECT_EQ(slider(r), 0);
  EXPECT_EQ(r->timeLeft(), 0);
  EXPECT_NEAR(r.gatePos().y, Gate::gateOpen - Gate::step, 1e-5f);

  // Run out: back at 1 unit per second, exactly onto the rest marker, and it stays.
  EXPECT_NEAR(stepCheckingSpeed([&] { return r.gatePos(); }, 110), 2.0f - Gate::step, 1e-4f);
  EXPECT_EQ(r.gatePos(), r.restPos());
  step(20);
  EXPECT_EQ(r.gatePos(), r.restPos());
  EXPECT_EQ(slider(r), 0);
}

TEST_F(controllerRope2Test, PressingAgainRefillsTheTimerAndSendsTheGateBackUp) {
  Rig<controllerRope2> r = timedRig("gate", 0, 1);
  ef::SceneObject& fire = presser("fire", "Player", home);
  openWith(r, fire);

  // With time left: the gate never moves, the timer is full again.
  putAt(fire, home);
  step(30);
  EXPECT_LT(slider(r), 0.6f);
  putAt(fire, r.x);
  step(5);
  EXPECT_EQ(r->timeLeft(), 1);
  EXPECT_EQ(slider(r), 1);
  EXPECT_EQ(r.gatePos(), r.openPos());

  // Run out and on the way back: it turns at once.
  putAt(fire, home);
  step(80);
  const float low = r.gatePos().y;
  ASSERT_LT(low, Gate::gateOpen - 0.2f);
  putAt(fire, r.x);
  step(3);
  EXPECT_GT(r.gatePos().y, low);
  step(2);
  EXPECT_EQ(r->timeLeft(), 1);
  EXPECT_EQ(slider(r), 1);
}

TEST_F(controllerRope2Test, ANeverPressedTimedGateGoesToItsRestFromTheSecondFrame) {
  Rig<controllerRope2> r = timedRig("gate", 0, 3, 0.7f);
  // The level holds the gate up, away from its rest marker.
  r.pos1->transform().setParent(nullptr, true);
  r.pos2->transform().setParent(nullptr, true);
  r.gate->transform().setPosition(r.openPos());
  step();
  EXPECT_EQ(r.gatePos(), r.openPos());
  EXPECT_FLOAT_EQ(slider(r), 0.7f);
  step();
  EXPECT_EQ(slider(r), 0);
  EXPECT_NEAR(r.gatePos().y, Gate::gateOpen - Gate::step, 1e-6f);
  step(110);
  EXPECT_EQ(r.gatePos(), r.restPos());
}

TEST_F(controllerRope2Test, TheTimerStopsWhileTheTimeScaleIsZero) {
  Rig<controllerRope2> r = timedRig("gate", 0, 3);
  ef::SceneObject& fire = presser("fire", "Player", home);
  openWith(r, fire);
  putAt(fire, home);
  step(50);
  const float left = r->timeLeft();
  const ef::Vec3 nut = r.nutPos();
  engine.time().setTimeScale(0);
  step(60);
  EXPECT_EQ(r->timeLeft(), left);
  EXPECT_EQ(slider(r), left);
  EXPECT_EQ(r.gatePos(), r.openPos());
  EXPECT_EQ(r.nutPos(), nut);
  // Steps started while stopped cost nothing when time runs again: one frame's worth per frame.
  engine.time().setTimeScale(1);
  step();
  EXPECT_NEAR(r->timeLeft(), left - Gate::step, 1e-5f);
  step();
  EXPECT_NEAR(r->timeLeft(), left - 2 * Gate::step, 1e-5f);
}

TEST_F(controllerRope2Test, AGateWhoseSwitchObjectIsGoneBehavesUntimed) {
  Rig<controllerRope2> r = timedRig("gate", 0, 3);
  ef::SceneObject& fire = presser("fire", "Player", home);
  openWith(r, fire);
  putAt(fire, home);
  step(20);
  ASSERT_EQ(r.gatePos(), r.openPos());
  engine.destroy(*r->deNut);
  step(2);
  EXPECT_LT(r.gatePos().y, Gate::gateOpen);
}

TEST_F(controllerRope2Test, ANegativeOpenTimeIsReportedAndCountsAsZero) {
  Errors errors;
  Rig<controllerRope2> r = timedRig("gate", 0, -2);
  ef::SceneObject& fire = presser("fire", "Player", home);
  step();
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("timeOpen"), std::string::npos);
  openWith(r, fire);
  EXPECT_EQ(r->timeLeft(), 0);
  putAt(fire, home);
  step(3);  // leaving, then the one step that finds the timer run out
  EXPECT_LT(r.gatePos().y, Gate::gateOpen);
  EXPECT_EQ(errors.lines.size(), 1u);
}

// The ice character itself, walking onto a timed button on the character test level's flat ground.
struct controllerRope2WithCharacters : CharacterScene {};

TEST_F(controllerRope2WithCharacters, TheIceCharacterWalkingOntoTheButtonLiftsTheGate) {
  InputManager::fire = false;
  Rig<controllerRope2> g = makeRig<controllerRope2>(engine, "gate", -4);
  g->deNut = engine.createObject("deNut").ref();
  g->timeOpen = 2;
  auto ice = spawnResting<IceController>({-8, 0});
  ASSERT_EQ(g.gatePos(), g.restPos());
  hold(ef::Key::Right);
  for (int i = 0; i < 300 && !g->isDown(); ++i) step();
  ASSERT_TRUE(g->isDown()) << "the character is at x " << ice.pos().x;
  letGo(ef::Key::Right);
  step(150);
  EXPECT_EQ(g.gatePos(), g.openPos());
  EXPECT_EQ(g->timeLeft(), 2);
}

}  // namespace
}  // namespace game::test

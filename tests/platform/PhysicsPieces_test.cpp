// Level pieces that a character pushes while it walks by writing its position
// every step (as the characters do): a box is pushed along, a lever on a hinge
// turns to its limit and stops the character, a handle on a slider slides to
// its end. Written positions pushed through such pieces when they were simply
// put in place; these tests hold the pieces to their job.

#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestScene.hpp"
#include "platform/core/Log.hpp"
#include "platform/physics/JointHinge.hpp"
#include "platform/physics/JointSlider.hpp"

namespace ef {
namespace {

using namespace ef::test;

class PhysicsPieces : public ::testing::Test {
 protected:
  void SetUp() override {
    makeBox(engine, "ground", {0, -0.5f}, {60, 1});
    walker = &makeCharacter(engine, "walker", {-3, 0.92f});
    walker->addComponent<Walker>().step = {0.05f, 0};  // 2.5 units per second
  }
  float walkerRight() const { return walker->transform().position().x + 0.4f; }
  Engine engine;
  SceneObject* walker = nullptr;
};

TEST_F(PhysicsPieces, APushedBoxMovesAhead) {
  SceneObject& box = makeBox(engine, "box", {0, 0.5f}, {1, 1}, &kDynamic);
  box.setTag("box");
  float worstOverlap = 0;
  for (int i = 0; i < 200; ++i) {
    steps(engine, 1);
    worstOverlap = std::max(worstOverlap, walkerRight() - (box.transform().position().x - 0.5f));
  }
  // Ten units walked, the first 2.1 to reach the box: it went most of the rest.
  EXPECT_GT(box.transform().position().x, 5.5f);
  EXPECT_LT(worstOverlap, 0.05f);  // never deep inside it
  EXPECT_NEAR(box.transform().rotation(), 0, 1);
}

TEST_F(PhysicsPieces, ALeverTurnsToItsLimitAndStopsTheWalker) {
  // A stick 2 high standing on its pivot above the ground, free between -30 and 30 degrees.
  SceneObject& lever = makeBox(engine, "lever", {0, 1.5f}, {0.2f, 2}, &kDynamic);
  JointHinge& hinge = lever.addComponent<JointHinge>();
  hinge.anchor = {0, -1};
  hinge.useLimits = true;
  hinge.lowerAngle = -30;
  hinge.upperAngle = 30;
  float lowest = 0;
  for (int i = 0; i < 200; ++i) {
    steps(engine, 1);
    lowest = std::min(lowest, hinge.angle());
  }
  ASSERT_TRUE(hinge.isConnected());
  EXPECT_GT(lowest, -32);         // within its limit (and the joint's give)
  EXPECT_LT(hinge.angle(), -28);  // tipped over to the far side
  EXPECT_NEAR(lever.transform().rotation(), hinge.angle(), 0.01f);
  EXPECT_LT(walkerRight(), 0.3f);                            // not through it: the stick leans over the walker's path
  EXPECT_NEAR(lever.transform().position().x, 0.5f, 0.05f);  // its centre swung out about the pivot
}

TEST_F(PhysicsPieces, AHandleSlidesToTheEndOfItsRail) {
  SceneObject& rail = engine.createObject("rail");
  rail.transform().setPosition({0, 0.5f, 0});
  SceneObject& handle = makeBox(engine, "handle", {0, 0}, {0.6f, 0.6f}, &kDynamic);
  handle.transform().setParent(&rail.transform(), false);
  JointSlider& slider = handle.addComponent<JointSlider>();
  slider.useLimits = true;
  slider.lowerTranslation = 0;
  slider.upperTranslation = 2;
  float furthest = 0;
  for (int i = 0; i < 200; ++i) {
    steps(engine, 1);
    furthest = std::max(furthest, slider.translation());
  }
  EXPECT_LT(furthest, 2.05f);
  EXPECT_NEAR(slider.translation(), 2, 0.05f);
  EXPECT_NEAR(handle.transform().localPosition().x, 2, 0.05f);  // what a mirror handle reads
  EXPECT_NEAR(handle.transform().position().y, 0.5f, 0.01f);    // it only slides
  EXPECT_LT(walkerRight(), 2 - 0.3f + 0.05f);                   // stopped by the handle at its end
}

TEST_F(PhysicsPieces, AJointWithoutABodySaysSo) {
  int errors = 0;
  const int id =
      Log::subscribe([&](const std::string&, const std::string&, LogType t) { errors += t == LogType::Error; });
  SceneObject& loose = engine.createObject("loose");
  loose.addComponent<JointHinge>();
  steps(engine, 3);
  Log::unsubscribe(id);
  EXPECT_EQ(errors, 1);  // once, not every step
  EXPECT_FALSE(loose.getComponent<JointHinge>()->isConnected());
}

}  // namespace
}  // namespace ef

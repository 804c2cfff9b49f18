// Ray casts: the first solid collider along the ray, whatever order the
// colliders were made in, passing through triggers, objects that ignore rays
// and the collider around the origin; nothing for a zero direction.

#include <gtest/gtest.h>

#include "PhysicsTestScene.hpp"

namespace ef {
namespace {

using namespace ef::test;

class PhysicsRayCast : public ::testing::Test {
 protected:
  Engine engine;
};

TEST_F(PhysicsRayCast, FirstSolidColliderSkippingTriggersAndIgnoredObjects) {
  // Made far to near, so that Box2D's own order is not the distance order.
  SceneObject& far = makeBox(engine, "far", {12, 0}, {1, 4});
  far.setTag("wall");
  makeBox(engine, "near", {8, 0}, {1, 4}).setLayer(Layers::IgnoreRaycast);
  makeBox(engine, "zone", {4, 0}, {1, 4}).getComponent<Collider>()->setTrigger(true);
  makeBox(engine, "origin", {0, 0}, {1, 1});  // contains the origin: not reported

  const auto hit = world(engine).rayCast({0, 0.25f}, {2, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &far);
  EXPECT_EQ(hit->collider, far.getComponent<Collider>());
  EXPECT_EQ(hit->tag, "wall");
  EXPECT_EQ(hit->point, Vec2(11.5f, 0.25f));
  EXPECT_EQ(hit->normal, Vec2(-1, 0));
  EXPECT_FLOAT_EQ(hit->distance, 11.5f);

  // The ignored object still collides; it is only invisible to rays.
  SceneObject& ball = makeBox(engine, "ball", {8, 3}, {0.5f, 0.5f}, &kDynamic);
  steps(engine, 30);
  EXPECT_NEAR(ball.transform().position().y, 2.25f, 0.02f);
}

TEST_F(PhysicsRayCast, NothingToHit) {
  makeBox(engine, "box", {5, 0}, {1, 1});
  EXPECT_FALSE(world(engine).rayCast({0, 0}, {0, 0}));     // a zero direction
  EXPECT_FALSE(world(engine).rayCast({0, 0}, {-1, 0}));    // away from it
  EXPECT_TRUE(world(engine).rayCast({-1e6f, 0}, {1, 0}));  // a long way off is still in reach
}

TEST_F(PhysicsRayCast, SeesShapesAsTheyAreNow) {
  SceneObject& ball = engine.createObject("ball");
  ball.transform().setPosition({0, 10, 0});
  ball.addComponent<Collider>().setCircle(2);
  auto hit = world(engine).rayCast({0, 0}, {0, 1});  // before any step
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 8, 1e-4f);
  ball.getComponent<Collider>()->setCircle(3);
  hit = world(engine).rayCast({0, 0}, {0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 7, 1e-4f);
  ball.getComponent<Collider>()->setEnabled(false);
  EXPECT_FALSE(world(engine).rayCast({0, 0}, {0, 1}));
}

}  // namespace
}  // namespace ef

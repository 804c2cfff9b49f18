// Bodies and their transforms: physics writes placements back, the game's
// writes (own, a parent's, re-parenting, detaching) move the bodies, riders
// follow moving platforms, and the kinematic switch, fixed rotation and
// sleeping do what they say.

#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestScene.hpp"

namespace ef {
namespace {

using namespace ef::test;

class PhysicsBodies : public ::testing::Test {
 protected:
  Engine engine;
};

TEST_F(PhysicsBodies, PhysicsWritesPlacementsBack) {
  SceneObject& box = makeBox(engine, "box", {0, 10}, {1, 1}, &kDynamic);
  SceneObject& label = engine.createObject("label", &box);  // a child without a body rides along
  label.transform().setLocalPosition({0, 1, 0});
  steps(engine, 25);  // half a second of free fall
  const float y = box.transform().position().y;
  EXPECT_NEAR(y, 10 - 0.5f * 9.81f * 0.25f, 0.05f);
  EXPECT_NEAR(box.getComponent<Body>()->velocity().y, -9.81f * 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(label.transform().position().y, y + 1);
}

TEST_F(PhysicsBodies, ALongWriteOrATurnPutsTheBodyThereAtOnce) {
  makeBox(engine, "ground", {0, -0.5f}, {100, 1});
  SceneObject& box = makeBox(engine, "box", {0, 0.5f}, {1, 1}, &kDynamic);
  steps(engine, 10);
  box.transform().setPosition({30, 0.5f, 0});
  steps(engine, 1);
  EXPECT_NEAR(box.transform().position().x, 30, 1e-4f);
  box.transform().setRotation(45);
  steps(engine, 1);
  EXPECT_NEAR(box.transform().rotation(), 45, 0.5f);  // then it starts to topple
}

TEST_F(PhysicsBodies, ShortWritesAreCoveredByTheSolver) {
  // In free space a body walked by writes lands exactly where it was written and
  // keeps no velocity from it; against a wall it stops instead of sinking in.
  engine.system<PhysicsWorld>()->gravity = {0, 0};
  SceneObject& free = makeCharacter(engine, "free", {0, 0});
  free.addComponent<Walker>().step = {0.05f, 0};
  SceneObject& blocked = makeCharacter(engine, "blocked", {0, 10});
  blocked.addComponent<Walker>().step = {0.05f, 0};
  makeBox(engine, "wall", {3, 10}, {1, 4});  // face at x = 2.5
  steps(engine, 100);
  EXPECT_NEAR(free.transform().position().x, 5, 1e-3f);
  EXPECT_NEAR(free.transform().position().y, 0, 1e-6f);
  EXPECT_NEAR(free.getComponent<Body>()->velocity().x, 0, 1e-4f);
  EXPECT_LE(blocked.transform().position().x, 2.5f - 0.4f + 0.01f);
  EXPECT_GT(blocked.transform().position().x, 2.5f - 0.4f - 0.06f);
}

TEST_F(PhysicsBodies, AStaticColliderFollowsItsObject) {
  SceneObject& gate = makeBox(engine, "gate", {0, 0}, {1, 1});
  SceneObject& holder = engine.createObject("holder");
  gate.transform().setParent(&holder.transform());
  holder.transform().setPosition({5, 0, 0});  // moving the parent moves the collider
  auto hit = world(engine).rayCast({5, 5}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &gate);
  EXPECT_NEAR(hit->point.y, 0.5f, 1e-5f);
  gate.transform().setParent(nullptr);  // detached: stays where it is
  holder.transform().setPosition({0, 0, 0});
  EXPECT_TRUE(world(engine).rayCast({5, 5}, {0, -1}));
  EXPECT_FALSE(world(engine).rayCast({0, 5}, {0, -1}));
}

TEST_F(PhysicsBodies, ColliderOnAChildBelongsToTheBody) {
  SceneObject& box = makeBox(engine, "box", {0, 5}, {1, 1}, &kDynamic);
  SceneObject& arm = engine.createObject("arm", &box);
  arm.transform().setLocalPosition({2, 0, 0});
  arm.addComponent<Collider>().setBox({1, 1});
  steps(engine, 1);
  EXPECT_EQ(arm.getComponent<Collider>()->body(), box.getComponent<Body>());
  EXPECT_NEAR(box.getComponent<Body>()->mass(), 2, 1e-4f);
  steps(engine, 10);
  const float y = box.transform().position().y;
  auto hit = world(engine).rayCast({2, 10}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &arm);
  EXPECT_NEAR(hit->point.y, y + 0.5f, 1e-3f);
  // Moving the child relative to its body moves the shape.
  arm.transform().setLocalPosition({4, 0, 0});
  EXPECT_FALSE(world(engine).rayCast({2, 10}, {0, -1}));
  EXPECT_TRUE(world(engine).rayCast({4, 10}, {0, -1}));
}

TEST_F(PhysicsBodies, ScaleSizesTheShape) {
  SceneObject& slab = makeBox(engine, "slab", {0, 0}, {1, 1});
  slab.transform().setLocalScale({3, 1});
  auto hit = world(engine).rayCast({-5, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.x, -1.5f, 1e-5f);
  slab.transform().setLocalScale({-1, 1});  // a flipped object keeps its size
  hit = world(engine).rayCast({-5, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.x, -0.5f, 1e-5f);
}

TEST_F(PhysicsBodies, ARiderFollowsTheMovingObjectItIsAChildOf) {
  // A kinematic platform that the game moves by writing its position every frame.
  struct Mover : Component {
    void update() override { transform().setPosition(transform().position() + Vec3(1.0f / 60, 0, 0)); }
  };
  SceneObject& platform = makeBox(engine, "platform", {0, 0}, {6, 1}, &kKinematic);
  SceneObject& rider = makeCharacter(engine, "rider", {0, 1.6f});
  auto& log = rider.addComponent<EventLog>();
  steps(engine, 30);
  ASSERT_EQ(log.count("begin", "platform"), 1);
  const float standing = rider.transform().position().y;
  platform.addComponent<Mover>();
  rider.transform().setParent(&platform.transform());
  const float startX = rider.transform().position().x;
  const float platformStart = platform.transform().position().x;
  for (int i = 0; i < 120; ++i) engine.frame(1.0 / 60);
  const float moved = platform.transform().position().x - platformStart;
  EXPECT_NEAR(moved, 2, 0.05f);
  EXPECT_NEAR(rider.transform().position().x - startX, moved, 0.02f);
  EXPECT_NEAR(rider.transform().position().y, standing, 0.01f);
  EXPECT_EQ(log.count("end", "platform"), 0);  // it stood on it all the way

  rider.transform().setParent(nullptr);  // detached: the platform leaves it behind
  const float leftAt = rider.transform().position().x;
  for (int i = 0; i < 60; ++i) engine.frame(1.0 / 60);
  EXPECT_NEAR(rider.transform().position().x, leftAt, 0.02f);
}

TEST_F(PhysicsBodies, PhysicsMotionOfAParentDoesNotCarryABodyBelowIt) {
  engine.system<PhysicsWorld>()->gravity = {0, 0};
  SceneObject& carrier = makeBox(engine, "carrier", {0, 0}, {1, 1}, &kKinematic);
  SceneObject& child = makeBox(engine, "child", {0, 3}, {1, 1}, &kDynamic);
  child.transform().setParent(&carrier.transform());
  steps(engine, 1);
  carrier.getComponent<Body>()->setVelocity({2, 0});
  steps(engine, 50);
  EXPECT_NEAR(carrier.transform().position().x, 2, 1e-3f);
  EXPECT_NEAR(child.transform().position().x, 0, 1e-4f);
  EXPECT_NEAR(child.transform().position().y, 3, 1e-4f);
}

TEST_F(PhysicsBodies, KinematicSwitch) {
  makeBox(engine, "ground", {0, -0.5f}, {20, 1});
  SceneObject& ch = makeCharacter(engine, "ch", {0, 0.93f});
  auto& log = ch.addComponent<EventLog>();
  Body& rb = *ch.getComponent<Body>();
  steps(engine, 10);
  ASSERT_EQ(log.count("begin", "ground"), 1);
  // As a dead character does: drift up slowly, touching nothing.
  rb.setVelocity({0, 0.1f});
  rb.setKinematic(true);
  EXPECT_TRUE(rb.isKinematic());
  EXPECT_EQ(log.count("end", "ground"), 1);  // told at once
  const float y0 = ch.transform().position().y;
  steps(engine, 50);
  EXPECT_NEAR(ch.transform().position().y - y0, 0.1f, 1e-4f);
  EXPECT_EQ(log.count("begin", "ground"), 1);
  rb.setVelocity({0, 0});
  rb.setKinematic(false);
  steps(engine, 30);
  EXPECT_EQ(log.count("begin", "ground"), 2);
  EXPECT_NEAR(ch.transform().position().y, 0.9f, 0.02f);
}

TEST_F(PhysicsBodies, ANewTypeTakesEffectAtOnceBothWays) {
  engine.scenes().addScene("s", [](Engine& e) {
    makeBox(e, "o", {0, 5}, {1, 1}, &kStatic);  // static when it enters the world
    return true;
  });
  engine.start("s");
  SceneObject& o = *engine.find("o");
  Body& body = *o.getComponent<Body>();
  steps(engine, 5);
  // Made dynamic, it falls, and its object with it.
  body.setType(Body::Type::Dynamic);
  steps(engine, 25);
  EXPECT_NEAR(o.transform().position().y, 5 - 0.5f * 9.81f * 0.25f, 0.05f);
  body.setType(Body::Type::Static);
  const float y = o.transform().position().y;
  steps(engine, 20);
  EXPECT_FLOAT_EQ(o.transform().position().y, y);
}

// Moves another object far away when its own object lands.
class MoverOnLanding : public Component {
 public:
  SceneObject* other = nullptr;
  Vec3 to{};
  void onContactBegin(const Collision&) override { other->transform().setPosition(to); }
};

TEST_F(PhysicsBodies, MovesMadeInEventHandlersAndBetweenStepsAreTakenIn) {
  // A move written in a contact handler (after the step's write-back), and the
  // moves of a child object, of a parent object and of a static collider written
  // between steps, each reach the physics world at the next step.
  makeBox(engine, "ground", {0, -0.5f}, {10, 1});
  makeBox(engine, "zone", {40, 0}, {4, 4}).getComponent<Collider>()->trigger = true;
  SceneObject& marker = makeBox(engine, "marker", {-40, 0}, {1, 1}, &kDynamic);
  marker.getComponent<Body>()->setGravityScale(0);
  marker.getComponent<Body>()->setCanSleep(false);
  auto& heard = marker.addComponent<EventLog>();
  SceneObject& box = makeBox(engine, "box", {0, 2}, {1, 1}, &kDynamic);
  auto& mover = box.addComponent<MoverOnLanding>();
  mover.other = &marker;
  mover.to = {40, 0, 0};
  steps(engine, 60);
  EXPECT_EQ(heard.count("enter", "zone"), 1);

  // A collider below a plain object, moved by moving the object above it.
  SceneObject& holder = engine.createObject("holder");
  holder.transform().setPosition({-60, 0, 0});
  SceneObject& post = makeBox(engine, "post", {-60, 0}, {1, 1});
  post.transform().setParent(&holder.transform());
  steps(engine, 2);
  holder.transform().setPosition({40, 0, 0});
  steps(engine, 2);
  EXPECT_EQ(heard.count("begin", "post"), 1);
}

TEST_F(PhysicsBodies, FixedRotationKeepsABodyUpright) {
  makeBox(engine, "ground", {0, -0.5f}, {20, 1});
  SceneObject& free = makeBox(engine, "free", {0, 3}, {1, 1}, &kDynamic);
  SceneObject& fixed = makeBox(engine, "fixed", {5, 3}, {1, 1}, &kDynamic);
  fixed.getComponent<Body>()->setFixedRotation(true);
  // Each lands on the corner of a small step below it.
  makeBox(engine, "step1", {-0.9f, 0.25f}, {1, 0.5f});
  makeBox(engine, "step2", {4.1f, 0.25f}, {1, 0.5f});
  steps(engine, 100);
  EXPECT_GT(std::abs(free.transform().rotation()), 5);
  EXPECT_EQ(fixed.transform().rotation(), 0);
}

TEST_F(PhysicsBodies, BodiesThatMayNotSleepStayAwake) {
  makeBox(engine, "ground", {0, -0.5f}, {20, 1});
  SceneObject& sleepy = makeBox(engine, "sleepy", {0, 0.5f}, {1, 1}, &kDynamic);
  SceneObject& awake = makeBox(engine, "awake", {3, 0.5f}, {1, 1}, &kDynamic);
  awake.getComponent<Body>()->setCanSleep(false);
  steps(engine, 100);
  EXPECT_FALSE(sleepy.getComponent<Body>()->isAwake());
  EXPECT_TRUE(awake.getComponent<Body>()->isAwake());
}

TEST_F(PhysicsBodies, VelocitySetBeforeTheBodyExistsIsKept) {
  engine.system<PhysicsWorld>()->gravity = {0, 0};
  engine.scenes().addScene("s", [](Engine& e) {
    SceneObject& o = makeBox(e, "o", {0, 0}, {1, 1}, &kDynamic);
    o.getComponent<Body>()->setVelocity({3, 0});
    return true;
  });
  engine.start("s");
  steps(engine, 50);
  EXPECT_NEAR(engine.find("o")->transform().position().x, 3, 1e-3f);
  EXPECT_NEAR(engine.find("o")->getComponent<Body>()->velocity().x, 3, 1e-5f);
}

TEST_F(PhysicsBodies, TheOthersKeepMovingWhenABodyGoes) {
  // Three bodies fall side by side; the first goes, the second is switched off
  // and on. Each one left is still written back, and only it.
  SceneObject* boxes[3];
  for (int i = 0; i < 3; ++i) boxes[i] = &makeBox(engine, "box" + std::to_string(i), {3.0f * i, 10}, {1, 1}, &kDynamic);
  steps(engine, 5);
  engine.destroy(*boxes[0]);
  Body& second = *boxes[1]->getComponent<Body>();
  second.setEnabled(false);
  second.setEnabled(true);
  const float before[3] = {0, boxes[1]->transform().position().y, boxes[2]->transform().position().y};
  steps(engine, 10);
  for (int i = 1; i < 3; ++i) {
    EXPECT_LT(boxes[i]->transform().position().y, before[i] - 0.1f) << i;
    EXPECT_FLOAT_EQ(boxes[i]->transform().position().x, 3.0f * i) << i;
  }
  EXPECT_LT(boxes[2]->getComponent<Body>()->velocity().y, -1.0f);
}

}  // namespace
}  // namespace ef

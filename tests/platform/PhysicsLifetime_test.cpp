// Colliders, bodies and objects that go away or are switched off while they
// touch: their contacts and triggers end once, at once, without a crash, also
// when that happens inside an event handler; switched on again, they begin anew.
// An object that is being destroyed hears nothing more.

#include <gtest/gtest.h>

#include "PhysicsTestScene.hpp"

namespace ef {
namespace {

using namespace ef::test;

class PhysicsLifetime : public ::testing::Test {
 protected:
  void SetUp() override {
    makeBox(engine, "ground", {0, -0.5f}, {20, 1});
    ground = &engine.find("ground")->addComponent<EventLog>();
    box = &makeBox(engine, "box", {0, 0.5f}, {1, 1}, &kDynamic);
    box->getComponent<Body>()->setCanSleep(false);
    boxLog = &box->addComponent<EventLog>();
    SceneObject& zone = makeBox(engine, "zone", {0, 1}, {3, 3});
    zone.getComponent<Collider>()->setTrigger(true);
    zoneLog = &zone.addComponent<EventLog>();
    steps(engine, 5);
    ASSERT_EQ(ground->count("begin", "box"), 1);
    ASSERT_EQ(zoneLog->count("enter", "box"), 1);
  }
  Engine engine;
  EventLog* ground = nullptr;
  EventLog* zoneLog = nullptr;
  EventLog* boxLog = nullptr;
  SceneObject* box = nullptr;
};

TEST_F(PhysicsLifetime, DestroyingAnObjectEndsItsContacts) {
  engine.destroy(*box);
  steps(engine, 1);  // destroyed at the end of the frame
  EXPECT_EQ(ground->story("box"), (std::vector<std::string>{"begin", "stay", "end"}));
  EXPECT_EQ(zoneLog->story("box"), (std::vector<std::string>{"enter", "inside", "exit"}));
  EXPECT_EQ(world(engine).touchingPairs(), 0u);
  steps(engine, 3);
  EXPECT_EQ(ground->count("end"), 1);
}

TEST_F(PhysicsLifetime, SwitchingAColliderOffAndOn) {
  Collider& col = *box->getComponent<Collider>();
  col.setEnabled(false);
  EXPECT_EQ(ground->count("end", "box"), 1);  // told at once
  EXPECT_EQ(boxLog->count("end", "ground"), 1);
  EXPECT_EQ(zoneLog->count("exit", "box"), 1);
  steps(engine, 3);  // it falls through the ground meanwhile
  col.setEnabled(true);
  box->transform().setPosition({0, 0.5f, 0});
  box->getComponent<Body>()->setVelocity({0, 0});
  steps(engine, 2);
  EXPECT_EQ(ground->count("begin", "box"), 2);
  EXPECT_EQ(zoneLog->count("enter", "box"), 2);
}

TEST_F(PhysicsLifetime, HidingAnObjectEndsItsContactsForTheOthers) {
  box->setActive(false);
  EXPECT_EQ(ground->count("end", "box"), 1);
  EXPECT_EQ(boxLog->count("end"), 0);  // a hidden object hears nothing
  steps(engine, 3);
  EXPECT_EQ(ground->count("stay", "box"), 4);  // from the steps before
}

TEST_F(PhysicsLifetime, SwitchingTheBodyOffMakesItsCollidersStatic) {
  box->getComponent<Body>()->setEnabled(false);
  EXPECT_EQ(ground->count("end", "box"), 1);
  const float y = box->transform().position().y;
  steps(engine, 20);
  EXPECT_EQ(box->getComponent<Collider>()->body(), nullptr);
  EXPECT_FLOAT_EQ(box->transform().position().y, y);  // it stays where it was
  EXPECT_TRUE(world(engine).rayCast({0, 5}, {0, -1}));
}

TEST_F(PhysicsLifetime, DestroyingFromInsideHandlers) {
  // The box, at its next stay, destroys the ground and switches its own collider off.
  struct Wrecker : Component {
    bool done = false;
    void onContactStay(const Collision& c) override {
      if (done) return;
      done = true;
      engine().destroy(*c.other);
      c.collider->setEnabled(false);
    }
  };
  // The ground goes at the end of the frame: read what it heard while it is still there.
  struct Witness : Component {
    EventLog* log = nullptr;
    int endsHeard = -1;
    void lateUpdate() override {
      if (log) endsHeard = log->count("end", "box");
    }
  };
  box->addComponent<Wrecker>();
  Witness& witness = engine.createObject("witness").addComponent<Witness>();
  witness.log = ground;
  steps(engine, 1);
  ground = witness.log = nullptr;  // destroyed with its object
  EXPECT_EQ(boxLog->count("end", "ground"), 1);
  EXPECT_EQ(witness.endsHeard, 0);  // an object on its way out hears nothing more
  EXPECT_EQ(zoneLog->count("exit", "box"), 1);
  EXPECT_EQ(engine.find("ground"), nullptr);
  steps(engine, 5);
  EXPECT_EQ(world(engine).touchingPairs(), 0u);
  EXPECT_LT(box->getComponent<Body>()->velocity().y, -0.5f);  // falling: a body without colliders still has a mass
}

TEST_F(PhysicsLifetime, ResizingACapsuleKeepsItsContacts) {
  SceneObject& chain = engine.createObject("chain");
  chain.transform().setPosition({5, 1.0f, 0});
  chain.addComponent<Body>().setFixedRotation(true);
  Collider& col = chain.addComponent<Collider>();
  col.setCapsule({0.5f, 2});
  auto& log = chain.addComponent<EventLog>();
  steps(engine, 20);
  ASSERT_EQ(log.count("begin", "ground"), 1);
  for (int i = 0; i < 100; ++i) {
    col.setCapsule({0.5f, col.size.y + 0.01f});
    steps(engine, 1);
  }
  EXPECT_EQ(log.count("begin", "ground"), 1);
  EXPECT_EQ(log.count("end", "ground"), 0);
  const auto top = world(engine).rayCast({5, 10}, {0, -1});
  ASSERT_TRUE(top);
  EXPECT_NEAR(top->point.y, 3.0f, 0.03f);  // it grew to 3 units, standing on the ground
}

TEST_F(PhysicsLifetime, CopiesSimulateOnTheirOwnAndASceneLoadClearsTheWorld) {
  SceneObject& twin = engine.copy(*box);
  twin.transform().setPosition({5, 3, 0});
  steps(engine, 60);
  EXPECT_NEAR(twin.transform().position().y, 0.5f, 0.03f);  // fell and landed
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
  EXPECT_EQ(ground->count("begin", "box"), 2);  // the copy is called "box" too

  engine.scenes().addScene("empty", [](Engine&) { return true; });
  engine.scenes().load("empty");
  steps(engine, 2);
  EXPECT_EQ(world(engine).touchingPairs(), 0u);
  EXPECT_FALSE(world(engine).rayCast({0, 5}, {0, -1}));
}

}  // namespace
}  // namespace ef

// Contact events: how many points a character-sized box touches ground, walls,
// slopes and boxes with, and which way the normals point as seen from each
// side, whichever body Box2D takes as its first; and when begins, stays and
// ends arrive over the steps.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "PhysicsTestScene.hpp"

namespace ef {
namespace {

using namespace ef::test;

enum class Surface { Flat, Wall, Slope, Box };

struct TableRow {
  Surface surface;
  bool characterFirst;  // which body is made first decides which one Box2D calls A
};

std::string rowName(const ::testing::TestParamInfo<TableRow>& info) {
  const char* names[] = {"Flat", "Wall", "Slope", "Box"};
  return std::string(names[int(info.param.surface)]) + (info.param.characterFirst ? "CharacterFirst" : "GroundFirst");
}

class ContactTable : public ::testing::TestWithParam<TableRow> {
 protected:
  Engine engine;
};

// The ground piece the character is put on or against, named "other".
void makeSurface(Engine& e, Surface s) {
  switch (s) {
    case Surface::Flat: makeBox(e, "other", {0, -0.5f}, {20, 1}); break;
    case Surface::Wall:
      makeBox(e, "floor", {0, -0.5f}, {20, 1});
      makeBox(e, "other", {1.0f, 5}, {1, 10});  // its face at x = 0.5
      break;
    case Surface::Slope: {
      // Rising to the right at 25 degrees.
      const float t = std::tan(25 * std::numbers::pi_v<float> / 180);
      e.createObject("other").addComponent<Collider>().setPolygon({{-10, -10 * t}, {10, 10 * t}, {10, -10 * t}});
      break;
    }
    case Surface::Box:
      makeBox(e, "floor", {0, -0.5f}, {20, 1});
      makeBox(e, "other", {0, 0.5f}, {1, 1}, &kDynamic);
      break;
  }
}

TEST_P(ContactTable, PointsAndNormalsFromBothSides) {
  const TableRow row = GetParam();
  const Vec2 start = row.surface == Surface::Box ? Vec2{0, 1.92f} : Vec2{0, 0.93f};
  SceneObject* ch = nullptr;
  if (row.characterFirst) ch = &makeCharacter(engine, "ch", start);
  makeSurface(engine, row.surface);
  if (!row.characterFirst) ch = &makeCharacter(engine, "ch", start);
  auto& mine = ch->addComponent<EventLog>();
  auto& theirs = engine.find("other")->addComponent<EventLog>();
  if (row.surface == Surface::Wall) ch->addComponent<Walker>().step = {0.05f, 0};  // walks into the wall
  steps(engine, 40);

  const Heard* seen = mine.last("stay", "other");
  const Heard* seenBack = theirs.last("stay", "ch");
  ASSERT_NE(seen, nullptr);
  ASSERT_NE(seenBack, nullptr);
  ASSERT_EQ(seen->points.size(), seenBack->points.size());
  for (std::size_t i = 0; i < seen->points.size(); ++i) {
    EXPECT_EQ(seen->points[i].point, seenBack->points[i].point);  // the same points, in the same order
    EXPECT_EQ(seen->points[i].normal, -seenBack->points[i].normal);
  }
  const auto& p = seen->points;
  switch (row.surface) {
    case Surface::Flat:
      ASSERT_EQ(p.size(), 2u);
      EXPECT_EQ(p[0].point.y, p[1].point.y);
      EXPECT_EQ(p[0].normal, Vec2(0, 1));  // from the ground up to the character
      EXPECT_LT(p[0].point.y, ch->transform().position().y);
      break;
    case Surface::Wall:
      ASSERT_EQ(p.size(), 2u);
      EXPECT_NE(p[0].point.y, p[1].point.y);
      EXPECT_EQ(p[0].normal, Vec2(-1, 0));  // from the wall on the right towards the character
      EXPECT_EQ(std::abs(p[0].normal.x), 1.0f);
      break;
    case Surface::Slope: {
      ASSERT_EQ(p.size(), 1u);
      const float a = 25 * std::numbers::pi_v<float> / 180;
      EXPECT_NEAR(p[0].normal.x, -std::sin(a), 1e-5f);
      EXPECT_NEAR(p[0].normal.y, std::cos(a), 1e-5f);
      EXPECT_NE(std::abs(p[0].normal.x), 1.0f);
      break;
    }
    case Surface::Box:
      ASSERT_EQ(p.size(), 2u);
      EXPECT_NEAR(p[0].normal.x, 0, 1e-3f);
      EXPECT_NEAR(p[0].normal.y, 1, 1e-3f);
      break;
  }
  EXPECT_EQ(mine.count("begin", "other"), 1);
  EXPECT_EQ(mine.count("end", "other"), 0);
}

INSTANTIATE_TEST_SUITE_P(Physics, ContactTable,
                         ::testing::Values(TableRow{Surface::Flat, true}, TableRow{Surface::Flat, false},
                                           TableRow{Surface::Wall, true}, TableRow{Surface::Wall, false},
                                           TableRow{Surface::Slope, true}, TableRow{Surface::Slope, false},
                                           TableRow{Surface::Box, true}, TableRow{Surface::Box, false}),
                         rowName);

class PhysicsContacts : public ::testing::Test {
 protected:
  Engine engine;
};

TEST_F(PhysicsContacts, BeginStayEndOverTheSteps) {
  makeBox(engine, "ground", {0, -0.5f}, {20, 1}).addComponent<EventLog>();
  SceneObject& box = makeBox(engine, "box", {0, 1.5f}, {1, 1}, &kDynamic);
  box.getComponent<Body>()->setCanSleep(false);
  auto& log = box.addComponent<EventLog>();
  auto& ground = *engine.find("ground")->getComponent<EventLog>();
  steps(engine, 60);
  ASSERT_EQ(log.count("begin"), 1);
  const std::uint64_t began = log.last("begin", "ground")->step;
  EXPECT_GT(began, 5u);  // it fell first: no begin before touching
  // Exactly one stay in every step after the begin, none in the step of the begin.
  for (const Heard& h : log.heard) {
    if (h.kind == "stay") {
      EXPECT_GT(h.step, began);
    }
  }
  EXPECT_EQ(log.count("stay"), int(world(engine).stepCount() - began));
  EXPECT_EQ(ground.story("box"), (std::vector<std::string>{"begin", "stay"}));

  box.transform().setPosition({0, 10, 0});  // far: put there at once
  steps(engine, 1);
  EXPECT_EQ(log.story("ground"), (std::vector<std::string>{"begin", "stay", "end"}));
  EXPECT_EQ(ground.story("box"), (std::vector<std::string>{"begin", "stay", "end"}));
  EXPECT_TRUE(log.last("end", "ground")->points.empty());
  const int stays = log.count("stay");
  steps(engine, 5);
  EXPECT_EQ(log.count("stay"), stays);
  EXPECT_EQ(world(engine).touchingPairs(), 0u);
}

// Hears begins and ends only; the stays of its pairs are told to the other side alone.
class BeginsAndEnds : public Component {
 public:
  int begins = 0, ends = 0;
  void onContactBegin(const Collision&) override { ++begins; }
  void onContactEnd(const Collision&) override { ++ends; }
};

// A stay is made for the side that listens to stays, with its points, even
// when the other side hears no stays, and also for a listener of a class that
// inherits its stay hook.
class InheritedStays : public EventLog {};

TEST_F(PhysicsContacts, StaysReachTheSideThatListensForThem) {
  auto& ground = makeBox(engine, "ground", {0, -0.5f}, {20, 1}).addComponent<BeginsAndEnds>();
  SceneObject& box = makeBox(engine, "box", {0, 0.5f}, {1, 1}, &kDynamic);
  box.getComponent<Body>()->setCanSleep(false);
  auto& log = box.addComponent<InheritedStays>();
  steps(engine, 10);
  EXPECT_EQ(ground.begins, 1);
  EXPECT_EQ(log.count("begin", "ground"), 1);
  EXPECT_GE(log.count("stay", "ground"), 8);
  ASSERT_NE(log.last("stay", "ground"), nullptr);
  EXPECT_EQ(log.last("stay", "ground")->points.size(), 2u);
  box.transform().setPosition({0, 10, 0});
  steps(engine, 1);
  EXPECT_EQ(ground.ends, 1);
  EXPECT_EQ(log.count("end", "ground"), 1);
}

TEST_F(PhysicsContacts, AListenerAddedToATouchingPairHearsItsStaysAtTheNextStep) {
  SceneObject& ground = makeBox(engine, "ground", {0, -0.5f}, {20, 1});
  SceneObject& box = makeBox(engine, "box", {0, 0.5f}, {1, 1}, &kDynamic);
  box.getComponent<Body>()->setCanSleep(false);
  steps(engine, 10);  // touching, and nobody hears its stays
  auto& log = ground.addComponent<EventLog>();
  steps(engine, 2);
  EXPECT_EQ(log.count("stay", "box"), 2);
  EXPECT_EQ(log.count("begin"), 0);  // it began before the listener came
}

TEST_F(PhysicsContacts, APairAtRestAsleepHasNoStaysUntilWoken) {
  makeBox(engine, "ground", {0, -0.5f}, {20, 1});
  SceneObject& box = makeBox(engine, "box", {0, 0.5f}, {1, 1}, &kDynamic);
  auto& log = box.addComponent<EventLog>();
  steps(engine, 60);
  Body& body = *box.getComponent<Body>();
  ASSERT_FALSE(body.isAwake());
  const int stays = log.count("stay");
  steps(engine, 10);
  EXPECT_EQ(log.count("stay"), stays);
  body.wakeUp();
  steps(engine, 3);
  EXPECT_EQ(log.count("stay"), stays + 3);
  EXPECT_EQ(log.count("begin"), 1);
  EXPECT_EQ(log.count("end"), 0);
}

TEST_F(PhysicsContacts, PiecesOfOneObjectMakeOnePair) {
  // A capsule (three pieces) walking into a wall, and an object of two box colliders on the floor.
  makeBox(engine, "floor", {0, -0.5f}, {40, 1});
  makeBox(engine, "wall", {1.0f, 5}, {1, 10});
  SceneObject& cap = engine.createObject("capsule");
  cap.transform().setPosition({-1.0f, 0.92f, 0});
  Body& cb = cap.addComponent<Body>();
  cb.setFixedRotation(true);
  cb.setCanSleep(false);
  cap.addComponent<Collider>().setCapsule({0.8f, 1.8f});
  cap.addComponent<Walker>().step = {0.05f, 0};
  auto& capLog = cap.addComponent<EventLog>();

  SceneObject& twin = makeBox(engine, "twin", {-5, 2}, {1, 1}, &kDynamic);
  twin.addComponent<Collider>().setBox({1, 1}, {1, 0});
  auto& twinLog = twin.addComponent<EventLog>();
  steps(engine, 60);

  EXPECT_EQ(capLog.story("floor"), (std::vector<std::string>{"begin", "stay"}));
  EXPECT_EQ(capLog.story("wall"), (std::vector<std::string>{"begin", "stay"}));
  EXPECT_EQ(capLog.last("stay", "floor")->points.size(), 1u);  // the round end
  EXPECT_EQ(capLog.last("stay", "wall")->points.size(), 2u);   // the straight side
  EXPECT_EQ(capLog.last("stay", "wall")->points[0].normal, Vec2(-1, 0));
  EXPECT_EQ(twinLog.story("floor"), (std::vector<std::string>{"begin", "stay"}));

  twin.transform().setPosition({-5, 20, 0});
  cap.getComponent<Walker>()->step = {-0.3f, 0};
  steps(engine, 5);
  EXPECT_EQ(twinLog.count("end", "floor"), 1);
  EXPECT_EQ(capLog.count("end", "wall"), 1);
  EXPECT_EQ(capLog.count("begin", "wall"), 1);
}

TEST_F(PhysicsContacts, TriggersEnterStayAndExit) {
  makeBox(engine, "floor", {0, -0.5f}, {40, 1});
  SceneObject& zone = makeBox(engine, "zone", {0, 1}, {2, 2});
  zone.getComponent<Collider>()->setTrigger(true);
  auto& zoneLog = zone.addComponent<EventLog>();
  SceneObject& ch = makeCharacter(engine, "ch", {-3, 0.93f});
  auto& chLog = ch.addComponent<EventLog>();
  ch.addComponent<Walker>().step = {0.05f, 0};
  steps(engine, 140);  // walks 7 units: in and out again

  EXPECT_EQ(chLog.story("zone"), (std::vector<std::string>{"enter", "inside", "exit"}));
  EXPECT_EQ(zoneLog.story("ch"), (std::vector<std::string>{"enter", "inside", "exit"}));
  EXPECT_GT(zoneLog.count("inside", "ch"), 40);
  EXPECT_EQ(zoneLog.count("begin") + zoneLog.count("stay") + zoneLog.count("end"), 0);  // triggers make no contacts
  EXPECT_EQ(chLog.story("floor"), (std::vector<std::string>{"begin", "stay"}));         // the floor contact goes on
  const Vec3 p = ch.transform().position();
  EXPECT_NEAR(p.x, -3 + 140 * 0.05f, 1e-3f);  // a trigger stops nothing
}

TEST_F(PhysicsContacts, ASleepingBodyMovedIntoATriggerEntersIt) {
  makeBox(engine, "floor", {0, -0.5f}, {40, 1});
  SceneObject& zone = makeBox(engine, "zone", {5, 1}, {2, 2});
  zone.getComponent<Collider>()->setTrigger(true);
  auto& zoneLog = zone.addComponent<EventLog>();
  SceneObject& box = makeBox(engine, "box", {0, 0.5f}, {1, 1}, &kDynamic);
  steps(engine, 120);
  ASSERT_FALSE(box.getComponent<Body>()->isAwake());
  box.transform().setPosition({5, 0.5f, 0});
  steps(engine, 2);
  EXPECT_EQ(zoneLog.count("enter", "box"), 1);
}

}  // namespace
}  // namespace ef

// Static boxes and polygons that abut are one surface: a body slides and walks
// over their joints without meeting a wall, contacts and ray casts still name
// the piece that was touched, and the outline follows pieces that are switched
// off, moved, settled again or destroyed.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PhysicsTestScene.hpp"
#include "platform/core/SceneObject.hpp"

namespace ef::test {
namespace {

/// Every contact point the object is told about, with the other object's name.
class PointLog : public Component {
 public:
  struct Seen {
    std::string other;
    ContactPoint point;
    std::size_t count;  // points in that contact
  };
  std::vector<Seen> seen;
  void onContactBegin(const Collision& c) override { note(c); }
  void onContactStay(const Collision& c) override { note(c); }

 private:
  void note(const Collision& c) {
    for (const ContactPoint& p : c.points) seen.push_back({c.other ? c.other->name() : "", p, c.points.size()});
  }
};

class PhysicsWelding : public ::testing::Test {
 protected:
  Engine engine;

  // A floor of three pieces in a row, tops at y = 0: floorA [-6, 0], pool [0, 2] tagged "watter", floorB [2, 8];
  // bedrock under all of them, and a wall standing on floorB at its right end.
  void buildRow() {
    makeBox(engine, "floorA", {-3, -0.5f}, {6, 1});
    makeBox(engine, "pool", {1, -0.5f}, {2, 1}).setTag("watter");
    makeBox(engine, "floorB", {5, -0.5f}, {6, 1});
    makeBox(engine, "bedrock", {1, -2}, {14, 2});
    makeBox(engine, "wall", {7.5f, 2}, {1, 4});
  }
};

TEST_F(PhysicsWelding, ASlidingBodyNeverMeetsTheJoints) {
  // A box pressed down hard and sliding without friction crosses the joints at x = 0 and 2.
  struct Case {
    float speed;  // world units per second
    float gravity;
  };
  const Case cases[] = {{1, 10}, {3, 10}, {6, 40}, {12, 40}, {25, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speed) + ", gravity " + std::to_string(c.gravity));
    Engine e;
    e.system<PhysicsWorld>()->gravity = {0, -c.gravity};
    makeBox(e, "floorA", {-3, -0.5f}, {6, 1});
    makeBox(e, "pool", {1, -0.5f}, {2, 1});
    makeBox(e, "floorB", {5, -0.5f}, {6, 1});
    SceneObject& slider = makeCharacter(e, "slider", {-4, 0.9f});
    slider.getComponent<Collider>()->friction = 0;
    slider.getComponent<Collider>()->refresh();
    auto& log = slider.addComponent<PointLog>();
    steps(e, 10);
    Body& body = *slider.getComponent<Body>();
    body.setVelocity({c.speed, 0});
    for (int i = 0; i < 400 && slider.transform().position().x < 6; ++i) {
      steps(e, 1);
      ASSERT_GT(body.velocity().x, 0.99f * c.speed) << "at x " << slider.transform().position().x;
    }
    for (const PointLog::Seen& s : log.seen)
      ASSERT_EQ(s.point.normal, Vec2(0, 1)) << s.other << " at x " << s.point.point.x;
  }
}

TEST_F(PhysicsWelding, AWalkerOverTheJointsTouchesEachPieceOnceOnItsTop) {
  buildRow();
  SceneObject& w = makeCharacter(engine, "walker", {-4, 0.92f});
  auto& events = w.addComponent<EventLog>();
  auto& points = w.addComponent<PointLog>();
  steps(engine, 10);
  // Walking by writing the position, 2.5 units per second, into the wall.
  w.addComponent<Walker>().step = {0.05f, 0};
  steps(engine, 260);
  EXPECT_NEAR(w.transform().position().x, 7 - 0.4f, 0.02f);  // stopped by the wall only

  for (const char* piece : {"floorA", "pool", "floorB"}) {
    SCOPED_TRACE(piece);
    EXPECT_EQ(events.count("begin", piece), 1);
    EXPECT_EQ(events.count("end", piece), std::string(piece) == "floorB" ? 0 : 1);
  }
  EXPECT_EQ(events.count("begin", "bedrock"), 0);
  EXPECT_EQ(events.count("begin", "wall"), 1);
  for (const PointLog::Seen& s : points.seen) {
    SCOPED_TRACE(s.other + " at x " + std::to_string(s.point.point.x));
    if (s.other == "wall") {
      EXPECT_EQ(s.point.normal, Vec2(-1, 0));  // exactly: the rules test |x| == 1
      continue;
    }
    EXPECT_EQ(s.point.normal, Vec2(0, 1));  // exactly level ground
  }
  // Standing on one piece: two points at one height.
  const auto* last = events.last("stay", "floorB");
  ASSERT_NE(last, nullptr);
  ASSERT_EQ(last->points.size(), 2u);
  EXPECT_EQ(last->points[0].point.y, last->points[1].point.y);
}

TEST_F(PhysicsWelding, TheFootOfASlopeIsNoStep) {
  // A slope standing on a floor: where the slope begins, the body's bottom
  // touches the floor and the slope's first stretch; the slope is told one
  // point (a slope), never two at different heights (which reads as a step).
  struct Case {
    float step;   // written per physics step, world units
    float width;  // of the walking body
  };
  const Case cases[] = {{0.02f, 0.8f}, {0.05f, 0.8f}, {0.05f, 0.625f}, {0.083f, 0.625f}, {0.1f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step) + ", width " + std::to_string(c.width));
    Engine e;
    makeBox(e, "floor", {0, -0.5f}, {20, 1});
    SceneObject& slope = e.createObject("slope");
    slope.transform().setPosition({2, 0, 0});
    slope.addComponent<Collider>().setPolygon({{0, 0}, {2, 0}, {2, 1}});
    makeBox(e, "platform", {6, 0}, {4, 2});
    SceneObject& w = makeBox(e, "walker", {-1, 0.57f}, {c.width, 1.125f}, &kDynamic);
    w.getComponent<Body>()->setFixedRotation(true);
    auto& points = w.addComponent<PointLog>();
    steps(e, 10);
    // Walks along the slope once on it, as the characters do.
    struct Along : Component {
      float step = 0;
      Vec2 normal{0, 1};
      void fixedUpdate() override {
        transform().setPosition(transform().position() + Vec3(step * normal.y, -step * normal.x, 0));
      }
      void onContactStay(const Collision& col) override {
        if (col.points.size() == 1 && col.points[0].normal.y > 0.5f) normal = col.points[0].normal;
      }
    };
    w.addComponent<Along>().step = c.step;
    for (int i = 0; i < 400 && w.transform().position().x < 3; ++i) steps(e, 1);
    EXPECT_GE(w.transform().position().x, 3);  // up the slope
    int onSlope = 0;
    for (const PointLog::Seen& s : points.seen) {
      if (s.other != "slope") continue;
      ++onSlope;
      EXPECT_EQ(s.count, 1u) << "at x " << s.point.point.x;
    }
    EXPECT_GT(onSlope, 0);
  }
}

TEST_F(PhysicsWelding, AFlushKinematicPlatformIsNoWall) {
  // A lift stopped flush between two floors cannot be welded to them; a body
  // walked over both joints must not meet a side of either at its feet.
  const float steps_[] = {0.02f, 0.05f, 0.083f, 0.1f};
  for (const float step : steps_) {
    SCOPED_TRACE("step " + std::to_string(step));
    Engine e;
    makeBox(e, "left", {-3, -0.5f}, {6, 1});
    makeBox(e, "lift", {1, -0.1875f}, {2, 0.375f}, &kKinematic);
    makeBox(e, "right", {5, -0.5f}, {6, 1});
    SceneObject& w = makeBox(e, "walker", {-2, 0.58f}, {0.625f, 1.125f}, &kDynamic);
    w.getComponent<Body>()->setFixedRotation(true);
    auto& points = w.addComponent<PointLog>();
    steps(e, 10);
    w.addComponent<Walker>().step = {step, 0};
    for (int i = 0; i < 1000 && w.transform().position().x < 6; ++i) steps(e, 1);
    EXPECT_GE(w.transform().position().x, 6);
    for (const PointLog::Seen& s : points.seen) {
      const bool atFeet = s.point.point.y < 0.05f;
      EXPECT_FALSE(atFeet && std::abs(s.point.normal.x) > 0.9f) << s.other << " at x " << s.point.point.x;
    }
  }
}

TEST_F(PhysicsWelding, RaysHitTheWeldedPiecesByName) {
  buildRow();
  struct Case {
    const char* name;
    Vec2 origin, direction;
    const char* hit;
    Vec2 normal;
    Vec2 point;
  };
  const Case cases[] = {
      {"down onto the first floor", {-1, 5}, {0, -1}, "floorA", {0, 1}, {-1, 0}},
      {"down onto the pool", {1, 5}, {0, -1}, "pool", {0, 1}, {1, 0}},
      {"down onto the joint's right", {2.001f, 5}, {0, -1}, "floorB", {0, 1}, {2.001f, 0}},
      {"into the wall", {0, 1}, {1, 0}, "wall", {-1, 0}, {7, 1}},
      {"into the floor's outer side", {-10, -0.5f}, {1, 0}, "floorA", {-1, 0}, {-6, -0.5f}},
      {"up from below the bedrock", {0, -10}, {0, 1}, "bedrock", {0, -1}, {0, -3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto hit = world(engine).rayCast(c.origin, c.direction);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), c.hit);
    EXPECT_EQ(hit->normal, c.normal);
    EXPECT_NEAR(hit->point.x, c.point.x, 1e-4f);
    EXPECT_NEAR(hit->point.y, c.point.y, 1e-4f);
  }
  // The pool keeps its tag for what touches it.
  EXPECT_EQ(world(engine).rayCast({1, 5}, {0, -1})->tag, "watter");
}

TEST_F(PhysicsWelding, TheOutlineFollowsPiecesSwitchedOffMovedAndDestroyed) {
  // Two blocks side by side; a ray along y = 0.5 from the right finds the outer side.
  SceneObject& left = makeBox(engine, "left", {0, 0.5f}, {2, 1});
  SceneObject& right = makeBox(engine, "right", {2, 0.5f}, {2, 1});
  auto fromRight = [&]() -> std::string {
    const auto hit = world(engine).rayCast({10, 0.5f}, {-1, 0});
    return hit ? hit->object->name() + "@" + std::to_string(hit->point.x).substr(0, 4) : "nothing";
  };
  auto fromInside = [&]() -> std::string {  // from the joint leftwards: only a side of "left" facing right
    const auto hit = world(engine).rayCast({1.5f, 0.5f}, {-1, 0});
    return hit ? hit->object->name() : "nothing";
  };
  steps(engine, 2);
  EXPECT_EQ(fromRight(), "right@3.00");
  EXPECT_EQ(fromInside(), "nothing");  // the shared side is gone, the inside has no walls

  right.getComponent<Collider>()->setEnabled(false);
  steps(engine, 1);
  EXPECT_EQ(fromRight(), "left@1.00");
  EXPECT_EQ(fromInside(), "left");

  right.getComponent<Collider>()->setEnabled(true);
  steps(engine, 1);
  EXPECT_EQ(fromRight(), "right@3.00");
  EXPECT_EQ(fromInside(), "nothing");

  // Moved by the game after it started: it keeps its own four sides from then on.
  right.transform().setPosition({2, 3.5f, 0});
  steps(engine, 1);
  EXPECT_EQ(fromRight(), "left@1.00");
  right.transform().setPosition({2, 0.5f, 0});
  steps(engine, 1);
  EXPECT_EQ(fromRight(), "right@3.00");
  EXPECT_EQ(fromInside(), "left");

  // Come to rest (a slab grown to its width): welded again, the joint has no walls.
  right.getComponent<Collider>()->settle();
  steps(engine, 1);
  EXPECT_EQ(fromRight(), "right@3.00");
  EXPECT_EQ(fromInside(), "nothing");
  // Scaled in the frame it settles, it is welded at that size.
  right.transform().setLocalScale({1.5f, 1});
  right.getComponent<Collider>()->settle();
  steps(engine, 1);
  EXPECT_EQ(fromRight(), "right@3.50");
  EXPECT_EQ(fromInside(), "nothing");
  // Moved again, it leaves the weld again.
  right.transform().setLocalScale({1, 1});
  steps(engine, 1);
  EXPECT_EQ(fromInside(), "left");

  engine.destroy(right);
  steps(engine, 1);
  EXPECT_EQ(fromRight(), "left@1.00");
  engine.destroy(left);
  steps(engine, 1);
  EXPECT_EQ(fromRight(), "nothing");
}

TEST_F(PhysicsWelding, ANeighbourGoingAwayDoesNotEndTheContactsOnAFloor) {
  // A pool beside the floor is switched off and on again (frozen over, thawed):
  // the floor's outline changes at its side, not under the body standing on it.
  buildRow();
  SceneObject& stander = makeCharacter(engine, "stander", {-3, 0.92f});
  auto& log = stander.addComponent<EventLog>();
  steps(engine, 20);
  ASSERT_EQ(log.count("begin", "floorA"), 1);
  SceneObject& pool = *engine.find("pool");
  pool.getComponent<Collider>()->setEnabled(false);
  steps(engine, 5);
  pool.getComponent<Collider>()->setEnabled(true);
  steps(engine, 5);
  EXPECT_EQ(log.count("begin", "floorA"), 1);
  EXPECT_EQ(log.count("end", "floorA"), 0);
  EXPECT_NEAR(stander.transform().position().y, 0.9f, 0.02f);
}

TEST_F(PhysicsWelding, StaticBodiesAreWeldedTriggersAndMovingBodiesAreNot) {
  makeBox(engine, "floor", {0, -0.5f}, {4, 1}, &kStatic);
  SceneObject& zone = makeBox(engine, "zone", {3, -0.5f}, {2, 1});
  zone.getComponent<Collider>()->setTrigger(true);
  makeBox(engine, "platform", {-3, -0.5f}, {2, 1}, &kKinematic);
  steps(engine, 2);
  // The floor's sides toward the trigger and the kinematic platform stay.
  EXPECT_EQ(world(engine).rayCast({3, 0.5f - 1}, {-1, 0})->object->name(), "floor");
  EXPECT_EQ(world(engine).rayCast({-3, -0.5f}, {1, 0})->object->name(), "floor");
  // The trigger still reports what enters it.
  SceneObject& ball = engine.createObject("ball");
  ball.transform().setPosition({3, 3, 0});
  ball.addComponent<Body>();
  ball.addComponent<Collider>().setCircle(0.2f);
  auto& log = ball.addComponent<EventLog>();
  steps(engine, 80);
  EXPECT_EQ(log.count("enter", "zone"), 1);
}

}  // namespace
}  // namespace ef::test

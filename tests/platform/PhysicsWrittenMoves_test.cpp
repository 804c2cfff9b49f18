// Positions written by the game: a short write is carried by the solver (the
// body collides on the way) but leaves the body's velocity as physics has it;
// Body::place puts a body somewhere at once without travelling.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "PhysicsTestScene.hpp"
#include "platform/core/SceneObject.hpp"

namespace ef::test {
namespace {

constexpr float kSpeed = 2.5f;  // world units per second
constexpr float kDt = Time::fixedStep;
constexpr float kSlopeDegrees = 25;
constexpr float kSlopeFoot = 0, kSlopeTop = 4;  // x of the slope's foot and crest

float slopeRise() { return (kSlopeTop - kSlopeFoot) * std::tan(kSlopeDegrees * std::numbers::pi_v<float> / 180); }

/// Walks its object the way the characters do: every step the position moves
/// along the ground it last stood on (perpendicular to that contact's normal).
class SurfaceWalker : public Component {
 public:
  float direction = 1;
  Vec2 groundNormal{0, 1};
  void fixedUpdate() override {
    const float d = direction * kSpeed * kDt;
    transform().setPosition(transform().position() + Vec3(d * groundNormal.y, -d * groundNormal.x, 0));
  }
  void onContactBegin(const Collision& c) override { note(c); }
  void onContactStay(const Collision& c) override { note(c); }

 private:
  void note(const Collision& c) {
    for (const ContactPoint& p : c.points)
      if (p.point.y < transform().position().y && p.normal.y > 0.5f) groundNormal = p.normal;
  }
};

class PhysicsWrittenMoves : public ::testing::Test {
 protected:
  Engine engine;

  // Flat ground left of the slope's foot, a 25° slope, flat ground beyond its crest.
  static void buildHillIn(Engine& e) {
    SceneObject& ground = e.createObject("hill");
    const float h = slopeRise();
    ground.addComponent<Collider>().setPolygon(
        {{-20, -1}, {30, -1}, {30, h}, {kSlopeTop, h}, {kSlopeFoot, 0}, {-20, 0}});
  }
  void buildHill() { buildHillIn(engine); }
  static SceneObject& walkerIn(Engine& e, Vec2 feet, float direction) {
    SceneObject& o = makeCharacter(e, "walker", {feet.x, feet.y + 0.9f});
    o.addComponent<SurfaceWalker>().direction = direction;
    return o;
  }
  SceneObject& walker(Vec2 feet, float direction = 1) { return walkerIn(engine, feet, direction); }
};

TEST_F(PhysicsWrittenMoves, WalkingOverFlatSlopeFlatLeavesNoVelocityAndKeepsTheRate) {
  buildHill();
  SceneObject& w = walker({-6, 0});
  Body& body = *w.getComponent<Body>();
  steps(engine, 10);
  for (int i = 0; i < 60; ++i) {  // on the flat before the slope
    steps(engine, 1);
    ASSERT_LT(std::abs(body.velocity().x), 1e-3f) << "step " << i;
  }
  // Up the slope and well onto the upper flat.
  int guard = 0;
  while (w.transform().position().x < kSlopeTop + 1.5f && guard++ < 400) steps(engine, 1);
  ASSERT_LT(guard, 400);
  const float top = slopeRise();
  for (int i = 0; i < 40; ++i) {
    const Vec3 before = w.transform().position();
    steps(engine, 1);
    const Vec3 after = w.transform().position();
    EXPECT_NEAR(after.x - before.x, kSpeed * kDt, 0.01f * kSpeed * kDt) << "step " << i;
    EXPECT_NEAR(after.y, top + 0.9f, 0.03f);
    EXPECT_LT(std::abs(body.velocity().x), 1e-3f) << "step " << i;
  }
}

TEST_F(PhysicsWrittenMoves, WalkingDownTheSlopeGathersNoSlide) {
  // Friction holds a figure on a 25° slope (friction 0.6 > tan 25°), also when
  // it walks: from the middle of the slope, and stepping off the crest so that
  // it falls onto the slope (friction off during a written move would turn the
  // fall into a slide that never ends).
  struct Case {
    const char* name;
    float startX;
  };
  const Case cases[] = {{"on the slope", 0.75f * kSlopeTop}, {"off the crest", kSlopeTop + 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    buildHillIn(e);
    const float x0 = c.startX;
    const float y0 = x0 > kSlopeTop ? slopeRise() : slopeRise() * (x0 - kSlopeFoot) / (kSlopeTop - kSlopeFoot);
    SceneObject& w = walkerIn(e, {x0, y0 + 0.02f}, -1);
    Body& body = *w.getComponent<Body>();
    int guard = 0;
    while (w.transform().position().x > kSlopeFoot - 3 && guard++ < 600) {
      steps(e, 1);
      // Past the landing, no more than one step's grip (0.6 x 9.81 x 0.02) of speed, ever.
      if (w.transform().position().x < kSlopeTop - 2) {
        ASSERT_LT(body.velocity().length(), 0.1f) << "at x " << w.transform().position().x;
      }
    }
    ASSERT_LT(guard, 600);
    steps(e, 20);
    EXPECT_LT(std::abs(body.velocity().x), 1e-3f);
  }
}

TEST_F(PhysicsWrittenMoves, WalkingIntoAWallLeavesNoVelocityAwayFromIt) {
  makeBox(engine, "floor", {0, -0.5f}, {40, 1});
  makeBox(engine, "wall", {3, 2}, {1, 4});
  SceneObject& w = walker({0, 0});
  Body& body = *w.getComponent<Body>();
  steps(engine, 120);  // reaches the wall after about 40 steps, then presses on
  EXPECT_NEAR(w.transform().position().x, 3 - 0.5f - 0.4f, 0.06f);
  EXPECT_LE(body.velocity().x, 1e-4f);
  EXPECT_GT(body.velocity().x, -1e-3f);
  // Released, it stays at the wall: no push-back carried into later steps.
  const float x = w.transform().position().x;
  w.getComponent<SurfaceWalker>()->direction = 0;
  steps(engine, 30);
  EXPECT_NEAR(w.transform().position().x, x, 0.01f);
}

TEST_F(PhysicsWrittenMoves, AFreeFallWhileWalkingKeepsTheFallsVelocityExactly) {
  // Two figures fall side by side; one walks (in the air) and one does not.
  SceneObject& still = makeCharacter(engine, "still", {-5, 20});
  SceneObject& w = walker({5, 19.1f});
  steps(engine, 1);
  Body& a = *still.getComponent<Body>();
  Body& b = *w.getComponent<Body>();
  for (int i = 0; i < 50; ++i) {
    steps(engine, 1);
    ASSERT_EQ(b.velocity().y, a.velocity().y) << "step " << i;
    ASSERT_EQ(b.velocity().x, 0.0f) << "step " << i;
  }
  EXPECT_LT(a.velocity().y, -9.0f);
}

TEST_F(PhysicsWrittenMoves, AWalkerStillPushesABox) {
  makeBox(engine, "floor", {0, -0.5f}, {40, 1});
  SceneObject& box = makeBox(engine, "box", {2, 0.5f}, {1, 1}, &kDynamic);
  walker({0, 0});
  steps(engine, 10);
  const float start = box.transform().position().x;
  steps(engine, 100);
  EXPECT_GT(box.transform().position().x - start, 1.0f);
}

TEST_F(PhysicsWrittenMoves, PlaceCrossesATriggerWithoutEnteringIt) {
  makeBox(engine, "floor", {0, -0.5f}, {40, 1});
  SceneObject& pool = makeBox(engine, "pool", {0, 0.5f}, {1, 1});
  pool.getComponent<Collider>()->setTrigger(true);
  SceneObject& ch = makeCharacter(engine, "ch", {0.45f, 0.9f});
  auto& log = ch.addComponent<EventLog>();
  ch.getComponent<Collider>()->setEnabled(false);  // as a character that died in the pool
  steps(engine, 5);
  Body& body = *ch.getComponent<Body>();
  body.setKinematic(true);
  // Out of the pool, 0.5 away (a written position would be swept there).
  body.place({0.95f, 0.9f, 0});
  EXPECT_EQ(ch.transform().position().x, 0.95f);
  ch.getComponent<Collider>()->setEnabled(true);
  body.setVelocity({0, 0});
  body.setKinematic(false);
  steps(engine, 1);
  EXPECT_EQ(ch.transform().position().x, 0.95f);
  steps(engine, 20);
  EXPECT_EQ(log.count("enter", "pool"), 0);
  EXPECT_NEAR(ch.transform().position().x, 0.95f, 1e-4f);
}

TEST_F(PhysicsWrittenMoves, PlacingABodyBeforeAWallDoesNotStopAtTheWall) {
  makeBox(engine, "floor", {0, -0.5f}, {40, 1});
  makeBox(engine, "wall", {1, 2}, {0.2f, 4});
  SceneObject& ch = makeCharacter(engine, "ch", {0, 0.9f});
  steps(engine, 5);
  ch.getComponent<Body>()->place({1.6f, 0.9f, 0});  // just past the wall: a swept write would stop at it
  steps(engine, 5);
  EXPECT_NEAR(ch.transform().position().x, 1.6f, 1e-3f);
}

}  // namespace
}  // namespace ef::test

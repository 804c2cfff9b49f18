// The updraft in a real physics world: what it lifts, by how much per physics
// step, how the rise rate follows both the step rate and the frame rate, and
// where the lift ends. The lifted bodies feel no gravity, so every bit of
// their rise is the updraft's.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "mechanisms/phanLuc.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace game {
namespace {

using ef::Vec2;
using ef::Vec3;

constexpr float kTop = 10;  // the updraft's area spans y 0 to 10 and x -2 to 2

// The updraft's area, from y 0 to `top` and x -2 to 2, as a trigger without a
// Body, with the updraft on it.
ef::SceneObject& makeUpdraft(ef::Engine& e, float top = kTop) {
  ef::SceneObject& o = e.createObject("updraft");
  o.transform().setPosition({0, top / 2, 0});
  auto& area = o.addComponent<ef::Collider>();
  area.setBox({4, top});
  area.setTrigger(true);
  o.addComponent<phanLuc>();
  return o;
}

// A 0.5 x 0.5 dynamic body without gravity, centred on `centre`.
ef::SceneObject& makeFloater(ef::Engine& e, const std::string& tag, Vec2 centre) {
  ef::SceneObject& o = e.createObject("floater." + tag);
  o.setTag(tag);
  o.transform().setPosition(Vec3(centre));
  auto& body = o.addComponent<ef::Body>();
  body.setGravityScale(0);
  body.setCanSleep(false);
  o.addComponent<ef::Collider>().setBox({0.5f, 0.5f});
  return o;
}

std::uint64_t stepsOf(const ef::Engine& e) { return e.system<ef::PhysicsWorld>()->stepCount(); }

struct UpdraftTest : ::testing::Test {
  ef::Engine engine;
  ef::SceneObject* updraft = &makeUpdraft(engine);

  ef::SceneObject& floater(const std::string& tag, Vec2 centre) { return makeFloater(engine, tag, centre); }

  void run(int frames, double frameTime) {
    for (int i = 0; i < frames; ++i) engine.frame(frameTime);
  }
};

TEST_F(UpdraftTest, LiftsEveryObjectInsideAlikeAtEveryPhysicsStep) {
  const char* tags[] = {"Untagged", "Player", "PlayerIce", "box", "watter", "Finish"};
  float x = -1.5f;
  std::vector<ef::SceneObject*> inside;
  for (const char* tag : tags) {
    inside.push_back(&floater(tag, {x, 1}));
    x += 0.6f;
  }
  const std::uint64_t before = stepsOf(engine);
  run(60, 1.0 / 60);  // one second: 50 physics steps of 10/60 each, about 8.3 units
  ASSERT_EQ(stepsOf(engine) - before, 50u);
  x = -1.5f;
  for (ef::SceneObject* o : inside) {
    SCOPED_TRACE(o->tag());
    EXPECT_NEAR(o->transform().position().y - 1, 50 * 10.0f / 60, 1e-3);
    EXPECT_NEAR(o->transform().position().x, x, 1e-4);  // straight up
    x += 0.6f;
  }
}

struct Rate {
  const char* what;
  double frameTime;  // seconds of one frame
  double jitter;     // frames alternate between frameTime - jitter and frameTime + jitter
};

// 10/60 per physics step at every display rate: about 8.3 units per second.
TEST(UpdraftRates, RiseRateIsTheSameAtEveryFrameRate) {
  const Rate rates[] = {
      {"30 Hz", 1.0 / 30, 0},   {"60 Hz", 1.0 / 60, 0},   {"120 Hz", 1.0 / 120, 0},
      {"144 Hz", 1.0 / 144, 0}, {"240 Hz", 1.0 / 240, 0}, {"60 Hz with jitter", 1.0 / 60, 0.004},
  };
  for (const Rate& r : rates) {
    SCOPED_TRACE(r.what);
    ef::Engine fresh;
    makeUpdraft(fresh, 40);  // tall enough for a second of rise
    ef::SceneObject& o = makeFloater(fresh, "Untagged", {0, 1});
    const std::uint64_t before = stepsOf(fresh);
    double elapsed = 0;
    for (int i = 0; elapsed < 1.0 - 1e-9; ++i) {
      const double dt = r.frameTime + (i % 2 ? r.jitter : -r.jitter);
      fresh.frame(dt);
      elapsed += dt;
    }
    const auto stepsTaken = static_cast<float>(stepsOf(fresh) - before);
    EXPECT_NEAR(stepsTaken, 50, 1);
    const float rise = o.transform().position().y - 1;
    EXPECT_NEAR(rise, stepsTaken * 10 / 60, 1e-3);
    EXPECT_NEAR(rise, 8.33f, 0.02f * 8.33f);
  }
}

TEST_F(UpdraftTest, LiftsUntilTheObjectHasLeftTheAreaAndNothingOutsideIt) {
  ef::SceneObject& nearTop = floater("Untagged", {0, kTop - 1});
  ef::SceneObject& beside = floater("Player", {3, 1});  // 0.75 clear of the area
  run(60, 1.0 / 60);
  const float leftAt = nearTop.transform().position().y;
  // It is lifted while its bottom is inside. A step reports the overlap of the
  // places where the step began, so one lift comes after it has left: it stops
  // within two lifts above the top.
  EXPECT_GT(leftAt - 0.25f, kTop - 0.02f);
  EXPECT_LT(leftAt - 0.25f, kTop + 2 * 10.0f / 60 + 0.02f);
  run(30, 1.0 / 60);
  EXPECT_FLOAT_EQ(nearTop.transform().position().y, leftAt);
  EXPECT_FLOAT_EQ(beside.transform().position().y, 1);
}

TEST_F(UpdraftTest, StandsStillWhileTheTimeScaleIsZero) {
  ef::SceneObject& o = floater("box", {0, 1});
  run(6, 1.0 / 60);
  const float y = o.transform().position().y;
  engine.time().setTimeScale(0);
  run(30, 1.0 / 60);
  EXPECT_FLOAT_EQ(o.transform().position().y, y);
}

TEST_F(UpdraftTest, ASolidColliderOfItsObjectInAnotherTriggerLiftsNothing) {
  // The updraft's object also carries a solid collider; an overlap reported
  // through that one is not the updraft's area.
  auto& solid = updraft->addComponent<ef::Collider>();
  solid.setBox({1, 1});
  ef::SceneObject& other = engine.createObject("otherTrigger");
  other.transform().setPosition({0, 3, 2});
  engine.frame(1.0 / 60);
  ef::TriggerHit hit;
  hit.other = &other;
  hit.collider = &solid;
  updraft->getComponent<phanLuc>()->onTriggerStay(hit);
  EXPECT_EQ(other.transform().position(), Vec3(0, 3, 2));
  hit.collider = updraft->getComponent<ef::Collider>();  // the area itself
  updraft->getComponent<phanLuc>()->onTriggerStay(hit);
  EXPECT_NEAR(other.transform().position().y, 3 + 10.0f / 60, 1e-5);
  EXPECT_EQ(other.transform().position().x, 0);  // x and z stay
  EXPECT_EQ(other.transform().position().z, 2);
}

}  // namespace
}  // namespace game

// Collider shapes: concave polygons split into pieces that still fill the
// outline, bad outlines refused with the old shape kept, edge chains solid from
// both sides, friction, and colliders shaped by level settings alone.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "PhysicsTestScene.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Log.hpp"

namespace ef {
namespace {

using namespace ef::test;

class PhysicsColliderShapes : public ::testing::Test {
 protected:
  void SetUp() override {
    logId = Log::subscribe([this](const std::string& text, const std::string&, LogType t) {
      if (t == LogType::Error) errors.push_back(text);
    });
  }
  void TearDown() override { Log::unsubscribe(logId); }
  /// The height at which a ray straight down from (x, 10) meets something, or nan.
  float heightAt(float x) {
    const auto hit = world(engine).rayCast({x, 10}, {0, -1});
    return hit ? hit->point.y : std::nanf("");
  }
  Engine engine;
  std::vector<std::string> errors;
  int logId = 0;
};

TEST_F(PhysicsColliderShapes, AConcavePolygonIsFilledByItsPieces) {
  // An L: 3 wide and 1 high, with a 1 x 2 post on its left end (clockwise, to show winding does not matter).
  Collider& col = engine.createObject("L").addComponent<Collider>();
  col.setPolygon({{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}});
  EXPECT_TRUE(errors.empty());
  EXPECT_NEAR(heightAt(0.5f), 3, 1e-4f);
  EXPECT_NEAR(heightAt(2.0f), 1, 1e-4f);
  EXPECT_TRUE(std::isnan(heightAt(3.5f)));
  const auto side = world(engine).rayCast({5, 2}, {-1, 0});  // into the notch, to the post
  ASSERT_TRUE(side);
  EXPECT_NEAR(side->point.x, 1, 1e-4f);
}

TEST_F(PhysicsColliderShapes, BadOutlinesAreRefusedAndTheOldShapeStays) {
  Collider& col = engine.createObject("o").addComponent<Collider>();
  col.setBox({2, 2});
  col.setPolygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}});  // a bow tie
  col.setPolygon({{0, 0}, {1, 1}, {2, 2}});          // flat
  col.setPolygon({{0, 0}, {1, 1}});                  // too few points
  col.setChain({{0, 0}, {0, 0}}, false);
  col.setBox({0, 1});
  col.setCircle(-1);
  EXPECT_EQ(errors.size(), 6u);
  EXPECT_EQ(col.shape(), Collider::Shape::Box);
  EXPECT_NEAR(heightAt(0.9f), 1, 1e-4f);
}

TEST_F(PhysicsColliderShapes, AnEdgeChainIsSolidFromBothSides) {
  engine.createObject("ridge").addComponent<Collider>().setChain({{-5, 0}, {0, 1}, {5, 0}}, false);
  SceneObject& ball = engine.createObject("ball");
  ball.transform().setPosition({-2, 3, 0});
  ball.addComponent<Body>();
  ball.addComponent<Collider>().setCircle(0.25f);
  steps(engine, 60);
  EXPECT_GT(ball.transform().position().y, 0.25f);  // landed on it (and rolls down)
  const auto below = world(engine).rayCast({0, -3}, {0, 1});
  ASSERT_TRUE(below);
  EXPECT_NEAR(below->point.y, 1, 1e-4f);
  EXPECT_EQ(below->normal.y < 0, true);
}

TEST_F(PhysicsColliderShapes, FrictionHoldsABoxOnASlope) {
  const float a = 30 * std::numbers::pi_v<float> / 180;  // tan 30 = 0.58
  SceneObject& slope = engine.createObject("slope");
  slope.transform().setRotation(30);
  slope.addComponent<Collider>().setBox({40, 1});
  auto boxAt = [&](const char* name, float along, float friction) -> SceneObject& {
    SceneObject& b = engine.createObject(name);
    b.transform().setPosition({along * std::cos(a) - std::sin(a), along * std::sin(a) + std::cos(a), 0});
    b.transform().setRotation(30);
    b.addComponent<Body>();
    Collider& c = b.addComponent<Collider>();
    c.setBox({1, 1});
    c.friction = friction;
    c.refresh();
    return b;
  };
  SceneObject& grippy = boxAt("grippy", 5, 1.0f);
  SceneObject& slick = boxAt("slick", -5, 0.1f);
  const Vec3 g0 = grippy.transform().position(), s0 = slick.transform().position();
  steps(engine, 50);
  EXPECT_LT(distance(grippy.transform().position().xy(), g0.xy()), 0.05f);
  EXPECT_GT(distance(slick.transform().position().xy(), s0.xy()), 1.0f);
}

TEST_F(PhysicsColliderShapes, LevelSettingsShapeACollider) {
  const ComponentClass* cls = ComponentRegistry::instance().find("Collider");
  ASSERT_NE(cls, nullptr);
  for (const char* name : {"trigger", "friction", "density", "bounciness", "size", "offset", "radius"})
    EXPECT_NE(cls->findSetting(name), nullptr) << name;
  for (const char* name : {"Body", "JointHinge", "JointSlider"})
    EXPECT_NE(ComponentRegistry::instance().find(name), nullptr) << name;
  EXPECT_NE(ComponentRegistry::instance().find("Body")->findSetting("type"), nullptr);

  // A circle from "radius" and "offset", with no set call.
  SceneObject& o = engine.createObject("o");
  auto made = cls->create();
  EXPECT_EQ(cls->findSetting("radius")->assign(*made, SettingValue(0.5f)), "");
  EXPECT_EQ(cls->findSetting("offset")->assign(*made, SettingValue(Vec2{3, 0})), "");
  o.attach(std::move(made));
  EXPECT_NEAR(heightAt(3), 0.5f, 1e-4f);
  EXPECT_NEAR(heightAt(3.4f), std::sqrt(0.25f - 0.16f), 1e-3f);  // round
  EXPECT_TRUE(std::isnan(heightAt(0)));
}

}  // namespace
}  // namespace ef

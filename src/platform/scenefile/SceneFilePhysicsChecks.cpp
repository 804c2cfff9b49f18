// Scene checks of the physics components: shapes, joints and sliders that the
// physics engine could not take, or that could not do what they are for, are
// refused with the file, object and setting named, before anything is built.

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/physics/PhysicsShapes.hpp"
#include "platform/scenefile/SceneFileChecks.hpp"

namespace ef {
namespace {

// The narrowest box, ellipse or capsule a level may give a collider, world units
// (a third of a pixel at 32 pixels a unit; far above what the physics engine merges).
constexpr float kMinSide = 0.01f;
// The smallest convex piece of a polygon, square world units (the physics layer drops smaller ones).
constexpr float kMinPieceArea = 1e-5f;
// Polyline points closer than this are one point to the physics engine.
constexpr float kChainGap = 1.01f * b2_linearSlop;
// Offsets and anchors, world units from their object (as far as a level's objects lie from the origin).
constexpr float kMaxReach = 10000;

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

bool within(Vec2 v, float reach) { return std::fabs(v.x) <= reach && std::fabs(v.y) <= reach; }

void checkReach(const SceneCheck& c, std::string_view setting) {
  const Vec2 v = c.vector(setting, {});
  if (!within(v, kMaxReach))
    c.error(setting,
            "(" + number(v.x) + ", " + number(v.y) + ") is more than " + number(kMaxReach) + " units from the object");
}

float area(const std::vector<Vec2>& p) {
  float a = 0;
  for (std::size_t i = 0, n = p.size(); i < n; ++i) a += cross(p[i], p[(i + 1) % n]);
  return 0.5f * std::fabs(a);
}

void checkJoint(const SceneCheck& c) {
  if (!SceneCheck::componentOn(c.object(), "Body"))
    c.error("", "a joint moves the Body of its own object, and this object has none");
  if (const SceneFileObject* other = c.referred("connected")) {
    if (other->id == c.object().id)
      c.error("connected", "a joint cannot join its object to itself; leave it empty to join it to the world");
    else if (!SceneCheck::componentOn(*other, "Body"))
      c.error("connected", "object '" + other->label() + "' has no Body to join");
  }
  checkReach(c, "anchor");
}

}  // namespace

EF_SCENE_CHECK(Collider) {
  const SceneFileObject& o = c.object();
  checkReach(c, "offset");
  switch (o.shape) {
    case ShapeKind::Rectangle:
    case ShapeKind::Ellipse:
    case ShapeKind::Capsule:
      if (std::fmin(o.size.x, o.size.y) < kMinSide)
        c.error("", "the shape is " + number(o.size.x) + " x " + number(o.size.y) + " units; a collider is at least " +
                        number(kMinSide) + " units across");
      return;
    case ShapeKind::Polygon: {
      std::vector<std::vector<Vec2>> pieces;
      if (const std::string e = PhysicsShapes::split(o.points, pieces); !e.empty()) return c.error("", e);
      for (const auto& piece : pieces)
        if (area(piece) < kMinPieceArea)
          return c.error("", "the polygon has a corner too thin to simulate; move its points further apart");
      return;
    }
    case ShapeKind::Polyline: {
      std::size_t apart = 0;
      Vec2 last;
      for (const Vec2 p : o.points)
        if (apart == 0 || distance(p, last) > kChainGap) {
          last = p;
          ++apart;
        }
      if (apart < 2) c.error("", "a polyline needs 2 points at least " + number(kChainGap) + " units apart");
      return;
    }
    case ShapeKind::Point: return;  // refused by the reader
  }
}

EF_SCENE_CHECK(JointHinge) {
  checkJoint(c);
  const double low = c.number("lowerAngle", 0), high = c.number("upperAngle", 0);
  if (c.flag("useLimits", false) && low > high)
    c.error("lowerAngle",
            "the limits run backwards: lowerAngle " + number(low) + " is above upperAngle " + number(high));
}

EF_SCENE_CHECK(JointSlider) {
  checkJoint(c);
  const Vec2 axis = c.vector("axis", {1, 0});
  if (axis.x == 0 && axis.y == 0) c.error("axis", "a slider needs a direction to slide along, not (0, 0)");
  const double low = c.number("lowerTranslation", 0), high = c.number("upperTranslation", 0);
  if (c.flag("useLimits", false) && low > high)
    c.error("lowerTranslation",
            "the slider has no range: lowerTranslation " + number(low) + " is above upperTranslation " + number(high));
}

EF_SCENE_CHECK(Slider) {
  const double low = c.number("minValue", 0), high = c.number("maxValue", 1);
  if (!(low < high))
    c.error("minValue", "the slider has no range: minValue " + number(low) + " is not below maxValue " + number(high));
}

}  // namespace ef

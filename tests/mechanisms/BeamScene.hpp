#pragma once
// A small world for the light-beam tests, built in code: plain points (aim
// points, gate positions), solid walls with a tag (static box colliders),
// water pools and ice slabs carrying their freeze and thaw components, and
// gates. Frames of 0.02 s; the beams ray-cast the colliders where they are now.

#include <gtest/gtest.h>

#include <string>

#include "mechanisms/dongBang.hpp"
#include "mechanisms/tanBang.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Line.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/physics/Collider.hpp"

namespace game::beamtest {

inline constexpr float kFrame = 0.02f;
// Hit points come from Box2D's ray cast: equal to the geometry up to rounding.
inline constexpr float kNear = 1e-4f;

#define EXPECT_POINT_NEAR(actual, ex, ey)               \
  do {                                                  \
    const ::ef::Vec2 got_ = (actual);                   \
    EXPECT_NEAR(got_.x, (ex), ::game::beamtest::kNear); \
    EXPECT_NEAR(got_.y, (ey), ::game::beamtest::kNear); \
  } while (0)

struct BeamScene : ::testing::Test {
  ef::Engine engine;

  /// An empty object at `at` (below `parent` when given, keeping `at` as its world position).
  ef::SceneObject& point(const std::string& name, ef::Vec2 at, ef::SceneObject* parent = nullptr) {
    ef::SceneObject& o = engine.createObject(name);
    o.transform().setPosition(ef::Vec3(at));
    if (parent) o.transform().setParent(&parent->transform(), true);
    return o;
  }

  /// A solid box of `size` centred on `centre`, tagged `tag`.
  ef::SceneObject& wall(const std::string& name, const std::string& tag, ef::Vec2 centre, ef::Vec2 size) {
    ef::SceneObject& o = point(name, centre);
    o.setTag(tag);
    o.addComponent<ef::Collider>().setBox(size);
    return o;
  }

  /// A wall that also carries a dongBang and a tanBang (with far-off widths, so
  /// that an order stays under way), whatever its tag: the tag decides whether
  /// a beam may use them.
  ef::SceneObject& pool(const std::string& name, const std::string& tag, ef::Vec2 centre, ef::Vec2 size) {
    ef::SceneObject& o = wall(name, tag, centre, size);
    ef::SceneObject& ice = point(name + "Ice", centre + ef::Vec2(0, 100));
    ice.setActive(false);
    ef::SceneObject& water = point(name + "Water", centre + ef::Vec2(0, 200));
    water.setActive(false);
    dongBang& freeze = o.addComponent<dongBang>();
    freeze.snow = ice.ref();
    freeze.snowScaleMax = 1000;
    tanBang& thaw = o.addComponent<tanBang>();
    thaw.water = water.ref();
    thaw.snowScaleMax = 1000;
    return o;
  }

  static bool freezing(const ef::SceneObject& o) { return o.getComponent<dongBang>()->freezing(); }
  static bool thawing(const ef::SceneObject& o) { return o.getComponent<tanBang>()->thawing(); }

  static ef::Vec2 at(const ef::SceneObject& o) { return o.transform().position().xy(); }

  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
};

}  // namespace game::beamtest

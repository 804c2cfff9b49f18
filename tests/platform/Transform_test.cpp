// Parent and child placement: world and local values, and re-parenting that
// keeps the world placement.

#include <gtest/gtest.h>

#include "platform/core/Engine.hpp"

namespace ef {
namespace {

// The rotations go through floating-point sines and cosines, so the results are compared with a
// tolerance.
void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(Transform, ChildFollowsParentTranslationRotationAndScale) {
  Engine engine;
  auto& parent = engine.createObject("p");
  auto& child = engine.createObject("c", &parent);
  parent.transform().setPosition({10, 0});
  parent.transform().setRotation(90);
  parent.transform().setLocalScale({2, 2});
  child.transform().setLocalPosition({1, 0});
  // The local (1, 0) is scaled to (2, 0), turned 90 degrees to (0, 2), then moved by the parent's
  // (10, 0).
  expectNear(child.transform().position(), {10, 2, 0});
  EXPECT_FLOAT_EQ(child.transform().rotation(), 90);
  expectNear(Vec3(child.transform().right()), {0, 1, 0});
  child.transform().setPosition({10, 4});
  // The same steps backwards: (10, 4) - (10, 0) = (0, 4), turned back to (4, 0), halved to (2, 0).
  expectNear(child.transform().localPosition(), {2, 0, 0});
}

TEST(Transform, ReparentKeepsWorldPlacement) {
  Engine engine;
  auto& a = engine.createObject("a");
  auto& b = engine.createObject("b");
  auto& c = engine.createObject("c", &a);
  a.transform().setPosition({5, 5});
  b.transform().setPosition({-3, 1});
  b.transform().setRotation(30);
  c.transform().setLocalPosition({1, 1});
  // Taken before the first change of parent, as the value that both changes must keep.
  const Vec3 world = c.transform().position();
  c.transform().setParent(&b.transform());
  expectNear(c.transform().position(), world);
  c.transform().setParent(nullptr);
  expectNear(c.transform().position(), world);
  // Without a parent, local and world placement are the same.
  expectNear(c.transform().localPosition(), world);
}

TEST(Transform, RefusesToBecomeItsOwnDescendant) {
  Engine engine;
  auto& a = engine.createObject("a");
  auto& b = engine.createObject("b", &a);
  // This would close a loop of parents, a under b under a. The call is ignored and both links stay
  // as they were.
  a.transform().setParent(&b.transform());
  EXPECT_EQ(a.transform().parent(), nullptr);
  EXPECT_EQ(b.transform().parent(), &a.transform());
}

TEST(Transform, ChangeCountSeesParentMoves) {
  Engine engine;
  auto& a = engine.createObject("a");
  auto& b = engine.createObject("b", &a);
  // Only a difference is checked, not by how much the count grows.
  const auto before = b.transform().changeCount();
  a.transform().setPosition({1, 0});
  EXPECT_NE(b.transform().changeCount(), before);
}

TEST(MoveTowards, StepsByAtMostTheDistanceAndLandsExactly) {
  struct Case {
    Vec3 from, to;
    float d;
    Vec3 expected;
  };
  // From (0, 0) to (3, 4) is a distance of 5, so a step of 5 just arrives and 3000 must not
  // overshoot. The last case has no distance at all, where dividing by the length would give no
  // valid number.
  const Case cases[] = {
      {{0, 0}, {10, 0}, 1, {1, 0}},   {{0, 0}, {0.5f, 0}, 1, {0.5f, 0}}, {{0, 0}, {3, 4}, 5, {3, 4}},
      {{0, 0}, {3, 4}, 3000, {3, 4}}, {{1, 1}, {1, 1}, 0, {1, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(moveTowards(c.from, c.to, c.d), c.expected);
}

}  // namespace
}  // namespace ef

// Splitting a level's polygon into convex pieces: a comb of many teeth is
// split, and a polygon of more points than a level needs is refused by name
// instead of taking seconds.

#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/PhysicsShapes.hpp"

namespace ef {
namespace {

// A comb: teeth of 0.125 units along the bottom, a straight back 6 units up.
std::vector<Vec2> comb(std::size_t points) {
  std::vector<Vec2> p;
  const std::size_t teeth = points - 2;
  for (std::size_t i = 0; i < teeth; ++i) p.push_back({float(i) * 0.125f, i % 2 ? 1.25f : 0.0f});
  p.push_back({float(teeth) * 0.125f, 6});
  p.push_back({0, 6});
  return p;
}

TEST(PolygonSplit, AConcaveCombSplitsAndTooManyPointsAreRefused) {
  std::vector<std::vector<Vec2>> pieces;
  EXPECT_EQ(PhysicsShapes::split(comb(PhysicsShapes::maxPolygonPoints), pieces), "");
  EXPECT_GT(pieces.size(), 1u);
  const std::string refused = PhysicsShapes::split(comb(2000), pieces);
  EXPECT_EQ(refused, "the polygon has 2000 points; at most 256 are taken (split it into several objects)");
  EXPECT_TRUE(pieces.empty());
}

}  // namespace
}  // namespace ef

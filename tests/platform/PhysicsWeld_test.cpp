// The outline of abutting and overlapping static pieces: shared sides and
// what lies inside another piece are dropped, each edge keeps its owner and
// knows its neighbours along the outline, also across owners.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/physics/PhysicsWeld.hpp"

namespace ef {
namespace {

WeldPiece box(std::size_t owner, float x0, float y0, float x1, float y1) {
  return {owner, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
}

bool same(b2Vec2 a, b2Vec2 b) { return b2Distance(a, b) < 1e-4f; }

// The edges as text "owner:(x1,y1)->(x2,y2)", sorted, for comparing outlines whole.
std::vector<std::string> describe(const std::vector<WeldEdge>& edges) {
  std::vector<std::string> out;
  char buf[96];
  for (const WeldEdge& e : edges) {
    std::snprintf(buf, sizeof buf, "%zu:(%g,%g)->(%g,%g)", e.owner, e.v1.x, e.v1.y, e.v2.x, e.v2.y);
    out.push_back(buf);
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(PhysicsWeld, OutlinesOfAbuttingAndOverlappingPieces) {
  struct Case {
    const char* name;
    std::vector<WeldPiece> pieces;
    std::vector<std::string> edges;
  };
  const std::vector<Case> cases = {
      {"a lone box keeps its four sides",
       {box(0, 0, 0, 2, 1)},
       {"0:(0,0)->(2,0)", "0:(0,1)->(0,0)", "0:(2,0)->(2,1)", "0:(2,1)->(0,1)"}},
      {"two floors side by side lose the sides they share",
       {box(0, 0, 0, 2, 1), box(1, 2, 0, 3, 1)},
       {"0:(0,0)->(2,0)", "0:(0,1)->(0,0)", "0:(2,1)->(0,1)", "1:(2,0)->(3,0)", "1:(3,0)->(3,1)", "1:(3,1)->(2,1)"}},
      {"a floor on bedrock: its bottom and that part of the bedrock's top go",
       {box(0, 0, 0, 4, 1), box(1, 1, 1, 3, 2)},
       {"0:(0,0)->(4,0)", "0:(0,1)->(0,0)", "0:(1,1)->(0,1)", "0:(4,0)->(4,1)", "0:(4,1)->(3,1)", "1:(1,2)->(1,1)",
        "1:(3,1)->(3,2)", "1:(3,2)->(1,2)"}},
      {"a wall beside a floor keeps only what rises above it",
       {box(0, -1, 0, 0, 3), box(1, 0, 0, 2, 1)},
       {"0:(-1,0)->(0,0)", "0:(-1,3)->(-1,0)", "0:(0,1)->(0,3)", "0:(0,3)->(-1,3)", "1:(0,0)->(2,0)", "1:(2,0)->(2,1)",
        "1:(2,1)->(0,1)"}},
      {"overlapping boxes: the parts inside the other go, shared stretches stay once",
       {box(0, 0, 0, 2, 1), box(1, 1, 0, 3, 1)},
       {"0:(0,0)->(2,0)", "0:(0,1)->(0,0)", "0:(2,1)->(0,1)", "1:(2,0)->(3,0)", "1:(3,0)->(3,1)", "1:(3,1)->(2,1)"}},
      {"a piece inside another adds nothing",
       {box(0, 0, 0, 4, 4), box(1, 1, 1, 2, 2)},
       {"0:(0,0)->(4,0)", "0:(0,4)->(0,0)", "0:(4,0)->(4,4)", "0:(4,4)->(0,4)"}},
      {"a slope on a floor against a platform of its height",
       {box(0, 0, -1, 4, 0), {1, {{2, 0}, {4, 0}, {4, 1}}}, box(2, 4, -1, 6, 1)},
       {"0:(0,-1)->(4,-1)", "0:(0,0)->(0,-1)", "0:(2,0)->(0,0)", "1:(4,1)->(2,0)", "2:(4,-1)->(6,-1)",
        "2:(6,-1)->(6,1)", "2:(6,1)->(4,1)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> want = c.edges;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(describe(PhysicsWeld::outline(c.pieces)), want);
  }
}

TEST(PhysicsWeld, NeighboursAlongTheOutlineCrossOwners) {
  // Floor, pool, floor in a row: each top's ghost vertices are the tops beside it.
  const auto edges = PhysicsWeld::outline({box(0, 0, 0, 2, 1), box(1, 2, 0, 3, 1), box(2, 3, 0, 5, 1)});
  auto top = [&](std::size_t owner) {
    for (const WeldEdge& e : edges)
      if (e.owner == owner && e.v1.y == 1 && e.v2.y == 1) return e;
    ADD_FAILURE() << "no top for " << owner;
    return WeldEdge{};
  };
  const WeldEdge pool = top(1);
  EXPECT_TRUE(same(pool.v1, {3, 1}) && same(pool.v2, {2, 1}));
  EXPECT_TRUE(same(pool.v0, {5, 1}));  // from the right floor's top
  EXPECT_TRUE(same(pool.v3, {0, 1}));  // on to the left floor's top
  // At the level's ends the outline turns down the outer sides.
  const WeldEdge left = top(0);
  EXPECT_TRUE(same(left.v0, {3, 1}));
  EXPECT_TRUE(same(left.v3, {0, 0}));
}

TEST(PhysicsWeld, CoordinatesThatMissByRoundingStillMeet) {
  // Sizes and places read from pixels (713.6 / 32 and so on) and added up can
  // miss each other in the last bits: a joint off by a few of them is still a joint.
  const float joint = 22.3f;
  float jointOther = joint;
  for (int i = 0; i < 8; ++i) jointOther = std::nextafter(jointOther, 30.0f);
  const auto edges = PhysicsWeld::outline({box(0, 20, 0, joint, 1), box(1, jointOther, 0, 25, 1)});
  for (const WeldEdge& e : edges) EXPECT_FALSE(std::abs(e.v1.x - e.v2.x) < 1e-3f && e.v1.x > 21 && e.v1.x < 23);
  EXPECT_EQ(edges.size(), 6u);
}

}  // namespace
}  // namespace ef

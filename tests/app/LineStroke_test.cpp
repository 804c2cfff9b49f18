// A drawn polyline covers exactly the points within half its width of the
// line, round every corner and with repeated points, as a beam that bends at
// mirrors and ends with its last points on one spot is drawn.

#include "app/LineStroke.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ef {
namespace {

bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const float d1 = ef::cross(b - a, p - a), d2 = ef::cross(c - b, p - b), d3 = ef::cross(a - c, p - c);
  const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

bool covered(const LineStroke& s, Vec2 p) {
  for (std::size_t i = 0; i + 2 < s.indices.size(); i += 3)
    if (inTriangle(p, s.positions[s.indices[i]], s.positions[s.indices[i + 1]], s.positions[s.indices[i + 2]]))
      return true;
  return false;
}

float distanceToPolyline(Vec2 p, const std::vector<Vec2>& pts) {
  float best = 1e9f;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const Vec2 ab = pts[i + 1] - pts[i];
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    const float u = len2 > 0 ? std::clamp(((p - pts[i]).x * ab.x + (p - pts[i]).y * ab.y) / len2, 0.0f, 1.0f) : 0;
    best = std::min(best, (p - (pts[i] + ab * u)).length());
  }
  return best;
}

TEST(LineStroke, CoversThePointsWithinHalfItsWidthRoundEveryCorner) {
  struct Case {
    const char* what;
    std::vector<Vec2> points;
  };
  const Case cases[] = {
      {"a right angle, its last points repeated", {{0, 0}, {2, 0}, {2, 2}, {2, 2}, {2, 2}}},
      {"a sharp turn back", {{0, 0}, {2, 0.3f}, {0.2f, 0.8f}}},
      {"a zigzag with a repeated middle point", {{0, 0}, {1, 1}, {1, 1}, {2, 0}, {3, 1}}},
  };
  const float width = 0.4f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LineStroke s = strokePolyline(c.points, std::vector<float>(c.points.size(), width));
    ASSERT_EQ(s.positions.size(), s.along.size());
    int checked = 0;
    for (float x = -0.5f; x <= 3.5f; x += 0.05f)
      for (float y = -0.5f; y <= 2.5f; y += 0.05f) {
        const float d = distanceToPolyline({x, y}, c.points);
        if (d < width / 2 * 0.97f) {
          EXPECT_TRUE(covered(s, {x, y})) << x << ", " << y << " lies on the line";
          ++checked;
        } else if (d > width / 2 * 1.01f) {
          EXPECT_FALSE(covered(s, {x, y})) << x << ", " << y << " lies off the line";
        }
      }
    EXPECT_GT(checked, 0);
  }
}

TEST(LineStroke, ALineOfOneSpotDrawsNothing) {
  EXPECT_TRUE(strokePolyline({{1, 1}, {1, 1}, {1, 1}}, {0.2f, 0.2f, 0.2f}).indices.empty());
  EXPECT_TRUE(strokePolyline({{1, 1}}, {0.2f}).indices.empty());
}

TEST(LineStroke, ColoursFollowThePlaceAlongTheLine) {
  const LineStroke s = strokePolyline({{0, 0}, {1, 0}, {1, 0}}, {0.2f, 0.2f, 0.2f});
  for (std::size_t i = 0; i < s.positions.size(); ++i) {
    // Points of the first end take its colour; those of the end that repeats
    // take the colour of its first copy.
    if (s.positions[i].x < 0.5f)
      EXPECT_FLOAT_EQ(s.along[i], 0.0f);
    else
      EXPECT_FLOAT_EQ(s.along[i], 0.5f);
  }
}

}  // namespace
}  // namespace ef

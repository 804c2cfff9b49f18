/*
 * Builds the triangles of a thick line in two passes over the cleaned-up points: first a quad per
 * segment, then a disc per point to fill the corners and round the ends. Two distinct points give
 * 4 + 2 * 17 = 38 positions and 2 + 2 * 16 = 34 triangles.
 */
#include "app/LineStroke.hpp"

#include <cmath>
#include <numbers>

namespace ef {
namespace {

// Sides of the polygon that stands for a joint's disc: within 2 % of its radius.
constexpr int kJointSides = 16;

}  // namespace

LineStroke strokePolyline(const std::vector<Vec2>& points, const std::vector<float>& widths) {
  LineStroke out;
  struct Kept {
    Vec2 p;
    float radius, t;
  };
  std::vector<Kept> kept;
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Taken from the index in the full list, so dropped repeats do not shift it: five points whose
    // last three coincide keep 0, 0.25 and 0.5.
    const float t = n > 1 ? float(i) / float(n - 1) : 0;
    const float radius = (i < widths.size() ? widths[i] : 0) / 2;
    // Besides adding nothing, a repeat would give a segment without a direction. The first point's
    // width is the one kept.
    if (!kept.empty() && (points[i] - kept.back().p).length() < 1e-6f) continue;
    kept.push_back({points[i], radius, t});
  }
  if (kept.size() < 2) return out;

  auto add = [&](Vec2 p, float t) {
    out.positions.push_back(p);
    out.along.push_back(t);
    return int(out.positions.size()) - 1;
  };
  for (std::size_t i = 0; i + 1 < kept.size(); ++i) {
    const Kept& a = kept[i];
    const Kept& b = kept[i + 1];
    const Vec2 dir = (b.p - a.p).normalized();
    const Vec2 side{-dir.y, dir.x};
    const int a0 = add(a.p + side * a.radius, a.t), a1 = add(a.p - side * a.radius, a.t);
    const int b0 = add(b.p + side * b.radius, b.t), b1 = add(b.p - side * b.radius, b.t);
    out.indices.insert(out.indices.end(), {a0, a1, b0, b0, a1, b1});
  }
  for (const Kept& k : kept) {
    const int centre = add(k.p, k.t);
    int first = -1, previous = -1;
    for (int s = 0; s < kJointSides; ++s) {
      const float angle = 2 * std::numbers::pi_v<float> * float(s) / kJointSides;
      const int rim = add(k.p + Vec2{std::cos(angle), std::sin(angle)} * k.radius, k.t);
      if (previous >= 0) out.indices.insert(out.indices.end(), {centre, previous, rim});
      if (first < 0) first = rim;
      previous = rim;
    }
    // Closes the disc from the last rim point back to the first.
    out.indices.insert(out.indices.end(), {centre, previous, first});
  }
  return out;
}

}  // namespace ef

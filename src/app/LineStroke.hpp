#pragma once
// The triangles that draw a polyline at its width: a band of the full width
// along every segment and a round joint (a disc of the same width) on every
// point, so a bent line keeps its width round each corner and ends round.
// Points that repeat the one before add nothing (a beam whose last points all
// lie where it ended), and a line with fewer than two distinct points draws
// nothing. World units in, world units out.

#include <vector>

#include "platform/core/Vec.hpp"

namespace ef {

struct LineStroke {
  /// Corners of the triangles.
  std::vector<Vec2> positions;
  /// For each position, where along the line it belongs, 0 (first point) to
  /// 1 (last point), for the colour between the two ends.
  std::vector<float> along;
  /// Three indices into positions per triangle.
  std::vector<int> indices;
};

/// The stroke of `points`; widths[i] is the full width at point i (as many as points).
LineStroke strokePolyline(const std::vector<Vec2>& points, const std::vector<float>& widths);

}  // namespace ef

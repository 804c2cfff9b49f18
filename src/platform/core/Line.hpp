#pragma once
// A line: a polyline the front end draws as a strip of varying width and
// colour from its first point to its last. Pure drawing data; the headless
// build only keeps it. It is drawn while the component is enabled and its
// object active.

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Vec.hpp"

namespace ef {

class Line : public Component {
 public:
  /// The points, world units: in the world, or in the object's local space
  /// when useWorldSpace is false. Set from code only (no scene setting).
  std::vector<Vec2> points;
  /// Points are world positions; false: local to the object (setting "useWorldSpace", default true).
  bool useWorldSpace = true;
  /// Width at the first point, world units (setting "startWidth", default 0.1).
  float startWidth = 0.1f;
  /// Width at the last point, world units (setting "endWidth", default 0.1).
  float endWidth = 0.1f;
  /// Colour at the first point (setting "startColor", default white).
  Color startColor;
  /// Colour at the last point (setting "endColor", default white).
  Color endColor;
  /// Draw order among lines and sprites, higher on top (setting "sortingOrder", default 0).
  int sortingOrder = 0;

  /// Replaces the points.
  void setPoints(std::vector<Vec2> newPoints) { points = std::move(newPoints); }
  /// Number of points.
  std::size_t pointCount() const { return points.size(); }
  /// Point `i` in the world, world units (through the transform when local).
  /// `i` must be below pointCount().
  Vec2 worldPoint(std::size_t i) const;
  /// Width at `t` from 0 (first point) to 1 (last point), world units.
  float widthAt(float t) const;
  /// Colour at `t` from 0 (first point) to 1 (last point).
  Color colorAt(float t) const;
};

}  // namespace ef

#pragma once
// The rectangle of a user-interface element on the canvas.
//
// The canvas is 1920 x 1080 canvas pixels; the front end scales it to the
// window, keeping its shape (bars fill the rest). A UI object (Layers::UI)
// keeps canvas pixels in its Transform: the position is the centre of its
// rectangle, x to the right and y up from the bottom-left corner of the
// canvas. Children move with their parents and scales apply, so an element's
// rectangle on the canvas comes from its world transform.

#include "platform/core/Component.hpp"
#include "platform/core/Vec.hpp"

namespace ef {

/// Size of the canvas, canvas pixels.
inline constexpr Vec2 canvasSize{1920, 1080};

/// An axis-aligned rectangle: x, y of its bottom-left corner, width and height.
struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  /// The bottom-left corner.
  constexpr Vec2 min() const { return {x, y}; }
  /// The top-right corner.
  constexpr Vec2 max() const { return {x + w, y + h}; }
  constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  /// True when `p` lies inside or on the edge.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  constexpr bool operator==(const Rect&) const = default;
};

/// Makes its object a user-interface element of the given size. Image, Text,
/// Button, Slider, ScrollView and PointerEvents work on the rectangle it gives.
class UiRect : public Component {
 public:
  /// Width and height before scaling, canvas pixels (setting "size").
  Vec2 size;
  /// Draw order offset (setting "sortOrder", default 0). An element's order is
  /// the sum of its own and every enclosing element's sortOrder; a higher order
  /// is drawn later and lies on top. Within equal orders, tree order decides.
  int sortOrder = 0;

  /// The bounds of the element on the canvas after its world transform (with a
  /// rotation, the bounds of the turned rectangle), canvas pixels.
  Rect canvasRect() const;
  /// The centre of the element on the canvas (its world position), canvas pixels.
  Vec2 canvasCenter() const;
  /// True when a canvas point lies on the element (exact for turned elements;
  /// an element scaled to zero contains nothing).
  bool containsCanvasPoint(Vec2 canvas) const;

  void onCreate() override;
};

}  // namespace ef

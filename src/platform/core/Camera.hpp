#pragma once
// An orthographic camera looking down the z axis at the x-y plane. The front
// end draws the world through the main camera; game code turns screen points
// into world points with it.

#include "platform/core/Component.hpp"
#include "platform/core/Vec.hpp"

namespace ef {

class Camera : public Component {
 public:
  /// Half the height of the view on a 16:9 screen, world units. Every screen
  /// shows at least the 16:9 rectangle of 2 × orthographicSize high around the
  /// camera: wider screens show more at the sides, narrower ones more above and below.
  float orthographicSize = 5;
  /// Width over height of the rectangle that every screen shows whole.
  static constexpr float designAspect = 16.0f / 9.0f;
  /// Colour behind everything.
  Color background{0.08f, 0.09f, 0.14f, 1};

  /// The main camera: the first active camera on an object tagged "MainCamera",
  /// else the first active camera; null when there is none.
  static Camera* main();

  /// Half the width of the view for a screen of `screenSize` pixels, world units.
  float halfWidth(Vec2 screenSize) const;
  /// Half the height of the view for a screen of `screenSize` pixels, world units
  /// (orthographicSize, or more on screens narrower than 16:9).
  float halfHeight(Vec2 screenSize) const;
  /// The world point under screen pixel `screen` (y down, on the engine's input
  /// screen size) at `depth` world units in front of the camera.
  Vec3 screenToWorld(Vec2 screen, float depth) const;
  /// The screen pixel (y down) where world point `world` is seen.
  Vec2 worldToScreen(Vec3 world) const;
};

}  // namespace ef

#pragma once
// The one place where scene file coordinates become scene coordinates.
//
// Tiled measures in pixels with y growing downwards and turns objects
// clockwise. Scenes measure world objects in world units (metres) with y up
// and turn them counter-clockwise; user-interface objects stay in pixels of
// the canvas (canvasSize in UiRect.hpp), but with y up as well
// (y = canvas height - pixel y).

#include "platform/core/Vec.hpp"

namespace ef {

/// How the pixels of one layer of a scene file map to scene coordinates.
class PixelSpace {
 public:
  /// World objects: `pixelsPerUnit` pixels to a world unit, world y = -pixel y / pixelsPerUnit.
  static PixelSpace world(float pixelsPerUnit);
  /// User-interface objects: canvas pixels, y = canvas height - pixel y.
  static PixelSpace canvas();

  /// A position in the file (pixels, y down) as a scene position (y up).
  Vec2 point(Vec2 pixels) const;
  /// A displacement in the file (pixels, y down) as a scene displacement (y up).
  Vec2 offset(Vec2 pixels) const;
  /// A size in the file (pixels) in scene units; sizes keep their sign.
  Vec2 size(Vec2 pixels) const { return pixels * unitsPerPixel_; }
  /// A length in the file (pixels) in scene units.
  float length(float pixels) const { return pixels * unitsPerPixel_; }
  /// Tiled's clockwise degrees as scene degrees (counter-clockwise).
  static float rotation(float clockwiseDegrees);
  /// A scene displacement turned counter-clockwise by `degrees`.
  static Vec2 turn(Vec2 v, float degrees);

 private:
  PixelSpace(float unitsPerPixel, float yOrigin) : unitsPerPixel_(unitsPerPixel), yOrigin_(yOrigin) {}
  float unitsPerPixel_;
  float yOrigin_;  // scene y of pixel row 0
};

}  // namespace ef

/*
 * Applies one scale and one origin to file coordinates: world layers divide by pixelsPerUnit
 * around 0, canvas layers keep their pixels and count y from the canvas height.
 */
#include "platform/scenefile/Units.hpp"

#include <cmath>
#include <numbers>

#include "platform/ui/UiRect.hpp"

namespace ef {

PixelSpace PixelSpace::world(float pixelsPerUnit) { return PixelSpace(1.0f / pixelsPerUnit, 0.0f); }

PixelSpace PixelSpace::canvas() { return PixelSpace(1.0f, canvasSize.y); }

// At 100 pixels per unit, pixel (50, 200) becomes (0.5, -2).
Vec2 PixelSpace::point(Vec2 pixels) const { return {pixels.x * unitsPerPixel_, yOrigin_ - pixels.y * unitsPerPixel_}; }

Vec2 PixelSpace::offset(Vec2 pixels) const { return {pixels.x * unitsPerPixel_, -pixels.y * unitsPerPixel_}; }

// Zero is returned as it is, because negating it would give -0.0.
float PixelSpace::rotation(float clockwiseDegrees) { return clockwiseDegrees == 0.0f ? 0.0f : -clockwiseDegrees; }

Vec2 PixelSpace::turn(Vec2 v, float degrees) {
  if (degrees == 0.0f) return v;
  const float r = degrees * (std::numbers::pi_v<float> / 180.0f);
  const float c = std::cos(r), s = std::sin(r);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace ef

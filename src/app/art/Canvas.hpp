#pragma once
// A small RGBA canvas for painting the game's art by code: anti-aliased
// shapes from signed distances, gradients, outlines and glows. Pictures are
// painted once at start-up and handed to SDL as textures.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Vec.hpp"

namespace ef::art {

/// A colour with straight (not premultiplied) alpha, channels 0 to 1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

/// Mixes two colours: t = 0 gives a, 1 gives b.
Rgba mix(Rgba a, Rgba b, float t);
/// A colour from 0xRRGGBB and an alpha.
Rgba hex(std::uint32_t rgb, float a = 1);

/// Signed distance of a point to a shape: negative inside, in pixels.
using Distance = std::function<float(Vec2 p)>;
/// The paint of a point inside a shape.
using Paint = std::function<Rgba(Vec2 p)>;

Distance circle(Vec2 centre, float radius);
Distance ellipse(Vec2 centre, Vec2 radii);
Distance roundedBox(Vec2 centre, Vec2 halfSize, float radius);
/// A convex or concave polygon through `points` (pixels).
Distance polygon(std::vector<Vec2> points);
/// A capsule-shaped stroke from a to b.
Distance segment(Vec2 a, Vec2 b, float halfWidth);
Distance unite(Distance a, Distance b);
Distance subtract(Distance a, Distance b);

/// A paint of one colour.
Paint solid(Rgba c);
/// A vertical gradient from `top` at y0 to `bottom` at y1.
Paint vertical(Rgba top, Rgba bottom, float y0, float y1);
/// A radial gradient from `inner` at the centre to `outer` at `radius`.
Paint radial(Rgba inner, Rgba outer, Vec2 centre, float radius);

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  /// Pixels as 0xAARRGGBB words, row by row from the top.
  std::vector<std::uint32_t> argb() const;

  /// Paints the inside of a shape over what is there (anti-aliased edge).
  void fill(const Distance& shape, const Paint& paint);
  /// Paints a band of `width` pixels along the shape's edge.
  void outline(const Distance& shape, float width, Rgba colour);
  /// Paints a soft glow that fades over `radius` pixels outside the shape.
  void glow(const Distance& shape, float radius, Rgba colour);

 private:
  void blend(int x, int y, Rgba c, float coverage);
  int width_, height_;
  std::vector<Rgba> pixels_;
};

}  // namespace ef::art

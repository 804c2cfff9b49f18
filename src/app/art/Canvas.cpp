/*
 * Shapes are functions that give a signed distance in pixels and paints are functions that give a
 * colour; nothing is computed until a canvas call asks them at each pixel's centre. fill(),
 * outline() and glow() all end in blend(), which lays the new colour over what the pixel holds, so
 * later calls cover earlier ones. Pixels stay floats with straight alpha until argb() rounds them
 * to packed words.
 */
#include "app/art/Canvas.hpp"

#include <algorithm>
#include <cmath>

namespace ef::art {

Rgba mix(Rgba a, Rgba b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba hex(std::uint32_t rgb, float a) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}

Distance circle(Vec2 c, float r) {
  return [=](Vec2 p) { return (p - c).length() - r; };
}

Distance ellipse(Vec2 c, Vec2 radii) {
  // A good approximation: scale to the unit circle and back by the smaller radius.
  return [=](Vec2 p) {
    const Vec2 q{(p.x - c.x) / radii.x, (p.y - c.y) / radii.y};
    // Along the longer radius the distance comes out short: with radii 10 and 20, a point 5 pixels
    // beyond the long end gives (25 / 20 - 1) * 10 = 2.5. Both radii must be above zero.
    return (q.length() - 1) * std::min(radii.x, radii.y);
  };
}

Distance roundedBox(Vec2 c, Vec2 half, float r) {
  return [=](Vec2 p) {
    // Measures from a box shrunk by r, then takes r off again, which rounds the corners; r must
    // not exceed either half size.
    const Vec2 d{std::fabs(p.x - c.x) - half.x + r, std::fabs(p.y - c.y) - half.y + r};
    const Vec2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
    return outside.length() + std::min(std::max(d.x, d.y), 0.0f) - r;
  };
}

Distance polygon(std::vector<Vec2> v) {
  return [v = std::move(v)](Vec2 p) {
    float d = 1e9f;
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is included.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
      const Vec2 e = v[j] - v[i], w = p - v[i];
      const float t = std::clamp(dot(w, e) / std::max(dot(e, e), 1e-9f), 0.0f, 1.0f);
      d = std::min(d, (w - e * t).length());
      // Even-odd rule: each edge crossed to the right of p toggles `inside`. Horizontal edges fail
      // the first test, so the division never meets a zero height.
      if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
        inside = !inside;
    }
    return inside ? -d : d;
  };
}

Distance segment(Vec2 a, Vec2 b, float hw) {
  return [=](Vec2 p) {
    const Vec2 e = b - a, w = p - a;
    const float t = std::clamp(dot(w, e) / std::max(dot(e, e), 1e-9f), 0.0f, 1.0f);
    return (w - e * t).length() - hw;
  };
}

Distance unite(Distance a, Distance b) {
  return [=](Vec2 p) { return std::min(a(p), b(p)); };
}

Distance subtract(Distance a, Distance b) {
  return [=](Vec2 p) { return std::max(a(p), -b(p)); };
}

Paint solid(Rgba c) {
  return [=](Vec2) { return c; };
}

Paint vertical(Rgba top, Rgba bottom, float y0, float y1) {
  return [=](Vec2 p) { return mix(top, bottom, (p.y - y0) / std::max(y1 - y0, 1e-6f)); };
}

Paint radial(Rgba inner, Rgba outer, Vec2 c, float r) {
  return [=](Vec2 p) { return mix(inner, outer, (p - c).length() / std::max(r, 1e-6f)); };
}

Canvas::Canvas(int w, int h) : width_(w), height_(h), pixels_(std::size_t(w) * h, Rgba{0, 0, 0, 0}) {}

void Canvas::blend(int x, int y, Rgba c, float coverage) {
  const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (a <= 0) return;
  Rgba& d = pixels_[std::size_t(y) * width_ + x];
  // Dividing by the combined alpha keeps the colour straight: half-covered white over an empty
  // pixel stays white with alpha 0.5, not grey.
  const float out = a + d.a * (1 - a);
  if (out <= 0) return;
  d.r = (c.r * a + d.r * d.a * (1 - a)) / out;
  d.g = (c.g * a + d.g * d.a * (1 - a)) / out;
  d.b = (c.b * a + d.b * d.a * (1 - a)) / out;
  d.a = out;
}

void Canvas::fill(const Distance& shape, const Paint& paint) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Vec2 p{x + 0.5f, y + 0.5f};
      // The edge is one pixel wide: distance -0.5 gives full coverage, 0 gives half, 0.5 gives
      // none.
      const float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
      if (coverage > 0) blend(x, y, paint(p), coverage);
    }
}

void Canvas::outline(const Distance& shape, float w, Rgba colour) {
  // The band lies inside the edge, from distance -w to 0, so an outline never makes a shape
  // larger.
  fill([&](Vec2 p) { return std::fabs(shape(p) + w * 0.5f) - w * 0.5f; }, solid(colour));
}

void Canvas::glow(const Distance& shape, float radius, Rgba colour) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const float d = shape({x + 0.5f, y + 0.5f});
      // Points inside are skipped, so a glow leaves the shape's interior untouched whether it is
      // drawn before or after the fill.
      if (d <= 0 || d >= radius) continue;
      const float t = 1 - d / radius;
      blend(x, y, colour, t * t);
    }
}

std::vector<std::uint32_t> Canvas::argb() const {
  std::vector<std::uint32_t> out(pixels_.size());
  auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    const Rgba& p = pixels_[i];
    out[i] = (byte(p.a) << 24) | (byte(p.r) << 16) | (byte(p.g) << 8) | byte(p.b);
  }
  return out;
}

}  // namespace ef::art

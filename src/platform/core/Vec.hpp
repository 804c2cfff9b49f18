#pragma once
// Small value types of the engine: 2D and 3D vectors of 32-bit floats in world
// units, and colours.

#include <cmath>

namespace ef {

/// A 2D point or direction in world units; y points up.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;

  /// Length in world units.
  float length() const { return std::sqrt(x * x + y * y); }
  /// Unit vector in the same direction; the zero vector stays zero.
  Vec2 normalized() const {
    const float l = length();
    return l > 1e-12f ? Vec2{x / l, y / l} : Vec2{};
  }
};

constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

/// A position in world units; z orders drawing and is 0 unless a caller sets it.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;

  /// The x and y of the position.
  constexpr Vec2 xy() const { return {x, y}; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
};

/// Moves `current` straight towards `target` by at most `maxDistance`, landing
/// exactly on the target when it is nearer than that.
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec2 moveTowards(Vec2 current, Vec2 target, float maxDistance);

/// A colour with channels from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace ef

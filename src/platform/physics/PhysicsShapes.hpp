#pragma once
// Internal to the physics layer: turning a Collider's description into Box2D
// shapes and fixtures. Only the physics sources include this header.

#include <box2d/box2d.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Vec.hpp"

namespace ef {

class Body;
class Collider;

/// Maps a collider's local points into the frame of the physics body that
/// holds its fixtures: scale, then turn by `angle` (radians), then shift by `offset`.
struct ShapeFrame {
  Vec2 scale{1, 1};
  float angle = 0;
  Vec2 offset{};

  b2Vec2 apply(Vec2 p) const;
  /// The factor on radii (the larger scale).
  float radiusScale() const;
};

/// One Box2D shape of a collider.
struct ShapeSpec {
  enum class Kind { Polygon, Circle, Chain };
  Kind kind = Kind::Polygon;
  b2PolygonShape polygon;
  b2CircleShape circle;
  std::vector<b2Vec2> chain;  // chain vertices, in order
  b2Vec2 prev, next;          // ghost vertices of an open chain
  bool loop = false;
  float densityFactor = 1;  // capsule ends overlap the middle box: they count half
};

struct PhysicsShapes {
  /// The smallest half-extent, radius or polygon area that makes a shape, world units.
  static constexpr float minExtent = 0.001f;

  /// Fills pieces[0, count) with the shapes of `c` under `frame` (pieces keeps its
  /// capacity between calls). Returns false, with `count` 0, when the shape is
  /// too small or flat to simulate; `error` then says why if the description itself is bad.
  static bool build(const Collider& c, const ShapeFrame& frame, std::vector<ShapeSpec>& pieces, std::size_t& count,
                    std::string& error);
  /// Most points a polygon may have.
  static constexpr std::size_t maxPolygonPoints = 256;
  /// Splits a simple polygon of at most maxPolygonPoints points into convex
  /// pieces of at most b2_maxPolygonVertices vertices, counter-clockwise.
  /// Returns an error text, empty on success.
  static std::string split(std::vector<Vec2> points, std::vector<std::vector<Vec2>>& pieces);
  /// Adds the fixtures of pieces[0, count) to `body` for collider `c`.
  static void createFixtures(Collider& c, b2Body& body, const std::vector<ShapeSpec>& pieces, std::size_t count);
  /// Changes the existing fixtures of `c` into pieces[0, count) in place, keeping
  /// their contacts; false (nothing changed) when the fixtures are of another layout.
  static bool updateFixtures(Collider& c, const std::vector<ShapeSpec>& pieces, std::size_t count);
};

/// Where the collider's local space lies in the frame of the physics body that
/// holds its fixtures (`owner` null: a static body of its own).
ShapeFrame shapeFrameOf(const Collider& c, const Body* owner);
/// Makes Box2D recompute the bounds of the body's fixtures after their shapes
/// changed in place, and wakes what they may touch.
void refreshProxies(b2Body& body);

/// A normal as the engine reports it. Box2D normalises an edge's direction to
/// find its normal, which can miss an axis in the last bit (0.99999994); game
/// rules test for level ground and vertical walls exactly, so a normal within
/// 1e-6 of an axis is reported as that axis.
inline Vec2 axisSnapped(b2Vec2 n) {
  constexpr float k = 1e-6f;
  if (std::abs(n.x) <= k && std::abs(std::abs(n.y) - 1) <= k) return {0, n.y > 0 ? 1.0f : -1.0f};
  if (std::abs(n.y) <= k && std::abs(std::abs(n.x) - 1) <= k) return {n.x > 0 ? 1.0f : -1.0f, 0};
  return {n.x, n.y};
}

/// The collider that owns a fixture.
inline Collider* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

}  // namespace ef

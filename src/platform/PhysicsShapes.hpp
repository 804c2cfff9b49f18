#pragma once
// Internal to the physics layer: turning a Collider's description into Box2D
// shapes and fixtures. Only the physics sources include this header.

#include <box2d/box2d.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Vec.hpp"

namespace ef {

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
  std::vector<b2Vec2> chain;   // chain vertices, in order
  b2Vec2 prev, next;           // ghost vertices of an open chain
  bool loop = false;
  float densityFactor = 1;     // capsule ends overlap the middle box: they count half
};

struct PhysicsShapes {
  /// The smallest half-extent, radius or polygon area that makes a shape, world units.
  static constexpr float minExtent = 0.001f;

  /// Fills pieces[0, count) with the shapes of `c` under `frame` (pieces keeps its
  /// capacity between calls). Returns false, with `count` 0, when the shape is
  /// too small or flat to simulate; `error` then says why if the description itself is bad.
  static bool build(const Collider& c, const ShapeFrame& frame, std::vector<ShapeSpec>& pieces, std::size_t& count,
                    std::string& error);
  /// Splits a simple polygon into convex pieces of at most b2_maxPolygonVertices
  /// vertices, counter-clockwise. Returns an error text, empty on success.
  static std::string split(std::vector<Vec2> points, std::vector<std::vector<Vec2>>& pieces);
  /// Adds the fixtures of pieces[0, count) to `body` for collider `c`.
  static void createFixtures(Collider& c, b2Body& body, const std::vector<ShapeSpec>& pieces, std::size_t count);
  /// Changes the existing fixtures of `c` into pieces[0, count) in place, keeping
  /// their contacts; false (nothing changed) when the fixtures are of another layout.
  static bool updateFixtures(Collider& c, const std::vector<ShapeSpec>& pieces, std::size_t count);
};

/// The collider that owns a fixture.
inline Collider* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

}  // namespace ef

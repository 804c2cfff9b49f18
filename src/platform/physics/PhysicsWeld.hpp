#pragma once
// Internal to the physics layer: the outline of solid static geometry as one
// surface. Level ground is built from boxes and polygons that abut (a floor
// beside a pool beside a floor, floors on bedrock). A body sliding over such a
// joint catches on the inner sides of the pieces: Box2D meets them as walls.
// Welding gives the outline of the pieces' union instead: sides that two
// pieces share (or that lie inside another piece) are dropped, and each edge
// that remains knows its neighbours along the outline (Box2D's ghost vertices),
// even where the neighbour belongs to another piece, so that nothing catches
// at the joints. Each edge keeps the index of the piece's owner, so a contact
// still names the object whose surface was touched.

#include <box2d/box2d.h>

#include <cstddef>
#include <vector>

namespace ef {

/// A convex piece of solid static geometry, world units, counter-clockwise.
struct WeldPiece {
  std::size_t owner = 0;       ///< whose piece it is (an index of the caller's)
  std::vector<b2Vec2> points;  ///< 3 or more, counter-clockwise
};

/// One edge of the welded outline, world units. Solid lies to the left of
/// v1 -> v2 (its outward normal is the right-hand normal); v0 and v3 are the
/// outline's vertices before v1 and after v2.
struct WeldEdge {
  std::size_t owner = 0;
  b2Vec2 v0, v1, v2, v3;
};

struct PhysicsWeld {
  /// Points closer than this count as one and a side this far inside a piece is on it, world units.
  static constexpr float tolerance = 1e-4f;
  /// Edges shorter than this are left out of the outline, world units.
  static constexpr float shortest = 1e-3f;

  /// The outline of the union of `pieces`: every edge of every piece, less what
  /// lies inside another piece or against a side of another piece (opposite
  /// direction), with coincident sides of overlapping pieces kept once. Edges come
  /// in the order of their pieces and their sides.
  static std::vector<WeldEdge> outline(const std::vector<WeldPiece>& pieces);
};

}  // namespace ef

#pragma once
// The walking and first-touch rules that every walking figure of the game
// obeys in the same way: walking one physics step by writing the position
// (along the ground, or straight on in the air), not walking into the object
// that blocks the figure, and what the first touch of a contact means (ground,
// a blocking wall, or nothing). What a continuing contact means differs from
// figure to figure and stays with each of them.
//
// Contact points: a point is "below" when its y is less than the y of the
// figure's position. Normals point from the other collider towards the
// figure; a normal whose |x| is exactly 1 is a vertical wall.

#include <vector>

#include "platform/core/ObjectRef.hpp"
#include "platform/core/Vec.hpp"
#include "platform/physics/Collision.hpp"

namespace ef {
class Transform;
}

namespace game {

/// What a contact means to a walking figure.
enum class Touch {
  None,    ///< nothing
  Ground,  ///< the figure stands on the other object
  Block,   ///< the other object blocks the figure sideways
};

/// The sign of a walking direction: -1 or +1 (the sign of 0 counts as +1).
float walkSign(float v);

/// True when `p` lies below a figure whose position has height `y`.
inline bool isBelow(const ef::ContactPoint& p, float y) { return p.point.y < y; }

/// True when the normal of `p` has an x of exactly 1 or -1: a vertical wall.
bool isWall(const ef::ContactPoint& p);

/// What the first touch of a switched-on contact with `points` means to a
/// figure at height `y`: one point below grounds it (blocks it when it is a
/// wall), a point above means nothing; two points at different heights block,
/// two at equal height ground when the first is below; any other number of
/// points means nothing.
Touch touchAtBegin(const std::vector<ef::ContactPoint>& points, float y);

/// One physics step of walking for the figure at `self`, with `direction` the
/// x of its walking direction (-1, 0 or 1):
/// - nothing when `direction` is 0;
/// - nothing when `blocker` is set and lies on the side of the walk (by the
///   sign of its x minus the figure's x, 0 counting as +1);
/// - otherwise, with d = direction x `speed` and t = stepFrameTime(`stepSeconds`)
///   (the 60 Hz frame time, for a physics step of `stepSeconds` of scaled
///   time), the position moves by (d x normal.y x t, -d x normal.x x t, 0) on
///   the ground, along the surface whose normal is `groundNormal`, or by
///   (d x t, 0, 0) in the air, and `blocker` is cleared (the figure walked
///   away from it).
/// A figure thus walks `speed` x 50 / 60 world units per second of game time
/// (`speed` 3: 2.5 units per second) whatever the display's frame rate.
/// Returns true when the figure moved.
bool walkStep(ef::Transform& self, ef::ObjectRef& blocker, float direction, float speed, bool ground,
              ef::Vec2 groundNormal, float stepSeconds);

}  // namespace game

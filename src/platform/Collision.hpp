#pragma once
// What a component is told when its colliders touch or overlap others.

#include <vector>

#include "platform/Vec.hpp"

namespace ef {

class SceneObject;
class Collider;

/// One point of a touching contact.
struct ContactPoint {
  Vec2 point;        ///< world position, world units
  Vec2 normal;       ///< unit normal pointing from the other collider towards the receiver
  float separation;  ///< negative when the shapes overlap, world units
};

/// A touching contact between the receiver's collider and another.
struct Collision {
  SceneObject* other = nullptr;       ///< the object of the other collider
  Collider* otherCollider = nullptr;  ///< the other collider
  Collider* collider = nullptr;       ///< the receiver's own collider
  bool enabled = true;                ///< false when the contact was switched off for this step
  std::vector<ContactPoint> points;   ///< 1 or 2 points, in the physics engine's order
};

/// An overlap between a trigger and another collider.
struct TriggerHit {
  SceneObject* other = nullptr;       ///< the object of the other collider
  Collider* otherCollider = nullptr;  ///< the other collider
  Collider* collider = nullptr;       ///< the receiver's own collider
};

}  // namespace ef

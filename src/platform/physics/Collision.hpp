#pragma once
// What a component is told when its colliders touch or overlap others.

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/Vec.hpp"

namespace ef {

class SceneObject;
class Collider;

/// One point of a touching contact.
struct ContactPoint {
  Vec2 point;        ///< world position, world units
  Vec2 normal;       ///< unit normal pointing from the other collider towards the receiver
  float separation;  ///< negative when the shapes overlap, world units
};

/// The points of a touching contact, used like a const std::vector<ContactPoint>.
/// The physics layer works them out when they are first read (most listeners of
/// a contact that goes on never look at them), from the contact as it was when
/// the event was made; a copy holds its points.
class ContactPoints {
 public:
  ContactPoints() = default;
  ContactPoints(std::vector<ContactPoint> list) : list_(std::move(list)) {}
  ContactPoints(const ContactPoints& other) : list_(other.list()) {}
  ContactPoints& operator=(const ContactPoints& other) {
    if (this != &other) {
      list_ = other.list();
      source_ = nullptr;
    }
    return *this;
  }
  ContactPoints& operator=(std::vector<ContactPoint> list) {
    list_ = std::move(list);
    source_ = nullptr;
    return *this;
  }

  const std::vector<ContactPoint>& list() const {
    if (source_) fill();
    return list_;
  }
  operator const std::vector<ContactPoint>&() const { return list(); }
  std::size_t size() const { return list().size(); }
  bool empty() const { return list().empty(); }
  const ContactPoint& operator[](std::size_t i) const { return list()[i]; }
  const ContactPoint& front() const { return list().front(); }
  const ContactPoint& back() const { return list().back(); }
  std::vector<ContactPoint>::const_iterator begin() const { return list().begin(); }
  std::vector<ContactPoint>::const_iterator end() const { return list().end(); }

 private:
  friend class PhysicsContacts;
  void fill() const;  // works the points out from source_ (in the physics layer)

  mutable std::vector<ContactPoint> list_;
  mutable const void* source_ = nullptr;  // what the points are worked out from, until they are
  bool flip_ = false;                     // for the second object of the pair: normals reversed
};

/// A touching contact between the receiver's collider and another.
struct Collision {
  SceneObject* other = nullptr;       ///< the object of the other collider
  Collider* otherCollider = nullptr;  ///< the other collider
  Collider* collider = nullptr;       ///< the receiver's own collider
  bool enabled = true;                ///< false when the contact was switched off for this step
  ContactPoints points;               ///< 1 or 2 points, in the physics engine's order
};

/// An overlap between a trigger and another collider.
struct TriggerHit {
  SceneObject* other = nullptr;       ///< the object of the other collider
  Collider* otherCollider = nullptr;  ///< the other collider
  Collider* collider = nullptr;       ///< the receiver's own collider
};

}  // namespace ef

#pragma once
// Where a scene object is: a local position, a rotation about z and a local
// scale, relative to its parent. World values are derived through the parents.

#include <cstdint>
#include <vector>

#include "platform/core/Vec.hpp"

namespace ef {

class SceneObject;
class Transform;

/// Where transforms tell that they changed: a system that mirrors placements
/// (physics) gives the transforms it mirrors one, and then looks only at the
/// transforms on it instead of at every transform it mirrors.
struct TransformChanges {
  /// The transforms changed since the system last emptied the list, each once,
  /// in the order of their first change.
  std::vector<Transform*> changed;
  /// While true (the system writes placements itself), changes are not listed.
  bool paused = false;
};

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  /// The object this transform places.
  SceneObject& object() const { return *owner_; }

  /// Position relative to the parent, in world units.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  /// Rotation about z relative to the parent, in degrees counter-clockwise.
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees);
  /// Scale relative to the parent.
  Vec2 localScale() const { return localScale_; }
  void setLocalScale(Vec2 s);

  /// Position in the world, in world units.
  Vec3 position() const {
    if (!parent_) [[likely]]
      return localPosition_;
    return placedPosition();
  }
  void setPosition(Vec3 p);
  /// Rotation about z in the world, in degrees counter-clockwise.
  float rotation() const { return parent_ ? placedRotation() : localRotation_; }
  void setRotation(float degrees);
  /// Sets the world position and rotation together: one change.
  void setPlacement(Vec3 position, float degrees);
  /// The product of the scales of this transform and all its parents.
  Vec2 lossyScale() const;

  /// Maps a point from this transform's local space into the world.
  Vec3 transformPoint(Vec3 local) const;
  /// Maps a world point into this transform's local space.
  Vec3 inverseTransformPoint(Vec3 world) const;
  /// The local x axis in the world, of unit length.
  Vec2 right() const;
  /// The local y axis in the world, of unit length.
  Vec2 up() const;

  /// The parent, or null for a root object.
  Transform* parent() const { return parent_; }
  /// The children, in the order they were attached.
  const std::vector<Transform*>& children() const { return children_; }
  /// Attaches to a new parent (null detaches). With keepWorld the world position,
  /// rotation and scale stay as they were; otherwise the local values stay.
  /// Refuses (and logs) a parent that is this transform or one of its descendants.
  void setParent(Transform* newParent, bool keepWorld = true);
  /// True when `other` is this transform or lies below it.
  bool isAncestorOf(const Transform& other) const;

  /// Counts every change of this transform's world placement (its own or a parent's).
  /// Systems that mirror the placement (physics) compare it with a value they kept.
  std::uint32_t changeCount() const { return changeCount_; }

  /// Puts this transform on `changes` at its first change (its own or a
  /// parent's) after it was last taken off; null stops that.
  void listChangesIn(TransformChanges* changes) { changes_ = changes; }
  /// True while it is on its list.
  bool isListed() const { return listed_; }
  /// Takes it off its list (the system emptied the list, or removes it).
  void unlist() { listed_ = false; }

 private:
  // Counts a change of this transform and of those below it, and lists it.
  void touch() {
    ++changeCount_;
    if (changes_ && !listed_ && !changes_->paused) [[unlikely]]
      list();
    if (!children_.empty()) touchChildren();
  }
  void list();
  void touchChildren();
  Vec3 placedPosition() const;   // position() below a parent
  float placedRotation() const;  // rotation() below a parent

  // The members read most (by every position read and every physics step) first.
  SceneObject* owner_;
  Transform* parent_ = nullptr;
  Vec3 localPosition_{};
  std::uint32_t changeCount_ = 0;
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};
  TransformChanges* changes_ = nullptr;
  bool listed_ = false;
  std::vector<Transform*> children_;
};

// Inline: the physics world writes the placements of every moving body with
// these after each step, and most transforms have no parent.

inline void Transform::setPosition(Vec3 p) {
  if (parent_) [[unlikely]]
    p = parent_->inverseTransformPoint(p);
  localPosition_ = p;
  touch();
}

inline void Transform::setPlacement(Vec3 p, float degrees) {
  if (parent_) [[unlikely]] {
    p = parent_->inverseTransformPoint(p);
    degrees -= parent_->rotation();
  }
  localPosition_ = p;
  localRotation_ = degrees;
  touch();
}

}  // namespace ef

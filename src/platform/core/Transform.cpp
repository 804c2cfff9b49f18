/*
 * Derives world placement from local values by walking up the parents, and converts world values
 * back when they are set or when the parent changes. No world value is cached, so a setter stores
 * the local value and calls touch(). That raises the change count here and in every descendant,
 * and puts transforms that have a change list on it, once until they are unlisted.
 */
#include "platform/core/Transform.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"

namespace ef {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

Vec2 rotate(Vec2 v, float degrees) {
  if (degrees == 0.0f) return v;
  const float r = degrees * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

// Out of line, so that touch(), inlined wherever a transform is set, stays a few
// instructions in the usual case (nothing to list, no children).
[[gnu::noinline]] void Transform::list() {
  listed_ = true;
  changes_->changed.push_back(this);
}

[[gnu::noinline]] void Transform::touchChildren() {
  for (Transform* child : children_) child->touch();
}

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  touch();
}

void Transform::setLocalRotation(float degrees) {
  localRotation_ = degrees;
  touch();
}

void Transform::setLocalScale(Vec2 s) {
  localScale_ = s;
  touch();
}

// Scales, then turns, then shifts, and hands the result to the parent. With scale (2, 1), rotation
// 90 and position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec3 Transform::transformPoint(Vec3 local) const {
  const Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
  const Vec2 turned = rotate(scaled, localRotation_);
  const Vec3 inParent{turned.x + localPosition_.x, turned.y + localPosition_.y, local.z + localPosition_.z};
  return parent_ ? parent_->transformPoint(inParent) : inParent;
}

// Undoes transformPoint() in reverse order, starting from the outermost parent.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
  const Vec2 offset{inParent.x - localPosition_.x, inParent.y - localPosition_.y};
  const Vec2 turned = rotate(offset, -localRotation_);
  // A zero scale has no inverse; dividing by 1 instead keeps infinities and NaN out of the
  // positions stored by setPosition() and setParent().
  const float sx = localScale_.x != 0.0f ? localScale_.x : 1.0f;
  const float sy = localScale_.y != 0.0f ? localScale_.y : 1.0f;
  return {turned.x / sx, turned.y / sy, inParent.z - localPosition_.z};
}

Vec3 Transform::placedPosition() const { return parent_->transformPoint(localPosition_); }

// Not inlined into itself: the recursion unrolled makes every caller save registers.
[[gnu::noinline]] float Transform::placedRotation() const { return parent_->rotation() + localRotation_; }

void Transform::setRotation(float degrees) { setLocalRotation(parent_ ? degrees - parent_->rotation() : degrees); }

// Multiplies axis by axis and ignores rotations, so below a turned parent with unequal scales it
// does not describe the skew that transformPoint() produces.
Vec2 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  const Vec2 p = parent_->lossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y};
}

Vec2 Transform::right() const { return rotate({1, 0}, rotation()); }

Vec2 Transform::up() const { return rotate({0, 1}, rotation()); }

bool Transform::isAncestorOf(const Transform& other) const {
  for (const Transform* t = &other; t; t = t->parent_)
    if (t == this) return true;
  return false;
}

void Transform::setParent(Transform* newParent, bool keepWorld) {
  if (newParent == parent_) return;
  // A loop in the parent chain would make the recursive world lookups and touch() run without end.
  if (newParent && isAncestorOf(*newParent)) {
    Log::error("cannot attach '" + owner_->name() + "' below itself");
    return;
  }
  // World values must be read while the old parent is still in place, since they are computed
  // through it.
  const Vec3 worldPos = position();
  const float worldRot = rotation();
  const Vec2 worldScale = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent_ ? worldRot - parent_->rotation() : worldRot;
    if (parent_) {
      const Vec2 ps = parent_->lossyScale();
      // World scale 2 below a parent of scale 4 is stored as 0.5; on an axis where the parent's
      // scale is 0, the world scale itself is stored.
      localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
    } else {
      localScale_ = worldScale;
    }
  }
  owner_->parentChanged();
  touch();
}

}  // namespace ef

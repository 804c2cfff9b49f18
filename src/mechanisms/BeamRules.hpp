#pragma once
// Rules shared by the light beams (tia, tia2, tialv3): the ray cast that finds
// where a beam segment ends, writing line points, the gate step that slides a
// gate towards its target, and what a beam does to the object it ends on.

#include <cstddef>
#include <optional>

#include "platform/core/ObjectRef.hpp"
#include "platform/core/Vec.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace ef {
class Engine;
class Line;
class SceneObject;
}  // namespace ef

namespace game::beam {

/// The first solid collider on the ray from `origin` along `direction` (world
/// units, any length, objects on the ray-ignoring layer skipped), or nothing.
std::optional<ef::RayHit> cast(ef::Engine& engine, ef::Vec2 origin, ef::Vec2 direction);

/// The world position of `target`'s object, x and y; nothing when the reference is empty.
std::optional<ef::Vec2> positionOf(const ef::ObjectRef& target);

/// Writes point `index` of `line` (skipped when the line is null or has no such point).
void setPoint(ef::Line* line, std::size_t index, ef::Vec2 point);
/// Writes points `first` to `last` (both included) of `line` to the same point.
void setPoints(ef::Line* line, std::size_t first, std::size_t last, ef::Vec2 point);
/// Gives `line` at least `count` points; added points sit at `fill`.
void ensurePoints(ef::Line* line, std::size_t count, ef::Vec2 fill);

/// Moves `gate` straight towards `target` by at most `maxDistance` world units,
/// landing exactly on it when nearer. Nothing happens when either is empty.
void stepGate(const ef::ObjectRef& gate, const ef::ObjectRef& target, float maxDistance);

/// Detaches `point` from its parent, keeping its world placement (empty: nothing).
void detach(const ef::ObjectRef& point);

/// What a beam does where it ends: a blue beam (`blue` true) calls Freeze(true)
/// on the dongBang of an object tagged "watter"; a red one calls tan(true) on
/// the tanBang of an object tagged "snow". Other tags, the other colour, or a
/// missing component: nothing.
void affect(ef::SceneObject& hit, bool blue);

}  // namespace game::beam

/*
 * Gives the beams helpers for casting, drawing, moving gates and changing what is hit. A missing
 * world, line, marker or component makes a helper do nothing or return nothing, so callers need
 * not test first. No state is kept between calls: a gate's progress is simply its current
 * position.
 */
#include "mechanisms/BeamRules.hpp"

#include "mechanisms/dongBang.hpp"
#include "mechanisms/tanBang.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Line.hpp"
#include "platform/core/SceneObject.hpp"

namespace game::beam {

std::optional<ef::RayHit> cast(ef::Engine& engine, ef::Vec2 origin, ef::Vec2 direction) {
  const ef::PhysicsWorld* world = engine.system<ef::PhysicsWorld>();
  if (!world) return std::nullopt;
  return world->rayCast(origin, direction);
}

std::optional<ef::Vec2> positionOf(const ef::ObjectRef& target) {
  const ef::SceneObject* o = target.get();
  if (!o) return std::nullopt;
  return o->transform().position().xy();
}

void setPoint(ef::Line* line, std::size_t index, ef::Vec2 point) {
  if (line && index < line->points.size()) line->points[index] = point;
}

void setPoints(ef::Line* line, std::size_t first, std::size_t last, ef::Vec2 point) {
  // setPoint checks each index, so a range running past the line's end writes only the points that
  // exist.
  for (std::size_t i = first; i <= last; ++i) setPoint(line, i, point);
}

void ensurePoints(ef::Line* line, std::size_t count, ef::Vec2 fill) {
  // Only grows: a line of 5 points asked for 3 keeps all 5, and existing points are not moved to
  // `fill`.
  if (line && line->points.size() < count) line->points.resize(count, fill);
}

void stepGate(const ef::ObjectRef& gate, const ef::ObjectRef& target, float maxDistance) {
  ef::SceneObject* g = gate.get();
  const ef::SceneObject* t = target.get();
  if (!g || !t) return;
  const ef::Vec3 now = g->transform().position();
  // Steps in x, y and z together, so the gate also takes on the target's depth.
  const ef::Vec3 next = ef::moveTowards(now, t->transform().position(), maxDistance);
  // A gate at rest on its target is left untouched, so physics sees no move.
  if (!(next == now)) g->transform().setPosition(next);
}

void detach(const ef::ObjectRef& point) {
  if (ef::SceneObject* o = point.get()) o->transform().setParent(nullptr, true);
}

void affect(ef::SceneObject& hit, bool blue) {
  if (blue && hit.compareTag("watter")) {
    if (dongBang* pool = hit.getComponent<dongBang>()) pool->Freeze(true);
  } else if (!blue && hit.compareTag("snow")) {
    if (tanBang* slab = hit.getComponent<tanBang>()) slab->tan(true);
  }
}

}  // namespace game::beam

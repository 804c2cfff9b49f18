/*
 * Records where moving bodies and the main camera stood before and after each fixed step, then
 * turns that into a drawing offset. The engine's observer calls record twice per step; offset
 * reads only the last finished step.
 */
#include "app/MotionSmoothing.hpp"

#include <algorithm>

#include "platform/core/Camera.hpp"
#include "platform/core/Engine.hpp"
#include "platform/physics/Body.hpp"

namespace ef {
namespace {

bool moves(const SceneObject& o) {
  const Body* b = o.getComponent<Body>();
  return b && b->enabled() && b->isSimulated() && b->type() != Body::Type::Static;
}

}  // namespace

MotionSmoothing::MotionSmoothing(Engine& engine) : engine_(engine) {
  engine_.setFixedStepObserver([this](bool after) { record(after); });
}

// The observer captures `this`, so it must be replaced before this object goes; the engine has to
// outlive it.
MotionSmoothing::~MotionSmoothing() { engine_.setFixedStepObserver({}); }

void MotionSmoothing::record(bool after) {
  const Camera* cam = Camera::main();
  const SceneObject* camera = cam ? &cam->object() : nullptr;
  if (!after) stepping_.clear();
  for (const auto& owned : engine_.objects()) {
    const SceneObject& o = *owned;
    if (!o.activeInScene() || (&o != camera && !moves(o))) continue;
    const Vec2 p = o.transform().position().xy();
    const std::uint64_t key = ObjectRef(&o).key();
    if (!after) {
      // Both ends start equal, so an object missing from the second pass gets a zero offset.
      stepping_[key] = {p, p};
    } else if (auto it = stepping_.find(key); it != stepping_.end()) {
      it->second.after = p;
    }
  }
  // Bodies that appeared during the step have no state before it and are drawn as they are.
  if (after) moves_.swap(stepping_);
}

float MotionSmoothing::alpha() const {
  // With 0.005 s banked of a 0.02 s step this is 0.25, and offset pulls the object back by 0.75 of
  // its move.
  return static_cast<float>(std::clamp(engine_.time().fixedBank() / Time::fixedStep, 0.0, 1.0));
}

Vec2 MotionSmoothing::offset(const SceneObject& object) const {
  if (moves_.empty()) return {};
  // The nearest recorded ancestor wins and ends the walk, even when its jump is too long to
  // smooth.
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    auto it = moves_.find(ObjectRef(&t->object()).key());
    if (it == moves_.end()) continue;
    const Move& m = it->second;
    const Vec2 step = m.after - m.before;
    if (step.length() > maxSmoothedMove) return {};
    // Where the body was a fraction alpha through the last step, relative to where it is.
    return (m.before - m.after) * (1 - alpha());
  }
  return {};
}

Vec2 MotionSmoothing::drawnPosition(const SceneObject& object) const {
  return object.transform().position().xy() + offset(object);
}

}  // namespace ef

#include "mechanisms/RopeGate.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Vec.hpp"

namespace game {

void RopeGate::detachMarkers() {
  for (const ef::ObjectRef* marker : {&pos1, &pos2, &pos1nut, &pos2nut})
    if (ef::SceneObject* m = marker->get()) m->transform().setParent(nullptr, true);
}

void RopeGate::stepTowards(const ef::ObjectRef& mover, const ef::ObjectRef& target) {
  ef::SceneObject* m = mover.get();
  const ef::SceneObject* to = target.get();
  if (!m || !to) return;
  ef::Transform& t = m->transform();
  const ef::Vec3 now = t.position();
  const ef::Vec3 next(ef::moveTowards(now.xy(), to->transform().position().xy(), engine().time().deltaTime()));
  // A gate at rest is not written again, so the physics world does not re-place it every frame.
  if (!(next == now)) t.setPosition(next);
}

}  // namespace game

#include "mechanisms/PoolChange.hpp"

#include "platform/core/SceneObject.hpp"
#include "platform/physics/Collider.hpp"

namespace game {

bool growInPlaceOf(ef::SceneObject& pool, const ef::ObjectRef& replacement, float fullScale, float frames) {
  ef::SceneObject* next = replacement.get();
  if (!next) return false;
  next->setActive(true);
  ef::Vec2 scale = next->transform().localScale();
  scale.x += poolGrowthPerFrame * frames;
  const bool full = scale.x >= fullScale;
  if (full) scale.x = fullScale;
  next->transform().setLocalScale(scale);
  if (!full) return false;
  pool.setActive(false);
  // Grown, it stays put: its surface is welded to the floor beside it again
  // (while it grew it had an outline of its own), so that a figure walks over
  // the joint as over any floor.
  if (ef::Collider* c = next->getComponent<ef::Collider>()) c->settle();
  return true;
}

}  // namespace game

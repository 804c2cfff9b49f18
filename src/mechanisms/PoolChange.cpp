/*
 * Progress lives in the replacement's own x scale, so each call continues from there.
 */
#include "mechanisms/PoolChange.hpp"

#include "platform/SceneObject.hpp"

namespace game {

bool growInPlaceOf(ef::SceneObject& pool, const ef::ObjectRef& replacement, float fullScale, float frames) {
  ef::SceneObject* next = replacement.get();
  if (!next) return false;
  next->setActive(true);
  ef::Vec2 scale = next->transform().localScale();
  scale.x += poolGrowthPerFrame * frames;
  // With fullScale 1, 0.99 plus two frames gives 1.03, which is cut to 1.
  const bool full = scale.x >= fullScale;
  if (full) scale.x = fullScale;
  next->transform().setLocalScale(scale);
  if (full) pool.setActive(false);
  return full;
}

}  // namespace game

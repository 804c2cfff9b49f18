/*
 * Steps a point towards a target without overshooting; the 2D form goes through the 3D one with z
 * at 0.
 */
#include "platform/core/Vec.hpp"

namespace ef {

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const Vec3 d = target - current;
  const float dist = d.length();
  if (dist <= maxDistance || dist == 0.0f) return target;
  // From 0 to 10 with maxDistance 4, the factor is 0.4 and the result 4.
  return current + d * (maxDistance / dist);
}

Vec2 moveTowards(Vec2 current, Vec2 target, float maxDistance) {
  const Vec3 r = moveTowards(Vec3(current), Vec3(target), maxDistance);
  return r.xy();
}

}  // namespace ef

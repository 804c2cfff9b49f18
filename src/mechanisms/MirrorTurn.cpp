#include "mechanisms/MirrorTurn.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.hpp"

namespace game {

float shortestTurn(float fromDegrees, float toDegrees) {
  // remainder() rounds half-way cases to an even multiple, which keeps +180 and
  // −180 as they are: the same side a quaternion slerp picks when the two
  // rotations are exactly opposite (their dot product is 0, so neither is flipped).
  return std::remainder(toDegrees - fromDegrees, 360.0f);
}

void turnMirrorTowards(ef::Transform& mirror, float targetDegrees, float factor) {
  const float t = std::clamp(factor, 0.0f, 1.0f);
  if (!(t > 0)) return;  // also catches NaN
  const float current = mirror.rotation();
  const float turn = shortestTurn(current, targetDegrees);
  const float next = current + turn * t;
  if (next != current) mirror.setRotation(next);
}

}  // namespace game

/*
 * Turns contact points into a touch meaning and moves a walking figure by one step. The functions
 * hold no state of their own. The caller keeps the blocker between steps, and walkStep clears it
 * once the figure moves.
 */
#include "gameplay/GroundRules.hpp"

#include <cmath>

#include "platform/core/ReferenceFrame.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Transform.hpp"

namespace game {

float walkSign(float v) { return v >= 0 ? 1.0f : -1.0f; }

bool isWall(const ef::ContactPoint& p) { return std::fabs(p.normal.x) == 1; }

Touch touchAtBegin(const std::vector<ef::ContactPoint>& points, float y) {
  if (points.size() == 1) {
    const ef::ContactPoint& p = points.front();
    if (!isBelow(p, y)) return Touch::None;
    return isWall(p) ? Touch::Block : Touch::Ground;
  }
  if (points.size() == 2) {
    if (points[0].point.y != points[1].point.y) return Touch::Block;
    return isBelow(points[0], y) ? Touch::Ground : Touch::None;
  }
  return Touch::None;
}

bool walkStep(ef::Transform& self, ef::ObjectRef& blocker, float direction, float speed, bool ground,
              ef::Vec2 groundNormal, float stepSeconds) {
  // A standing figure keeps its blocker.
  if (direction == 0) return false;
  const ef::Vec3 here = self.position();
  if (const ef::SceneObject* b = blocker.get()) {
    if (walkSign(direction) == walkSign(b->transform().position().x - here.x)) return false;
  }
  const float d = direction * speed;
  const float t = ef::stepFrameTime(stepSeconds);
  // The normal turned by a quarter gives the surface direction: with normal (0.6, 0.8), direction
  // 1 and speed 3 the step is (2.4t, -1.8t), downhill to the right.
  const ef::Vec3 step = ground ? ef::Vec3(d * groundNormal.y * t, -d * groundNormal.x * t, 0) : ef::Vec3(d * t, 0, 0);
  self.setPosition(here + step);
  if (blocker) blocker = {};
  return true;
}

}  // namespace game

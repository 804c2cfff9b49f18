/*
 * Registers the settings of an element's rectangle, repairs an unusable size at creation and
 * answers where the rectangle lies on the canvas. The bounds carry its corners out through the
 * world transform, while the point test carries the point back into local space.
 */
#include "platform/ui/UiRect.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Transform.hpp"

namespace ef {

EF_REGISTER_COMPONENT(UiRect) {
  c.setting("size", &UiRect::size, Need::Required, SettingRange::atLeast(0));  // 0: an empty holder of others
  c.setting("sortOrder", &UiRect::sortOrder, Need::Optional);
}

void UiRect::onCreate() {
  const bool finite = std::isfinite(size.x) && std::isfinite(size.y);
  if (!finite || size.x < 0 || size.y < 0) {
    Log::error("UiRect on '" + object().name() + "': size (" + std::to_string(size.x) + ", " + std::to_string(size.y) +
               ") must be finite and not negative; using its absolute value");
    // Each axis is repaired by itself: (-200, NaN) becomes (200, 0).
    size = {std::isfinite(size.x) ? std::abs(size.x) : 0.0f, std::isfinite(size.y) ? std::abs(size.y) : 0.0f};
  }
}

Rect UiRect::canvasRect() const {
  const Transform& t = transform();
  const float hx = size.x * 0.5f, hy = size.y * 0.5f;
  // Rotation makes all four corners necessary: a 200 x 100 element turned by 90 degrees about
  // (500, 500) gives {450, 400, 100, 200}.
  const Vec2 corners[] = {t.transformPoint({-hx, -hy}).xy(), t.transformPoint({hx, -hy}).xy(),
                          t.transformPoint({hx, hy}).xy(), t.transformPoint({-hx, hy}).xy()};
  Vec2 lo = corners[0], hi = corners[0];
  for (Vec2 c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 UiRect::canvasCenter() const { return transform().position().xy(); }

bool UiRect::containsCanvasPoint(Vec2 canvas) const {
  const Vec2 s = transform().lossyScale();
  // A zero scale cannot be inverted, so it is answered before the point is mapped back.
  if (s.x == 0.0f || s.y == 0.0f) return false;
  const Vec3 local = transform().inverseTransformPoint({canvas.x, canvas.y, 0});
  return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
}

}  // namespace ef

/*
 * Finds the main camera and converts between screen pixels and world points. Both conversions go
 * through u and v, which run from -1 to 1 across the view, and take its extents from halfWidth()
 * and halfHeight().
 */
#include "platform/core/Camera.hpp"

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"

namespace ef {

Camera* Camera::main() {
  Engine* e = Engine::current();
  if (!e) return nullptr;
  Camera* any = nullptr;
  for (const auto& o : e->objects()) {
    if (!o->activeInScene()) continue;
    Camera* c = o->getComponent<Camera>();
    if (!c || !c->enabled()) continue;
    if (o->compareTag("MainCamera")) return c;
    // Kept only as a fallback; the search goes on, as a tagged camera may come later.
    if (!any) any = c;
  }
  return any;
}

namespace {
// A screen with a zero side gets the design aspect, which avoids dividing by zero here and in
// halfHeight().
float aspectOf(Vec2 screenSize) {
  return screenSize.x > 0 && screenSize.y > 0 ? screenSize.x / screenSize.y : Camera::designAspect;
}
}  // namespace

// A 4:3 screen at size 5 gives 5 * 1.778 / 1.333 = 6.67, and halfWidth() then 8.89, the same width
// as on 16:9.
float Camera::halfHeight(Vec2 screenSize) const {
  const float aspect = aspectOf(screenSize);
  return aspect >= designAspect ? orthographicSize : orthographicSize * designAspect / aspect;
}

float Camera::halfWidth(Vec2 screenSize) const { return halfHeight(screenSize) * aspectOf(screenSize); }

Vec3 Camera::screenToWorld(Vec2 screen, float depth) const {
  const Vec2 size = engine().input().screenSize();
  const Vec3 eye = transform().position();
  const float u = size.x > 0 ? screen.x / size.x * 2 - 1 : 0;  // -1 left .. 1 right
  const float v = size.y > 0 ? 1 - screen.y / size.y * 2 : 0;  // -1 bottom .. 1 top
  return {eye.x + u * halfWidth(size), eye.y + v * halfHeight(size), eye.z + depth};
}

Vec2 Camera::worldToScreen(Vec3 world) const {
  const Vec2 size = engine().input().screenSize();
  const Vec3 eye = transform().position();
  const float u = (world.x - eye.x) / halfWidth(size);
  const float v = (world.y - eye.y) / halfHeight(size);
  return {(u + 1) * 0.5f * size.x, (1 - v) * 0.5f * size.y};
}

EF_REGISTER_COMPONENT(Camera) {
  c.setting("orthographicSize", &Camera::orthographicSize, Need::Optional, SettingRange::positive(1e6));
  c.setting("background", &Camera::background, Need::Optional);
}

}  // namespace ef

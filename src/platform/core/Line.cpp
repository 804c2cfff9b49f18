/*
 * Works out where a line's points lie in the world and blends its width and colour between the two
 * ends, and registers the settings a scene may give.
 */
#include "platform/core/Line.hpp"

#include <algorithm>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Transform.hpp"

namespace ef {

Vec2 Line::worldPoint(std::size_t i) const {
  // at() throws std::out_of_range for a bad index.
  const Vec2 p = points.at(i);
  return useWorldSpace ? p : transform().transformPoint(Vec3(p)).xy();
}

float Line::widthAt(float t) const {
  // Values outside 0 to 1 give the nearer end's width. From 0.1 to 0.3, t = 0.5 gives 0.2.
  t = std::clamp(t, 0.0f, 1.0f);
  return startWidth + (endWidth - startWidth) * t;
}

Color Line::colorAt(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  auto mix = [t](float a, float b) { return a + (b - a) * t; };
  return {mix(startColor.r, endColor.r), mix(startColor.g, endColor.g), mix(startColor.b, endColor.b),
          mix(startColor.a, endColor.a)};
}

EF_REGISTER_COMPONENT(Line) {
  c.setting("useWorldSpace", &Line::useWorldSpace, Need::Optional);
  c.setting("startWidth", &Line::startWidth, Need::Optional, SettingRange::atLeast(0));  // a line may taper to a point
  c.setting("endWidth", &Line::endWidth, Need::Optional, SettingRange::atLeast(0));
  c.setting("startColor", &Line::startColor, Need::Optional);
  c.setting("endColor", &Line::endColor, Need::Optional);
  c.setting("sortingOrder", &Line::sortingOrder, Need::Optional);
}

}  // namespace ef

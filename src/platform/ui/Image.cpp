/*
 * Keeps an image's fill amount a finite number from 0 to 1, at creation for the configured field
 * and again on each setFillAmount call.
 */
#include "platform/ui/Image.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"

namespace ef {

EF_REGISTER_COMPONENT(Image) {
  c.setting("sprite", &Image::sprite, Need::Optional);
  c.setting("color", &Image::color, Need::Optional);
  c.setting("fillAmount", &Image::fillAmount, Need::Optional, SettingRange::between(0, 1));
  c.setting("raycastTarget", &Image::raycastTarget, Need::Optional);
}

void Image::setFillAmount(float amount) { fillAmount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 1.0f; }

void Image::onCreate() {
  if (!std::isfinite(fillAmount) || fillAmount < 0 || fillAmount > 1) {
    Log::error("Image on '" + object().name() + "': fillAmount " + std::to_string(fillAmount) +
               " is outside 0 to 1; it is kept within");
    setFillAmount(fillAmount);
  }
}

}  // namespace ef

/*
 * Each frame adds scaled time to a clock, turns it into one sine wave and applies that wave to
 * both height and text colour.
 */
#include "menus/SplashMotion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "menus/Settings.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Text.hpp"

namespace game {

void SplashMotion::start() {
  // Every offset is measured from this stored place, so the bobbing cannot drift.
  home_ = transform().localPosition();
  if (const ef::Text* t = object().getComponent<ef::Text>()) colour_ = t->color;
  time_ = 0;
}

void SplashMotion::update() {
  // With reduced motion the characters stand and the text does not pulse.
  if (Settings::reducedMotion) return;
  time_ += engine().time().deltaTime();
  // With period 1.6, phase 0 and time 0.4 this is 0.25 turns: the wave is 1 and the object stands
  // highest. A period of 0 or less holds the wave at 0.
  const double turns = period > 0 ? time_ / period + phase : 0;
  const float wave = static_cast<float>(std::sin(2 * std::numbers::pi * turns));
  if (bob != 0) transform().setLocalPosition({home_.x, home_.y + bob * wave, home_.z});
  if (glow > 0)
    if (ef::Text* t = object().getComponent<ef::Text>()) {
      // 0 at the bottom of the pulse, `glow` at its top.
      const float k = std::clamp(glow, 0.0f, 1.0f) * (wave + 1) / 2;
      // With k = 0.5 a channel of 0.2 becomes 0.6; alpha is kept.
      t->color = {colour_.r + (1 - colour_.r) * k, colour_.g + (1 - colour_.g) * k, colour_.b + (1 - colour_.b) * k,
                  colour_.a};
    }
}

EF_REGISTER_COMPONENT(SplashMotion) {
  c.setting("bob", &SplashMotion::bob);
  c.setting("period", &SplashMotion::period);
  c.setting("phase", &SplashMotion::phase);
  c.setting("glow", &SplashMotion::glow);
}

}  // namespace game

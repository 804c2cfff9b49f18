#pragma once
// An image on a UI element: a sprite drawn into the element's UiRect, tinted,
// optionally filled only in part (progress bars). With raycastTarget it keeps
// pointers off what lies below it and lets presses through to an enclosing
// control (see UiSystem.hpp).

#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Vec.hpp"
#include "platform/ui/UiPointerTarget.hpp"

namespace ef {

class Image : public Component, public UiPointerTarget {
 public:
  /// Name of the sprite (an image under data/, without extension); empty draws a plain rectangle (setting "sprite").
  std::string sprite;
  /// Tint multiplied with the sprite (setting "color", default white).
  Color color;
  /// The part drawn, 0 to 1, filled from the left edge (setting "fillAmount", default 1).
  float fillAmount = 1;
  /// Catches pointers (setting "raycastTarget", default true).
  bool raycastTarget = true;

  /// Sets fillAmount, kept within 0 to 1.
  void setFillAmount(float amount);

  void onCreate() override;

  bool catchesPointers() const override { return raycastTarget; }
};

}  // namespace ef

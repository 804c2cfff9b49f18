#pragma once
// The control indicator: an image of the screen overlay that shows which
// character has control. Every frame it shows the picture of ima1 while the
// fire character has control (InputManager::fire) and that of ima2 while the
// ice character has, so a hand-over shows within one frame. The two-player
// game, where nobody hands over, hides it at level start.

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace ef {
class Image;
}  // namespace ef

namespace game {

class changeImage : public ef::Component {
 public:
  /// Its own image widget, taken at level start; empty when the object has none.
  ef::Ref<ef::Image> myImage;
  /// Level setting: the image whose picture is shown while the fire character has control.
  ef::Ref<ef::Image> ima1;
  /// Level setting: the image whose picture is shown while the ice character has control.
  ef::Ref<ef::Image> ima2;

  /// Takes the image of its own object.
  void start() override;
  /// Shows ima1's or ima2's picture, following InputManager::fire.
  void update() override;
};

}  // namespace game

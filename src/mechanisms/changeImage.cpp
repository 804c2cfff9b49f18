#include "mechanisms/changeImage.hpp"

#include "mechanisms/ControlTurn.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Image.hpp"

namespace game {

void changeImage::start() {
  myImage = ef::Ref<ef::Image>(object().getComponent<ef::Image>());
  // Two players steer a character each: nobody has control to show.
  if (ControlTurn::current().twoPlayers()) object().setActive(false);
}

void changeImage::update() {
  ef::Image* shown = myImage.get();
  const ef::Image* source = ControlTurn::current().fireHasControl() ? ima1.get() : ima2.get();
  // The picture is the sprite; tint and fill stay the indicator's own.
  if (shown && source) shown->sprite = source->sprite;
}

EF_REGISTER_COMPONENT(changeImage) {
  c.setting("ima1", &changeImage::ima1);
  c.setting("ima2", &changeImage::ima2);
}

}  // namespace game

/*
 * Binds the drawing fields of Sprite to settings of the same names, all of them optional, with
 * size restricted to a positive range.
 */
#include "platform/core/Sprite.hpp"

#include "platform/core/ComponentRegistry.hpp"

namespace ef {

EF_REGISTER_COMPONENT(Sprite) {
  c.setting("sprite", &Sprite::sprite, Need::Optional);
  c.setting("size", &Sprite::size, Need::Optional, SettingRange::positive());
  c.setting("color", &Sprite::color, Need::Optional);
  c.setting("sortingOrder", &Sprite::sortingOrder, Need::Optional);
  c.setting("flipX", &Sprite::flipX, Need::Optional);
  c.setting("textureOffset", &Sprite::textureOffset, Need::Optional);
}

}  // namespace ef

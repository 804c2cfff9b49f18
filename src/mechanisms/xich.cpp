#include "mechanisms/xich.hpp"

#include "platform/Collider.hpp"
#include "platform/ComponentRegistry.hpp"
#include "platform/Log.hpp"
#include "platform/SceneObject.hpp"
#include "platform/Sprite.hpp"

namespace game {

bool xich::len = false;

void xich::start() {
  sr = object().getComponent<ef::Sprite>();
  col = object().getComponent<ef::Collider>();
  if (!sr) ef::Log::warning("xich on '" + object().name() + "': no Sprite on the object, the chain never moves");
  len = false;
}

void xich::update() {
  if (!len) return;
  ef::Sprite* sprite = sr.get();
  if (!sprite) return;
  ef::Collider* collider = col.get();

  float h = sprite->size.y;
  float c = collider ? collider->size.y : 0;
  if (xichlen) {
    if (h - spriteStep <= shortHeight) {
      h = shortHeight;
      c = shortColliderHeight;
      len = false;
    } else {
      h -= spriteStep;
      c -= colliderStep;
    }
  } else {
    if (h + spriteStep >= longHeight) {
      h = longHeight;
      c = longColliderHeight;
      len = false;
    } else {
      h += spriteStep;
      c += colliderStep;
    }
  }
  sprite->size.y = h;
  // The collider shrinks twice as fast as the sprite, so a chain that starts
  // long can run its collider down to nothing before the sprite stops; a
  // capsule needs a positive height, so it then keeps its smallest one until
  // the limit puts it back.
  if (collider && c > 0) collider->setCapsule({collider->size.x, c}, collider->offset);
}

EF_REGISTER_COMPONENT(xich) { c.setting("xichlen", &xich::xichlen); }

}  // namespace game

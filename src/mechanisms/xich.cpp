#include "mechanisms/xich.hpp"

#include "gameplay/ReferenceFrame.hpp"
#include "platform/Collider.hpp"
#include "platform/Engine.hpp"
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

  // Per frame of real time: chains move while the time scale is 0.
  const float frames = referenceFrames(engine().time().unscaledDeltaTime());
  const float spriteMove = spriteStep * frames, colliderMove = colliderStep * frames;
  float h = sprite->size.y;
  float c = collider ? collider->size.y : 0;
  if (xichlen) {
    if (h - spriteMove <= shortHeight) {
      h = shortHeight;
      c = shortColliderHeight;
      len = false;
    } else {
      h -= spriteMove;
      c -= colliderMove;
    }
  } else {
    if (h + spriteMove >= longHeight) {
      h = longHeight;
      c = longColliderHeight;
      len = false;
    } else {
      h += spriteMove;
      c += colliderMove;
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

/*
 * Moves the sprite's height towards one of two limits while the shared flag is up, then sets the
 * capsule's height from the result. The flag is read once at the top of an update, so the chain
 * that reaches its limit still writes its final height, while chains updated after it in that
 * frame already stand still.
 */
#include "mechanisms/xich.hpp"

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ReferenceFrame.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Sprite.hpp"
#include "platform/physics/Collider.hpp"

namespace game {

bool xich::len = false;

void xich::start() {
  sr = object().getComponent<ef::Sprite>();
  col = object().getComponent<ef::Collider>();
  if (!sr) ef::Log::warning("xich on '" + object().name() + "': no Sprite on the object, the chain never moves");
  const ef::Sprite* sprite = sr.get();
  const ef::Collider* collider = col.get();
  // Both heights must be above zero for the division; otherwise the ratio stays 1 and the collider
  // is made as tall as the picture.
  if (sprite && collider && sprite->size.y > 0 && collider->size.y > 0)
    colliderPerPicture = collider->size.y / sprite->size.y;
  len = false;
}

void xich::update() {
  if (!len) return;
  ef::Sprite* sprite = sr.get();
  if (!sprite) return;
  ef::Collider* collider = col.get();

  // Per frame of real time: chains move while the time scale is 0.
  const float frames = ef::referenceFrames(engine().time().unscaledDeltaTime());
  const float spriteMove = spriteStep * frames;
  float h = sprite->size.y;
  if (xichlen) {
    // Testing before stepping lands the height exactly on the limit: at one frame, 0.352 - 0.005 =
    // 0.347 is past 0.35, so 0.35 is stored.
    if (h - spriteMove <= shortHeight) {
      h = shortHeight;
      len = false;
    } else {
      h -= spriteMove;
    }
  } else {
    if (h + spriteMove >= longHeight) {
      h = longHeight;
      len = false;
    } else {
      h += spriteMove;
    }
  }
  sprite->size.y = h;
  // The collider follows the picture, so that what stops a character is what
  // the player sees.
  if (collider) collider->setCapsule({collider->size.x, h * colliderPerPicture}, collider->offset);
}

EF_REGISTER_COMPONENT(xich) { c.setting("xichlen", &xich::xichlen); }

}  // namespace game

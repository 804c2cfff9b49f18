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
  const ef::Sprite* sprite = sr.get();
  const ef::Collider* collider = col.get();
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
  const float frames = referenceFrames(engine().time().unscaledDeltaTime());
  const float spriteMove = spriteStep * frames;
  float h = sprite->size.y;
  if (xichlen) {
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

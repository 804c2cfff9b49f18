#include "mechanisms/movexich.hpp"

#include "mechanisms/xich.hpp"
#include "platform/ComponentRegistry.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/SceneObject.hpp"
#include "platform/Sprite.hpp"

namespace game {

void movexich::start() {
  rend = object().getComponent<ef::Sprite>();
  if (!rend) ef::Log::warning("movexich on '" + object().name() + "': no Sprite on the object, nothing scrolls");
}

void movexich::update() {
  if (!xich::len) return;
  ef::Sprite* sprite = rend.get();
  if (!sprite) return;
  const double t = engine().time().time();   // scaled seconds since the game started
  sprite->textureOffset = {0, static_cast<float>(t * scrollSpeed)};
}

EF_REGISTER_COMPONENT(movexich) {
  // Textures per second; the bound keeps the offset of a long game a usable float.
  c.setting("scrollSpeed", &movexich::scrollSpeed, ef::Need::Required, ef::SettingRange::positive(100));
}

}  // namespace game

#include "mechanisms/movexich.hpp"

#include "mechanisms/xich.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Sprite.hpp"

namespace game {

void movexich::start() {
  rend = object().getComponent<ef::Sprite>();
  if (!rend) ef::Log::warning("movexich on '" + object().name() + "': no Sprite on the object, nothing scrolls");
}

void movexich::update() {
  if (!xich::len) return;
  ef::Sprite* sprite = rend.get();
  if (!sprite) return;
  const double t = engine().time().time();  // scaled seconds since the game started
  sprite->textureOffset = {0, static_cast<float>(t * scrollSpeed)};
}

EF_REGISTER_COMPONENT(movexich) {
  // Textures per second; the bound keeps the offset of a long game a usable float.
  c.setting("scrollSpeed", &movexich::scrollSpeed, ef::Need::Required, ef::SettingRange::positive(100));
}

}  // namespace game

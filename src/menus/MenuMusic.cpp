/*
 * Checks on every frame whether the group plays and starts it through AudioControl if not, so
 * neither a clip's end nor the sound switch has to notify it.
 */
#include "menus/MenuMusic.hpp"

#include "menus/AudioControl.hpp"
#include "platform/audio/SoundGroups.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"

namespace game {

void MenuMusic::update() {
  AudioControl* player = AudioControl::Instance.get();
  ef::SoundGroups* groups = engine().system<ef::SoundGroups>();
  if (!player || !groups || !AudioControl::enbaleSound || groups->isPlaying(group)) return;
  player->OpenMusic(group);
}

EF_REGISTER_COMPONENT(MenuMusic) { c.setting("group", &MenuMusic::group); }

}  // namespace game

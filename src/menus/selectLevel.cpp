/*
 * Carries out a level choice: the registered operation selectLV plays the optional click, then
 * sets the time scale to 1 before asking for the level's scene.
 */
#include "menus/selectLevel.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"

namespace game {

void selectLevel::selectLV() {
  if (ef::AudioSource* a = audioClick.get()) a->play();
  engine().time().setTimeScale(1);
  engine().scenes().load(level);
}

EF_REGISTER_COMPONENT(selectLevel) {
  c.setting("level", &selectLevel::level);
  c.setting("audioClick", &selectLevel::audioClick, ef::Need::Optional);
  c.operation("selectLV", &selectLevel::selectLV);
}

}  // namespace game

/*
 * The switch keeps no on/off state of its own: soundOn reads it from the shared flag or, with
 * pauseAll, from the global pause, ClickSound writes the opposite there, and show picks the
 * sprite.
 */
#include "menus/buttongSoundControl.hpp"

#include "menus/AudioControl.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Image.hpp"

namespace game {

void buttongSoundControl::onEnable() {
  _img = object().getComponent<ef::Image>();
  show(soundOn());
}

bool buttongSoundControl::soundOn() {
  if (!pauseAll) return AudioControl::enbaleSound;
  const ef::Audio* audio = engine().system<ef::Audio>();
  // Without an audio system this reads as sound on.
  return !(audio && audio->isPaused());
}

void buttongSoundControl::show(bool soundOn) {
  if (_img) _img->sprite = soundOn ? sprOn : sprOff;
}

void buttongSoundControl::ClickSound() {
  // The new state is worked out before anything is written, because soundOn would give a different
  // answer afterwards.
  const bool on = !soundOn();
  if (pauseAll) {
    // All sound goes through the global pause alone: the flag is the menu's
    // music switch, and stays as the player set it there.
    if (ef::Audio* audio = engine().system<ef::Audio>()) audio->setPaused(!on);
  } else {
    AudioControl::enbaleSound = on;
  }
  if (on) {
    show(true);
    ef::Log::write("theem dong mo am thanh bg vao");
  } else {
    show(false);
    // Runs in both modes, so with pauseAll the sound groups are stopped as well as paused.
    if (AudioControl* audio = AudioControl::Instance.get()) audio->StopAllSound();
  }
}

EF_REGISTER_COMPONENT(buttongSoundControl) {
  c.setting("sprOn", &buttongSoundControl::sprOn);
  c.setting("sprOff", &buttongSoundControl::sprOff);
  c.setting("pauseAll", &buttongSoundControl::pauseAll, ef::Need::Optional);
  c.operation("ClickSound", &buttongSoundControl::ClickSound);
}

}  // namespace game

/*
 * Forwards requests by group name to the engine's sound groups, looked up anew in each call;
 * without that system a request is dropped silently. The enabled flag is read only when a sound is
 * about to start, so clearing it does not silence what is already playing.
 */
#include "menus/AudioControl.hpp"

#include "platform/audio/Audio.hpp"
#include "platform/audio/SoundGroups.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"

namespace game {

ef::Ref<AudioControl> AudioControl::Instance;
bool AudioControl::enbaleSound = true;

namespace {
constexpr float kFullVolume = 1;
}

void AudioControl::onCreate() {
  Instance = ef::Ref<AudioControl>(this);
  engine().keepAcrossLoads(object());
}

void AudioControl::OpenSound(const std::string& name) {
  if (!enbaleSound) return;
  if (ef::SoundGroups* groups = engine().system<ef::SoundGroups>()) groups->play(name, kFullVolume);
}

void AudioControl::OpenMusic(const std::string& name) {
  if (!enbaleSound) return;
  if (ef::SoundGroups* groups = engine().system<ef::SoundGroups>())
    groups->play(name, kFullVolume, false, ef::Audio::musicChannel);
}

// Skips the flag test on purpose of order: a sound begun while the flag was true can still be
// stopped after it turns false.
void AudioControl::StopSound(const std::string& name) {
  if (ef::SoundGroups* groups = engine().system<ef::SoundGroups>()) groups->stop(name);
}

void AudioControl::StopAllSound() {
  if (ef::SoundGroups* groups = engine().system<ef::SoundGroups>()) groups->stopAll();
}

EF_REGISTER_COMPONENT(AudioControl) { c.operation("StopAllSound", &AudioControl::StopAllSound); }

}  // namespace game

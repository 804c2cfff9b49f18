/*
 * Ties a component to one voice at a time, remembered by its id in voice_. Switching the component
 * on may start the clip, and switching it off stops it. Audio does the playing, so the id of a
 * voice that has ended stays here until the next play() or stop().
 */
#include "platform/audio/AudioSource.hpp"

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"

namespace ef {

// voice_ is left out and stays 0; with a shared id, stopping the copy would silence the original.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      loop(other.loop),
      channel(other.channel),
      playOnAwake(other.playOnAwake) {}

Audio* AudioSource::audio() const { return engine().system<Audio>(); }

void AudioSource::play() {
  if (!isActiveAndEnabled()) {
    Log::warning("AudioSource on '" + object().name() + "' is switched off and cannot play '" + clip + "'");
    return;
  }
  if (clip.empty()) {
    Log::warning("AudioSource on '" + object().name() + "' has no clip to play");
    return;
  }
  Audio* a = audio();
  if (!a) return;
  // Audio::stop() ignores 0 and ended voices, so a first play needs no check.
  a->stop(voice_);
  voice_ = a->play(clip, volume, loop, object().name(), {}, channel);
}

void AudioSource::stop() {
  if (Audio* a = audio(); a && voice_ != 0) a->stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  const Audio* a = voice_ != 0 ? audio() : nullptr;
  return a && a->isPlaying(voice_);
}

void AudioSource::setVolume(float v) {
  // The field keeps the value as given, while Audio clamps what the voice gets.
  volume = v;
  if (Audio* a = audio(); a && voice_ != 0) a->setVolume(voice_, v);
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

EF_REGISTER_COMPONENT(AudioSource) {
  c.setting("clip", &AudioSource::clip, Need::Optional);
  c.setting("volume", &AudioSource::volume, Need::Optional, SettingRange::between(0, 1));
  c.setting("loop", &AudioSource::loop, Need::Optional);
  c.setting("channel", &AudioSource::channel, Need::Optional);
  c.setting("playOnAwake", &AudioSource::playOnAwake, Need::Optional);
  c.operation("play", &AudioSource::play);
  c.operation("stop", &AudioSource::stop);
}

}  // namespace ef

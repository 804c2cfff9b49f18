#pragma once
// A sound source on an object: plays one clip through the Audio system.
// Sound ignores the time scale; see Audio.hpp for how long a voice plays.

#include <string>

#include "platform/audio/Audio.hpp"
#include "platform/core/Component.hpp"

namespace ef {

class AudioSource : public Component {
 public:
  /// The clip, a file name under data/sounds without extension (setting "clip").
  std::string clip;
  /// Loudness from 0 to 1 (setting "volume", default 1); read when play() starts the voice.
  float volume = 1;
  /// Plays the clip over and over until stopped (setting "loop", default false).
  bool loop = false;
  /// The channel it plays on (setting "channel": "music" or "effects", the default).
  std::string channel = Audio::effectsChannel;
  /// Plays the clip whenever the source is switched on: enabled on an active
  /// object (setting "playOnAwake", default false).
  bool playOnAwake = false;

  AudioSource() = default;
  /// A copy has the same settings and plays nothing (until playOnAwake starts it).
  AudioSource(const AudioSource& other);

  /// Starts the clip from its beginning (a voice that plays is stopped first).
  /// A source that is switched off, or has no clip, logs a warning and plays nothing.
  void play();
  /// Stops the voice that plays; nothing happens when none does.
  void stop();
  /// True while this source's voice plays (also while audio is paused).
  bool isPlaying() const;
  /// Sets `volume` and the volume of the voice that plays.
  void setVolume(float v);
  /// The voice that plays, or 0.
  VoiceId voice() const { return isPlaying() ? voice_ : 0; }

  void onEnable() override;
  /// A source switched off (or destroyed) stops its voice.
  void onDisable() override;

 private:
  Audio* audio() const;

  VoiceId voice_ = 0;
};

}  // namespace ef

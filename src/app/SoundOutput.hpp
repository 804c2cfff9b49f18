#pragma once
// The engine's sound output through SDL2_mixer: every voice the engine starts
// plays one of the generated clips on a mixer channel. With no audio device
// the game runs silent and says so once in the log.

#include <SDL_mixer.h>

#include <map>
#include <string>

#include "platform/audio/Audio.hpp"

namespace ef {

class Engine;

class SoundOutput {
 public:
  /// Opens the audio device and gives the engine's audio system its output.
  explicit SoundOutput(Engine& engine);
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  /// True when a device is open.
  bool open() const { return open_; }

 private:
  Audio* audio_ = nullptr;
  bool open_ = false;
};

}  // namespace ef

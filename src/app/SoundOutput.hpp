#pragma once
// The engine's sound output through SDL2_mixer: every voice the engine starts
// plays one of the generated clips on a mixer channel. The clips are made on a
// worker thread from the moment the output opens (the short ones first), so
// that the first frame does not wait for the music; a voice asked for before
// its clip is made starts at the end of the frame in which the clip is done.
// With no audio device the game runs silent and says so once in the log.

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

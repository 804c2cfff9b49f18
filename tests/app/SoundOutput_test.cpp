// The sound output makes its clips on a worker thread: a voice asked for before
// its clip is made starts once the clip is done, and one stopped meanwhile
// never starts. Runs on SDL's dummy audio driver (skipped without a device).

#include "app/SoundOutput.hpp"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>
#include <thread>

#include "platform/audio/Audio.hpp"
#include "platform/core/Engine.hpp"

namespace ef {
namespace {

// Runs frames until `done` holds or ten seconds pass; true when it holds.
template <class Done>
bool framesUntil(Engine& engine, Done done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    engine.frame(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

TEST(SoundOutput, TheMusicAskedForAtOnceStartsWhenMadeAndAStoppedVoiceNever) {
  Engine engine;
  SoundOutput output(engine);
  if (!output.open()) GTEST_SKIP() << "no audio device";
  Audio& audio = *engine.system<Audio>();
  // Lengths are there before any clip is made: the music's 16 s, not the default.
  EXPECT_EQ(audio.clipLength("music"), 16.0);
  const VoiceId stopped = audio.play("music", 1, true, {}, {}, Audio::musicChannel);
  audio.stop(stopped);
  const VoiceId music = audio.play("music", 0.5f, true, {}, {}, Audio::musicChannel);
  ASSERT_TRUE(framesUntil(engine, [] { return Mix_Playing(-1) > 0; })) << "the music never started";
  engine.frame(1.0 / 60);
  EXPECT_EQ(Mix_Playing(-1), 1) << "the stopped voice started too";
  EXPECT_TRUE(audio.isPlaying(music));
  audio.stop(music);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace ef

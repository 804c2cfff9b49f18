#include "app/SoundOutput.hpp"

#include <SDL.h>

#include <memory>

#include "app/art/Sounds.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"

namespace ef {
namespace {

class MixerBackend : public AudioBackend {
 public:
  explicit MixerBackend(Audio& audio) : audio_(audio) { Mix_AllocateChannels(32); }
  ~MixerBackend() override {
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
  }

  void play(VoiceId voice, const std::string& clip, float volume, bool loop) override {
    Mix_Chunk* chunk = load(clip);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return;   // every channel busy: this sound is dropped
    Mix_Volume(channel, int(volume * MIX_MAX_VOLUME));
    if (paused_) Mix_Pause(channel);
    for (auto it = channels_.begin(); it != channels_.end();)
      it = it->second == channel ? channels_.erase(it) : std::next(it);
    channels_[voice] = channel;
  }
  void stop(VoiceId voice) override {
    auto it = channels_.find(voice);
    if (it == channels_.end()) return;
    Mix_HaltChannel(it->second);
    channels_.erase(it);
  }
  void pause(bool paused) override {
    paused_ = paused;
    if (paused) Mix_Pause(-1); else Mix_Resume(-1);
  }
  void setVolume(VoiceId voice, float volume) override {
    auto it = channels_.find(voice);
    if (it != channels_.end()) Mix_Volume(it->second, int(volume * MIX_MAX_VOLUME));
  }

 private:
  Mix_Chunk* load(const std::string& clip) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (auto sound = art::makeSound(clip)) {
      samples_[clip] = std::move(sound->samples);
      auto& data = samples_[clip];
      chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(data.data()), Uint32(data.size() * sizeof(std::int16_t)));
      audio_.setClipLength(clip, double(data.size()) / 2 / art::sampleRate);
    } else {
      Log::warning("no sound named '" + clip + "'");
    }
    chunks_[clip] = chunk;
    return chunk;
  }

  Audio& audio_;
  bool paused_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, std::vector<std::int16_t>> samples_;
  std::map<VoiceId, int> channels_;
};

}  // namespace

SoundOutput::SoundOutput(Engine& engine) {
  Audio* audio = engine.system<Audio>();
  if (!audio) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(art::sampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::warning(std::string("no audio device, the game runs silent: ") + SDL_GetError());
    return;
  }
  open_ = true;
  audio_ = audio;
  audio->setRecording(false);
  audio->setBackend(std::make_unique<MixerBackend>(*audio));
}

SoundOutput::~SoundOutput() {
  if (!open_) return;
  audio_->setBackend(nullptr);   // stops every channel and frees the clips
  Mix_CloseAudio();
}

}  // namespace ef

#include "app/SoundOutput.hpp"

#include <SDL.h>

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <thread>
#include <vector>

#include "app/art/Sounds.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"

namespace ef {
namespace {

// The clips, made on a worker thread from the moment the output opens, the
// short ones first: the music takes longer to make than several frames, and
// neither the first frame nor any other waits for it.
class ClipMaker {
 public:
  ClipMaker()
      : names_(art::soundNames()), slots_(std::make_unique<Slot[]>(names_.size())), thread_([this] { run(); }) {}
  ~ClipMaker() {
    stop_ = true;  // a clip half made is left
    thread_.join();
  }
  ClipMaker(const ClipMaker&) = delete;
  ClipMaker& operator=(const ClipMaker&) = delete;

  /// The samples of `clip` once made (they stay while this lives), else null.
  const std::vector<std::int16_t>* made(std::string_view clip) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == clip) return slots_[i].done.load(std::memory_order_acquire) ? &slots_[i].samples : nullptr;
    return nullptr;
  }

 private:
  struct Slot {
    std::vector<std::int16_t> samples;
    std::atomic<bool> done{false};
  };

  void run() {
    for (std::size_t i = 0; i < names_.size(); ++i) {
      std::optional<art::Clip> clip = art::makeSound(names_[i], &stop_);
      if (!clip) return;
      slots_[i].samples = std::move(clip->samples);
      slots_[i].done.store(true, std::memory_order_release);
    }
  }

  const std::vector<std::string_view> names_;
  const std::unique_ptr<Slot[]> slots_;
  std::atomic<bool> stop_{false};
  std::thread thread_;  // last: it starts once the rest is in place
};

class MixerBackend : public AudioBackend {
 public:
  explicit MixerBackend(Audio& audio) {
    Mix_AllocateChannels(32);
    // The lengths are known before the clips are made: a voice counts its own
    // from its request, whether its clip is made yet or not.
    for (std::string_view name : art::soundNames()) audio.setClipLength(std::string(name), *art::soundSeconds(name));
  }
  ~MixerBackend() override {
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  }

  void play(VoiceId voice, const std::string& clip, float volume, bool loop) override {
    if (!art::soundSeconds(clip)) {
      if (unknown_.insert(clip).second) Log::warning("no sound named '" + clip + "'");
      return;
    }
    if (Mix_Chunk* chunk = chunk_(clip))
      start(voice, chunk, volume, loop);
    else
      waiting_.push_back({voice, clip, volume, loop});  // starts when its clip is made
  }
  void stop(VoiceId voice) override {
    if (std::erase_if(waiting_, [voice](const Waiting& w) { return w.voice == voice; })) return;
    auto it = channels_.find(voice);
    if (it == channels_.end()) return;
    Mix_HaltChannel(it->second);
    channels_.erase(it);
  }
  void pause(bool paused) override {
    paused_ = paused;
    if (paused)
      Mix_Pause(-1);
    else
      Mix_Resume(-1);
  }
  void setVolume(VoiceId voice, float volume) override {
    for (Waiting& w : waiting_)
      if (w.voice == voice) w.volume = volume;
    auto it = channels_.find(voice);
    if (it != channels_.end()) Mix_Volume(it->second, int(volume * MIX_MAX_VOLUME));
  }
  void update() override {
    if (waiting_.empty()) return;
    const std::vector<Waiting> waiting = std::move(waiting_);
    waiting_.clear();
    for (const Waiting& w : waiting) {
      if (Mix_Chunk* chunk = chunk_(w.clip))
        start(w.voice, chunk, w.volume, w.loop);
      else
        waiting_.push_back(w);
    }
  }

 private:
  struct Waiting {
    VoiceId voice;
    std::string clip;
    float volume;
    bool loop;
  };

  // The mixer's chunk of a clip once it is made, else null.
  Mix_Chunk* chunk_(const std::string& clip) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    const std::vector<std::int16_t>* samples = maker_.made(clip);
    if (!samples) return nullptr;
    // The chunk plays the maker's samples where they are.
    auto* data = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples->data()));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(data, Uint32(samples->size() * sizeof(std::int16_t)));
    if (chunk) chunks_[clip] = chunk;
    return chunk;
  }

  void start(VoiceId voice, Mix_Chunk* chunk, float volume, bool loop) {
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return;  // every channel busy: this sound is dropped
    Mix_Volume(channel, int(volume * MIX_MAX_VOLUME));
    if (paused_) Mix_Pause(channel);
    for (auto it = channels_.begin(); it != channels_.end();)
      it = it->second == channel ? channels_.erase(it) : std::next(it);
    channels_[voice] = channel;
  }

  ClipMaker maker_;  // first: the chunks play its samples, so it goes last
  bool paused_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::set<std::string> unknown_;
  std::vector<Waiting> waiting_;
  std::map<VoiceId, int> channels_;
};

}  // namespace

SoundOutput::SoundOutput(Engine& engine) {
  Audio* audio = engine.system<Audio>();
  if (!audio) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(art::sampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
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
  audio_->setBackend(nullptr);  // stops every channel and frees the clips
  Mix_CloseAudio();
}

}  // namespace ef

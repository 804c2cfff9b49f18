/*
 * Keeps a list of the voices that play and passes changes on to the backend when there is one; the
 * list, the record and the volumes work the same without it. play() appends a voice, endFrame()
 * counts its time and drops it once its length is reached, and stop() takes it out earlier. Voice
 * and channel volumes are stored apart and multiplied whenever an output level is needed.
 */
#include "platform/audio/Audio.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"

namespace ef {

EF_REGISTER_SYSTEM(Audio, 30);

namespace {

float clampVolume(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

}  // namespace

Audio::Audio(Engine& engine) : engine_(engine) {}

Audio::~Audio() = default;

void Audio::endFrame(Engine&) {
  if (paused_) return;
  const double dt = engine_.time().unscaledDeltaTime();
  for (Voice& v : voices_)
    if (!v.loop) v.played += dt;
  // With frames of 0.25 s, a clip of 1 s goes at the end of its fourth frame. The backend gets no
  // stop() for it.
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.played >= v.length; });
}

VoiceId Audio::play(const std::string& clip, float volume, bool loop, const std::string& source,
                    const std::string& group, const std::string& channel) {
  if (clip.empty()) {
    Log::error("audio: a sound was asked for without a clip name" +
               (source.empty() ? std::string() : " (by '" + source + "')"));
    return 0;
  }
  Voice v;
  v.id = nextVoice_++;
  v.clip = clip;
  v.source = source;
  v.group = group;
  v.channel = channel.empty() ? effectsChannel : channel;
  v.volume = clampVolume(volume);
  v.loop = loop;
  // The backend may register the clip's length as it loads the clip.
  if (backend_) backend_->play(v.id, v.clip, v.volume * channelVolume(v.channel), v.loop);
  // The voice keeps its own copy, so a length registered later counts only for voices started
  // after that.
  v.length = clipLength(clip);
  record(AudioRequestKind::Play, &v);
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

void Audio::stop(VoiceId voice) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
  if (it == voices_.end()) return;
  // Moved out before the erase, which ends the element that the record and the backend still need.
  const Voice v = std::move(*it);
  voices_.erase(it);
  record(AudioRequestKind::Stop, &v);
  if (backend_) backend_->stop(v.id);
}

bool Audio::isPlaying(VoiceId voice) const {
  return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

void Audio::setVolume(VoiceId voice, float volume) {
  Voice* v = find(voice);
  if (!v) return;
  v->volume = clampVolume(volume);
  if (backend_) backend_->setVolume(voice, v->volume * channelVolume(v->channel));
}

float Audio::heardVolume(VoiceId voice) const {
  for (const Voice& v : voices_)
    if (v.id == voice) return v.volume * channelVolume(v.channel);
  return 0;
}

void Audio::setChannelVolume(const std::string& channel, float volume) {
  const float c = clampVolume(volume);
  // Stored even without a backend, as heardVolume(), the record and later voices read it.
  channels_[channel] = c;
  if (!backend_) return;
  for (const Voice& v : voices_)
    if (v.channel == channel) backend_->setVolume(v.id, v.volume * c);
}

float Audio::channelVolume(std::string_view channel) const {
  auto it = channels_.find(channel);
  return it == channels_.end() ? 1.0f : it->second;
}

void Audio::setPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  record(paused ? AudioRequestKind::Pause : AudioRequestKind::Resume, nullptr);
  if (backend_) backend_->pause(paused);
}

void Audio::setClipLength(const std::string& clip, double seconds) {
  // Written as a negation so that NaN fails too; an infinite length would keep a voice from ever
  // ending.
  if (!(seconds >= 0) || !std::isfinite(seconds)) {
    Log::error("audio: clip '" + clip + "' was given the length " + std::to_string(seconds) +
               " s; it keeps the one it had");
    return;
  }
  lengths_[clip] = seconds;
}

double Audio::clipLength(std::string_view clip) const {
  auto it = lengths_.find(clip);
  return it == lengths_.end() ? unknownClipLength : it->second;
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = std::move(backend);
  // setPaused() reports only changes, so a backend given during a pause has to be told here.
  if (backend_ && paused_) backend_->pause(true);
}

void Audio::record(AudioRequestKind kind, const Voice* voice) {
  if (!recording_) return;
  AudioRequest r;
  r.frame = engine_.time().frameCount();
  r.kind = kind;
  if (voice) {
    r.clip = voice->clip;
    r.source = voice->source;
    r.group = voice->group;
    r.volume = voice->volume;
    r.loop = voice->loop;
    r.channel = voice->channel;
    r.heard = voice->volume * channelVolume(voice->channel);
    r.voice = voice->id;
  }
  requests_.push_back(std::move(r));
}

// The pointer leads into voices_ and must not be kept across play(), stop() or endFrame(), which
// can move or erase elements.
Audio::Voice* Audio::find(VoiceId voice) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
  return it == voices_.end() ? nullptr : &*it;
}

}  // namespace ef

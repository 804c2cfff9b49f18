#pragma once
// The audio system: the voices (sounds that play now), the global pause, and a
// record of every request made, which tests read.
//
// A voice is started by an AudioSource or a sound group and identified by a
// VoiceId. A looping voice plays until it is stopped; any other voice ends by
// itself once it has played its clip's length of real time (time scale does not
// touch sound). Clip lengths are registered by the front end as it loads the
// clips; a clip whose length is unknown (always so in headless runs) counts as
// unknownClipLength = 1 second. A voice started during frame N has played the
// real time of frames N, N+1, ... when each of them ends.
//
// While paused nothing is heard and voices do not advance, but they keep their
// state: a voice that plays before the pause still plays (isPlaying) after
// it, and one started meanwhile starts when the pause ends.
//
// The record lists every voice started (Play), every voice stopped by request
// (Stop; voices that end by themselves are not listed), and each pause and
// resume, with the frame number they were made in.
//
// Every voice plays on a channel ("music" or "effects", the default), and
// each channel has a volume (1 unless set) that scales what its voices are
// heard at: a voice of volume v on a channel of volume c reaches the output at
// v * c, so a channel at 0 silences its voices without stopping them.
//
// Sound output goes to an AudioBackend: the desktop front end gives one
// (SDL2_mixer); headless runs have none, so only the record and the voices'
// bookkeeping exist.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/System.hpp"

namespace ef {

class Engine;

/// Identifies one voice; 0 is no voice. Ids are never reused within an engine.
using VoiceId = std::uint64_t;

/// What a recorded request asked for.
enum class AudioRequestKind { Play, Stop, Pause, Resume };

/// One recorded request.
struct AudioRequest {
  /// Engine frame number (Time::frameCount) the request was made in; between
  /// frames, the number of the frame to come.
  std::uint64_t frame = 0;
  AudioRequestKind kind = AudioRequestKind::Play;
  /// The clip, a file name under data/sounds without extension; empty for Pause and Resume.
  std::string clip;
  /// Name of the object of the AudioSource that asked; empty for groups, Pause and Resume.
  std::string source;
  /// The sound group the clip was chosen from; empty otherwise.
  std::string group;
  /// Volume of the voice, 0 to 1 (0 for Pause and Resume).
  float volume = 0;
  /// The voice loops (Play only).
  bool loop = false;
  /// The channel of the voice; empty for Pause and Resume.
  std::string channel;
  /// What the voice is heard at: volume times its channel's volume (0 for Pause and Resume).
  float heard = 0;
  /// The voice started or stopped; 0 for Pause and Resume.
  VoiceId voice = 0;
};

/// Sound output, implemented by the front end. Calls come at once, from the
/// engine's thread, in the order of the requests.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Starts `clip` on a new voice heard at `volume` (0 to 1: the voice's volume times its channel's). While the output
  /// is paused the voice must start paused. A backend that loads the clip here may call Audio::setClipLength; the voice
  /// is given the length afterwards.
  virtual void play(VoiceId voice, const std::string& clip, float volume, bool loop) = 0;
  /// Stops a voice that has not ended by itself.
  virtual void stop(VoiceId voice) = 0;
  /// Pauses (true) or resumes (false) every voice.
  virtual void pause(bool paused) = 0;
  /// Changes the volume (0 to 1) of a voice that plays: its own volume times its channel's.
  virtual void setVolume(VoiceId /*voice*/, float /*volume*/) {}
  /// Called at the end of every frame (also while paused): a backend that makes
  /// its clips in the background starts here the voices that waited for them.
  virtual void update() {}
};

class Audio : public System {
 public:
  /// Length counted for a clip whose length is not registered, seconds of real time.
  static constexpr double unknownClipLength = 1.0;
  /// The channel of music, and the channel of every other sound (a voice started without a channel).
  static constexpr const char* musicChannel = "music";
  static constexpr const char* effectsChannel = "effects";

  /// A voice that plays now.
  struct Voice {
    VoiceId id = 0;
    std::string clip;
    std::string source;
    std::string group;
    /// The channel the voice plays on.
    std::string channel;
    float volume = 1;
    bool loop = false;
    /// Real time played so far, seconds (paused time not counted).
    double played = 0;
    /// Length of the clip, seconds of real time.
    double length = unknownClipLength;
  };

  explicit Audio(Engine& engine);
  ~Audio() override;

  /// Counts the frame's real time for every voice; ends voices that have played their length.
  void endFrame(Engine& engine) override;

  /// Starts `clip` at `volume` (clamped to 0..1) on `channel` (empty: effectsChannel)
  /// and records it; `source` and `group` say who asked. Returns the new voice, or 0
  /// (and logs) for an empty clip name.
  VoiceId play(const std::string& clip, float volume, bool loop, const std::string& source = {},
               const std::string& group = {}, const std::string& channel = {});
  /// Stops a voice and records it; a voice that has ended, or 0, is ignored.
  void stop(VoiceId voice);
  /// True while the voice plays (also while paused).
  bool isPlaying(VoiceId voice) const;
  /// Changes the volume of a voice that plays (clamped to 0..1).
  void setVolume(VoiceId voice, float volume);
  /// What a voice that plays is heard at (its volume times its channel's); 0 for a voice that does not play.
  float heardVolume(VoiceId voice) const;
  /// Sets the volume of a channel (clamped to 0..1); the voices that play on it follow at once.
  void setChannelVolume(const std::string& channel, float volume);
  /// The volume of a channel: 1 until set.
  float channelVolume(std::string_view channel) const;
  /// The voices that play, oldest first.
  const std::vector<Voice>& voices() const { return voices_; }

  /// Pauses or resumes all sound (recorded when it changes).
  void setPaused(bool paused);
  bool isPaused() const { return paused_; }

  /// Registers the length of `clip`, seconds of real time (the front end, as it loads clips).
  void setClipLength(const std::string& clip, double seconds);
  /// The registered length of `clip`, else unknownClipLength; seconds of real time.
  double clipLength(std::string_view clip) const;

  /// Every request recorded so far, oldest first.
  const std::vector<AudioRequest>& requests() const { return requests_; }
  /// Empties the record.
  void clearRequests() { requests_.clear(); }
  /// Keeps the record (true by default); a long windowed session may switch it off.
  void setRecording(bool on) { recording_ = on; }

  /// Gives the sound output (null: none), replacing (and destroying) the one
  /// before; voices that play are not handed over. It lives as long as this system.
  void setBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend* backend() const { return backend_.get(); }

 private:
  void record(AudioRequestKind kind, const Voice* voice);
  Voice* find(VoiceId voice);

  Engine& engine_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
  std::vector<AudioRequest> requests_;
  std::map<std::string, double, std::less<>> lengths_;
  std::map<std::string, float, std::less<>> channels_;
  VoiceId nextVoice_ = 1;
  bool paused_ = false;
  bool recording_ = true;
};

}  // namespace ef

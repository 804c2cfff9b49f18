// Audio: the record of requests, the global pause, how long voices play, the
// backend hook, sources switched on and off or copied, and sound groups.

#include "platform/audio/Audio.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.hpp"
#include "platform/audio/SoundGroups.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"

namespace ef {
namespace {

// A power of two adds up without rounding, so a voice of 1 s ends on exactly the fourth frame and
// the tests can count frames exactly.
constexpr double kFrame = 0.25;  // sums exactly to whole seconds

/// A request as one line: "frame kind clip source group volume [loop]".
std::string line(const AudioRequest& r) {
  // Indexed by the value of AudioRequestKind, so the order here must follow the order of that
  // enum.
  static const char* const kinds[] = {"play", "stop", "pause", "resume"};
  std::ostringstream out;
  out << r.frame << ' ' << kinds[static_cast<int>(r.kind)];
  // Pause and resume hold for all voices, so their lines end after the kind. For play and stop an
  // empty source or group becomes "-", which keeps every field in its place: "0 play door_open -
  // door 0.5" is a group's voice, "1 play jump Hero - 0.5" a source's.
  if (r.kind == AudioRequestKind::Play || r.kind == AudioRequestKind::Stop)
    out << ' ' << r.clip << ' ' << (r.source.empty() ? "-" : r.source) << ' ' << (r.group.empty() ? "-" : r.group)
        << ' ' << r.volume << (r.loop ? " loop" : "");
  return out.str();
}

// Turned into text so that a failed comparison prints the whole record in readable form.
std::vector<std::string> lines(const Audio& audio) {
  std::vector<std::string> out;
  for (const AudioRequest& r : audio.requests()) out.push_back(line(r));
  return out;
}

/// Collects the lines of one kind written while it lives.
class LogLines {
 public:
  // The callback holds a pointer to this object and runs for messages of every type, so it filters
  // by kind itself. It stays subscribed until the destructor, so messages logged before
  // construction are not counted.
  explicit LogLines(LogType kind) {
    id_ = Log::subscribe([this, kind](const std::string& text, const std::string&, LogType type) {
      if (type == kind) lines.push_back(text);
    });
  }
  ~LogLines() { Log::unsubscribe(id_); }
  // A copy would unsubscribe the same id a second time, and the callback would still fill only the
  // first object.
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  std::vector<std::string> lines;

 private:
  int id_;
};

// Builds an object with one source on it. The settings are written after the component has been
// added, so a test that needs playOnAwake at activation has to prepare its object itself, inactive
// first.
AudioSource& source(Engine& engine, const std::string& name, const std::string& clip, float volume = 1) {
  AudioSource& s = engine.createObject(name).addComponent<AudioSource>();
  s.clip = clip;
  s.volume = volume;
  return s;
}

TEST(Audio, SourcePlayStopAndPauseAreRecorded) {
  Engine engine;
  Audio& audio = *engine.system<Audio>();
  AudioSource& jump = source(engine, "Hero", "jump", 0.5f);
  // Above the range on purpose: the record below shows this voice at 1, not 2.
  AudioSource& loud = source(engine, "Horn", "horn", 2.0f);
  engine.frame(kFrame);
  jump.play();
  loud.play();
  EXPECT_TRUE(jump.isPlaying());
  audio.setPaused(true);
  // Pausing while already paused adds no request; the record below has a single pause. The same
  // goes for the second stop of a voice that is already gone.
  audio.setPaused(true);
  EXPECT_TRUE(audio.isPaused());
  engine.frame(kFrame);
  jump.stop();
  jump.stop();
  EXPECT_FALSE(jump.isPlaying());
  EXPECT_TRUE(loud.isPlaying()) << "paused voices keep playing";
  audio.setPaused(false);
  // Play and pause carry frame 1 because one frame ran before them, stop and resume carry 2. The
  // stop repeats the clip, source and volume of the voice it ends.
  EXPECT_EQ(lines(audio), (std::vector<std::string>{"1 play jump Hero - 0.5", "1 play horn Horn - 1", "1 pause",
                                                    "2 stop jump Hero - 0.5", "2 resume"}));
  audio.clearRequests();
  EXPECT_TRUE(audio.requests().empty());
}

TEST(Audio, NonLoopingVoicesEndAfterTheirLengthOfRealTime) {
  struct Case {
    const char* what;
    double length;  // < 0: not registered
    bool loop;
    float timeScale;
    // With 1 s, the voice still plays after 0.25, 0.5 and 0.75 s and ends at 1.0 s, which gives 3.
    // With 0.5 s only the first frame counts, which gives 1.
    int framesHeard;  // frames of 0.25 s after which it still plays; -1: never ends
  };
  const Case cases[] = {
      {"unknown length counts as 1 s", -1, false, 1, 3},      {"registered length", 0.5, false, 1, 1},
      {"length 0 ends with its first frame", 0, false, 1, 0}, {"time scale does not touch sound", -1, false, 0, 3},
      {"a looping voice plays on", -1, true, 1, -1},
  };
  for (const Case& c : cases) {
    // A new engine for each case, so that neither a registered clip length nor an earlier request
    // carries over to the next.
    Engine engine;
    Audio& audio = *engine.system<Audio>();
    if (c.length >= 0) audio.setClipLength("step", c.length);
    engine.time().setTimeScale(c.timeScale);
    AudioSource& s = source(engine, "Walker", "step");
    s.loop = c.loop;
    s.play();
    int heard = 0;
    // The limit of 40 frames, 10 s of sound, is what ends the loop for the looping voice; the
    // other cases leave it as soon as their voice ends.
    for (int frame = 0; frame < 40 && s.isPlaying(); ++frame) {
      engine.frame(kFrame);
      if (s.isPlaying()) ++heard;
    }
    EXPECT_EQ(heard, c.framesHeard < 0 ? 40 : c.framesHeard) << c.what;
    EXPECT_EQ(audio.requests().size(), 1u) << c.what << ": an end by itself is not a request";
  }
}

TEST(Audio, PauseHoldsVoicesWithoutLosingThem) {
  Engine engine;
  Audio& audio = *engine.system<Audio>();
  AudioSource& early = source(engine, "Early", "chime");
  AudioSource& late = source(engine, "Late", "chime");
  early.play();
  engine.frame(kFrame);
  engine.frame(kFrame);
  audio.setPaused(true);
  // A play during the pause is accepted: the voice counts as playing at once, but its time starts
  // to run only after the resume.
  late.play();
  // 25 s, far beyond the 1 s that a clip of unknown length lasts, so both voices would be gone if
  // the pause let their time run.
  for (int i = 0; i < 100; ++i) engine.frame(kFrame);
  EXPECT_TRUE(early.isPlaying());
  EXPECT_TRUE(late.isPlaying());
  audio.setPaused(false);
  engine.frame(kFrame);
  engine.frame(kFrame);
  EXPECT_FALSE(early.isPlaying()) << "0.5 s before the pause and 0.5 s after it";
  EXPECT_TRUE(late.isPlaying()) << "started during the pause: 0.5 s so far";
  engine.frame(kFrame);
  engine.frame(kFrame);
  EXPECT_FALSE(late.isPlaying());
}

// Writes every call it gets as one line.
class FakeBackend : public AudioBackend {
 public:
  // Audio takes ownership of the backend, so the calls go to a list that belongs to the test and
  // can be read there. That list must outlive the backend.
  explicit FakeBackend(std::vector<std::string>& calls) : calls_(calls) {}
  void play(VoiceId voice, const std::string& clip, float volume, bool loop) override {
    std::ostringstream out;
    out << "play " << voice << ' ' << clip << ' ' << volume << (loop ? " loop" : "");
    calls_.push_back(out.str());
  }
  void stop(VoiceId voice) override { calls_.push_back("stop " + std::to_string(voice)); }
  void pause(bool paused) override { calls_.push_back(paused ? "pause" : "resume"); }
  void setVolume(VoiceId voice, float volume) override {
    std::ostringstream out;
    out << "volume " << voice << ' ' << volume;
    calls_.push_back(out.str());
  }

 private:
  std::vector<std::string>& calls_;
};

TEST(Audio, BackendGetsEveryRequestInOrder) {
  // Declared before the engine and therefore destroyed after it, because the backend inside the
  // engine refers to this list.
  std::vector<std::string> calls;
  Engine engine;
  Audio& audio = *engine.system<Audio>();
  audio.setPaused(true);
  // A backend attached while sound is paused is told so straight away; that is the first "pause"
  // in the expected calls.
  audio.setBackend(std::make_unique<FakeBackend>(calls));
  AudioSource& music = source(engine, "Music", "theme", 0.5f);
  music.loop = true;
  music.play();
  music.setVolume(0.25f);
  audio.setPaused(false);
  SoundGroups& groups = *engine.system<SoundGroups>();
  groups.define("click", {"click_1"});
  groups.play("click", 1);
  music.stop();
  // Voice ids count up from 1 in the order of the plays, for sources and groups alike: the music
  // is 1, the click is 2. The final stop names 1, although the click started later.
  EXPECT_EQ(calls, (std::vector<std::string>{"pause", "play 1 theme 0.5 loop", "volume 1 0.25", "resume",
                                             "play 2 click_1 1", "stop 1"}));
}

TEST(Audio, AChannelsVolumeScalesWhatItsVoicesAreHeardAt) {
  std::vector<std::string> calls;
  Engine engine;
  Audio& audio = *engine.system<Audio>();
  audio.setBackend(std::make_unique<FakeBackend>(calls));
  // Set before any voice starts, so the channel's volume must already be part of the first play
  // call.
  audio.setChannelVolume(Audio::musicChannel, 0.5f);
  AudioSource& music = source(engine, "Music", "theme", 0.8f);
  music.channel = Audio::musicChannel;
  music.loop = true;
  music.play();
  AudioSource& jump = source(engine, "Hero", "jump", 0.6f);
  jump.play();
  SoundGroups& groups = *engine.system<SoundGroups>();
  groups.define("menu", {"tune"});
  // Group voices take a channel too. This one is voice 3, after the music (1) and the jump (2).
  const VoiceId tune = groups.play("menu", 1, true, Audio::musicChannel);

  // Music at half, the effects channel untouched.
  EXPECT_FLOAT_EQ(audio.heardVolume(music.voice()), 0.4f);
  // Heard volume is the voice's own volume times its channel's: 0.8 * 0.5 = 0.4 for the music, 1 *
  // 0.5 = 0.5 for the tune. The jump names no channel and lands on the effects channel at full
  // volume, so it stays at 0.6.
  EXPECT_FLOAT_EQ(audio.heardVolume(jump.voice()), 0.6f);
  EXPECT_FLOAT_EQ(audio.heardVolume(tune), 0.5f);
  ASSERT_EQ(audio.requests().size(), 3u);
  EXPECT_EQ(audio.requests()[0].channel, "music");
  EXPECT_FLOAT_EQ(audio.requests()[0].heard, 0.4f);
  EXPECT_EQ(audio.requests()[1].channel, "effects");
  EXPECT_FLOAT_EQ(audio.requests()[1].heard, 0.6f);
  // The backend receives the product, 0.4, and not the source's own 0.8, so it needs to know
  // nothing about channels.
  EXPECT_EQ(calls.front(), "play 1 theme 0.4 loop");

  // A channel at 0 silences its voices at once without stopping them; a voice's
  // own volume change stays under its channel's.
  calls.clear();
  audio.setChannelVolume(Audio::musicChannel, 0);
  music.setVolume(1);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(audio.heardVolume(music.voice()), 0);
  EXPECT_EQ(audio.heardVolume(tune), 0);
  EXPECT_FLOAT_EQ(audio.heardVolume(jump.voice()), 0.6f);
  // The channel change sends one call for each of its voices, 1 and 3, and none for the jump. The
  // last call comes from music.setVolume(1): 1 * 0 is still 0.
  EXPECT_EQ(calls, (std::vector<std::string>{"volume 1 0", "volume 3 0", "volume 1 0"}));
  audio.setChannelVolume(Audio::effectsChannel, 7);  // clamped
  EXPECT_EQ(audio.channelVolume(Audio::effectsChannel), 1);
  // A channel whose volume was never set reads as full volume.
  EXPECT_EQ(audio.channelVolume("nobody's"), 1);
}

TEST(AudioSource, PlaysOnAwakeAndStopsWhenSwitchedOffOrDestroyed) {
  Engine engine;
  Audio& audio = *engine.system<Audio>();
  SceneObject& radio = engine.createObject("Radio");
  // Inactive before the component is added, so that clip, loop and playOnAwake are all in place
  // when the activation below starts the voice.
  radio.setActive(false);
  AudioSource& s = radio.addComponent<AudioSource>();
  s.clip = "hum";
  s.loop = true;
  s.playOnAwake = true;
  EXPECT_FALSE(s.isPlaying());
  radio.setActive(true);
  EXPECT_TRUE(s.isPlaying());
  s.setEnabled(false);
  EXPECT_FALSE(s.isPlaying());
  // Switching on again starts a new voice because playOnAwake is set; it is the second play in the
  // record, and destroying the object then has something to stop.
  s.setEnabled(true);
  engine.destroy(radio);
  engine.frame(kFrame);
  // The last stop still carries frame 0, so it is recorded before the frame number moves on to 1.
  EXPECT_EQ(lines(audio), (std::vector<std::string>{"0 play hum Radio - 1 loop", "0 stop hum Radio - 1 loop",
                                                    "0 play hum Radio - 1 loop", "0 stop hum Radio - 1 loop"}));
  EXPECT_TRUE(audio.voices().empty());
}

TEST(AudioSource, ASourceThatCannotPlayWarnsAndPlaysNothing) {
  Engine engine;
  Audio& audio = *engine.system<Audio>();
  AudioSource& silent = source(engine, "Silent", "");
  AudioSource& off = source(engine, "Off", "beep");
  off.setEnabled(false);
  // Each of the two plays below must give one warning of its own: one for the empty clip name, one
  // for the disabled source.
  LogLines warnings(LogType::Warning);
  silent.play();
  off.play();
  EXPECT_EQ(warnings.lines.size(), 2u);
  EXPECT_TRUE(audio.requests().empty());
}

TEST(AudioSource, CopyHasTheSettingsButNotTheVoice) {
  Engine engine;
  Audio& audio = *engine.system<Audio>();
  AudioSource& s = source(engine, "Radio", "hum", 0.75f);
  s.loop = true;
  s.play();
  SceneObject& copy = engine.copy(s.object());
  AudioSource* c = copy.getComponent<AudioSource>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->clip, "hum");
  EXPECT_FLOAT_EQ(c->volume, 0.75f);
  EXPECT_TRUE(c->loop);
  EXPECT_FALSE(c->isPlaying());
  EXPECT_TRUE(s.isPlaying());
  c->stop();  // must not stop the original's voice
  EXPECT_TRUE(s.isPlaying());

  // Setting this on a source that already exists starts nothing there, but a copy made from now on
  // plays as soon as it is made.
  s.playOnAwake = true;
  SceneObject& second = engine.copy(s.object());
  EXPECT_TRUE(second.getComponent<AudioSource>()->isPlaying());
  // The voices of the first source and of the second copy; the first copy never had one.
  EXPECT_EQ(audio.voices().size(), 2u);
}

TEST(SoundGroups, PlayPicksAClipOfTheGroupWithTheSeededGenerator) {
  auto draws = [](std::uint32_t seed) {
    // Each call builds its own engine from the seed, so two calls with the same seed must give the
    // same list of clips.
    Engine engine(EngineConfig{{}, seed});
    SoundGroups& groups = *engine.system<SoundGroups>();
    groups.define("jump", {"jump_a", "jump_b", "jump_c"});
    // Id 0 means that no voice was started. With 30 draws from three clips, a fair generator
    // leaves one out in only about 1 of 64000 runs.
    for (int i = 0; i < 30; ++i) EXPECT_NE(groups.play("jump", 0.8f), 0u);
    std::vector<std::string> clips;
    for (const AudioRequest& r : engine.system<Audio>()->requests()) {
      // Cuts off the frame number but keeps the space after it: "0 play jump_b - jump 0.8" becomes
      // " play jump_b - jump 0.8".
      EXPECT_EQ(line(r).substr(line(r).find(' ')), " play " + r.clip + " - jump 0.8");
      clips.push_back(r.clip);
    }
    return clips;
  };
  const std::vector<std::string> first = draws(7);
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()), (std::set<std::string>{"jump_a", "jump_b", "jump_c"}));
  EXPECT_EQ(draws(7), first);

  // A group of one clip draws nothing from the generator.
  Engine engine(EngineConfig{{}, 11});
  SoundGroups& groups = *engine.system<SoundGroups>();
  groups.define("door", {"door_open"});
  for (int i = 0; i < 5; ++i) groups.play("door");
  // After five plays the engine's generator must still give the first value of a fresh one with
  // the same seed. A draw with no choice to make would shift every later random number.
  EXPECT_EQ(engine.random().value(), Random(11).value());
}

TEST(SoundGroups, StopAndStopAllStopOnlyGroupVoices) {
  Engine engine;
  Audio& audio = *engine.system<Audio>();
  SoundGroups& groups = *engine.system<SoundGroups>();
  groups.define("jump", {"jump_1"});
  groups.define("door", {"door_open"});
  groups.define("music", {"theme"});
  AudioSource& radio = source(engine, "Radio", "hum");
  radio.loop = true;
  radio.play();
  groups.play("jump");
  groups.play("door", 0.5f);
  groups.play("music", 0.25f, true);
  // Drops the four play requests, so the lists below hold stops only.
  audio.clearRequests();

  groups.stop("jump");
  // A name without voices is accepted and leaves no request.
  groups.stop("nothing plays in this group");
  EXPECT_FALSE(groups.isPlaying("jump"));
  EXPECT_TRUE(groups.isPlaying("door"));
  EXPECT_EQ(lines(audio), (std::vector<std::string>{"0 stop jump_1 - jump 1"}));

  groups.stopAll();
  EXPECT_FALSE(groups.isPlaying("door"));
  EXPECT_FALSE(groups.isPlaying("music"));
  EXPECT_TRUE(radio.isPlaying()) << "sources are not in any group";
  // The jump was stopped before, so stopAll adds no second stop for it.
  EXPECT_EQ(lines(audio), (std::vector<std::string>{"0 stop jump_1 - jump 1", "0 stop door_open - door 0.5",
                                                    "0 stop theme - music 0.25 loop"}));
}

TEST(SoundGroups, UnknownOrEmptyGroupsAreReported) {
  Engine engine;
  SoundGroups& groups = *engine.system<SoundGroups>();
  LogLines errors(LogType::Error);
  EXPECT_EQ(groups.play("roar"), 0u);
  groups.define("blank", {});
  // One empty clip name refuses the whole group, including the valid "a".
  groups.define("gap", {"a", ""});
  EXPECT_EQ(groups.clips("blank"), nullptr);
  EXPECT_EQ(groups.clips("gap"), nullptr);
  // One error from the play and one from each refused define, in that order, so the first names
  // 'roar'.
  EXPECT_EQ(errors.lines.size(), 3u);
  EXPECT_NE(errors.lines[0].find("'roar'"), std::string::npos) << errors.lines[0];
  EXPECT_TRUE(engine.system<Audio>()->requests().empty());
}

// Built from the source directory that the build passes in, so the tests do not depend on the
// directory they are started from.
const std::filesystem::path kSounds = std::filesystem::path(EMBERFROST_SOURCE_DIR) / "tests" / "data" / "sounds";

TEST(SoundGroups, GroupsFileIsReadAndABadOneChangesNothing) {
  Engine engine;
  SoundGroups& groups = *engine.system<SoundGroups>();
  ASSERT_TRUE(groups.loadFile(kSounds / "groups.json"));
  ASSERT_NE(groups.clips("jump"), nullptr);
  EXPECT_EQ(*groups.clips("jump"), (std::vector<std::string>{"jump_1", "jump_2", "jump_3"}));
  EXPECT_EQ(*groups.clips("door"), (std::vector<std::string>{"door_open"}));

  LogLines errors(LogType::Error);
  EXPECT_FALSE(groups.loadFile(kSounds / "groups_bad.json"));
  EXPECT_FALSE(groups.loadFile(kSounds / "no_such_groups.json"));
  // The bad file gives two errors, one per faulty group, so reading goes on after the first; the
  // missing file gives the third.
  ASSERT_EQ(errors.lines.size(), 3u);
  EXPECT_NE(errors.lines[0].find("groups_bad.json: group 'door'"), std::string::npos) << errors.lines[0];
  EXPECT_NE(errors.lines[1].find("groups_bad.json: group 'jump': 7 is not a clip name"), std::string::npos)
      << errors.lines[1];
  EXPECT_NE(errors.lines[2].find("no_such_groups.json"), std::string::npos) << errors.lines[2];
  // Still the three clips from the good file: a file with any faulty group must not replace even
  // part of what was loaded.
  EXPECT_EQ(groups.clips("jump")->size(), 3u);
  EXPECT_EQ(groups.clips("door")->size(), 1u);
}

}  // namespace
}  // namespace ef

// The sound player and its switch, and the rating prompt maker: the sound
// player plays groups only while sound is enabled and stops them whatever the
// flag; the switch flips the flag, shows its state and silences the groups;
// both singletons outlive scene loads and the newest takes over; the prompt
// maker copies one of its two templates into the running scene. The calls
// scenes bind (with their argument held by SoundCall and RateCall) go through
// the singletons.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menus/AudioControl.hpp"
#include "menus/RateCall.hpp"
#include "menus/RateGameCallColtrol.hpp"
#include "menus/SoundCall.hpp"
#include "menus/buttongSoundControl.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/SoundGroups.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiRect.hpp"

namespace game {
namespace {

/// Collects the log lines of one kind written while it lives.
class LogLines {
 public:
  // The callback captures `this` and runs for log lines of every type, so the filter on `kind`
  // sits inside it. Lines written before construction are not collected, which is why the tests
  // create this object right before the call they check.
  explicit LogLines(ef::LogType kind) {
    id_ = ef::Log::subscribe([this, kind](const std::string& text, const std::string&, ef::LogType type) {
      if (type == kind) lines.push_back(text);
    });
  }
  // The subscription must end with the object, because the callback appends to `lines` through
  // `this`.
  ~LogLines() { ef::Log::unsubscribe(id_); }
  // A copy would hold the same id and unsubscribe it twice, while the callback went on filling the
  // first object's `lines`.
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  std::vector<std::string> lines;

 private:
  int id_;
};

/// The class-wide values of the sound switch and the rating prompt, as at app start.
void resetSoundAndRating() {
  // These are statics shared by every test in the process, so a leftover instance or a disabled
  // flag would leak from one test into the next.
  AudioControl::Instance = {};
  AudioControl::enbaleSound = true;
  RateGameCallColtrol::Instance = {};
}

struct SoundAndRating : ::testing::Test {
  // Each test gets its own engine. It is destroyed after TearDown, so the class-wide instances are
  // emptied while their objects still exist.
  ef::Engine engine;

  void SetUp() override {
    resetSoundAndRating();
    // Only "jingle" has two clips, so a test that plays it has to accept either one; "click" and
    // "music" have a single clip.
    groups().define("click", {"click_1"});
    groups().define("jingle", {"jingle_a", "jingle_b"});
    groups().define("music", {"music_1"});
  }
  void TearDown() override { resetSoundAndRating(); }

  ef::SoundGroups& groups() { return *engine.system<ef::SoundGroups>(); }
  ef::Audio& audio() { return *engine.system<ef::Audio>(); }

  // The tests use AudioControl::Instance straight after this call without running a frame, so
  // adding the component has to be enough to register the player.
  AudioControl& makeAudioControl(const std::string& name = "AudioControl") {
    return engine.createObject(name).addComponent<AudioControl>();
  }

  /// A sound button with an image (and a UI button bound to ClickSound).
  buttongSoundControl& makeSoundButton(const std::string& name = "soundButton", bool shown = true) {
    // Made hidden and shown once its settings are in, as a scene load does.
    ef::SceneObject& o = engine.createObject(name);
    o.setActive(false);
    o.setLayer(ef::Layers::UI);
    o.addComponent<ef::UiRect>().size = {100, 100};
    o.addComponent<ef::Image>();
    ef::Button& b = o.addComponent<ef::Button>();
    // The button targets its own object and names the operation as a string, so a UI click reaches
    // ClickSound by name and not through a direct call.
    b.onClickTarget = o.ref();
    b.onClick = "ClickSound";
    buttongSoundControl& s = o.addComponent<buttongSoundControl>();
    s.sprOn = "ui.sound.on";
    s.sprOff = "ui.sound.off";
    o.setActive(shown);
    return s;
  }

  static const std::string& spriteOf(const buttongSoundControl& b) {
    return b.object().getComponent<ef::Image>()->sprite;
  }

  // An empty `group` counts the requests of all groups. The request list is kept over frames, so
  // tests compare totals, not what happened since the last check.
  int countRequests(ef::AudioRequestKind kind, const std::string& group = {}) const {
    const auto& all = engine.system<ef::Audio>()->requests();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const ef::AudioRequest& r) {
      return r.kind == kind && (group.empty() || r.group == group);
    }));
  }
};

// ---- The sound player -------------------------------------------------------

TEST_F(SoundAndRating, TheNewestSoundPlayerTakesOverAndEverySoundPlayerOutlivesSceneLoads) {
  engine.scenes().addScene("first", [](ef::Engine& e) {
    e.createObject("AudioControl.1").addComponent<AudioControl>();
    e.createObject("sceneThing.1");
    return true;
  });
  engine.scenes().addScene("second", [](ef::Engine& e) {
    e.createObject("AudioControl.2").addComponent<AudioControl>();
    return true;
  });
  ASSERT_TRUE(engine.start("first"));
  engine.frame(1.0 / 60);
  ef::SceneObject* first = engine.find("AudioControl.1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(AudioControl::Instance.get(), first->getComponent<AudioControl>());
  EXPECT_TRUE(first->keptAcrossLoads());

  engine.scenes().load("second");
  engine.frame(1.0 / 60);
  engine.frame(1.0 / 60);
  EXPECT_EQ(engine.find("sceneThing.1"), nullptr);
  ASSERT_EQ(engine.find("AudioControl.1"), first);  // the older one lives on
  ef::SceneObject* second = engine.find("AudioControl.2");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(AudioControl::Instance.get(), second->getComponent<AudioControl>());

  engine.scenes().load("first");
  engine.frame(1.0 / 60);
  EXPECT_NE(engine.find("AudioControl.2"), nullptr);
  ASSERT_TRUE(AudioControl::Instance);
  EXPECT_EQ(AudioControl::Instance->object().name(), "AudioControl.1");  // made again by the scene
  EXPECT_NE(&AudioControl::Instance->object(), first);
}

TEST_F(SoundAndRating, OpenSoundPlaysAGroupAtFullVolumeOnlyWhileSoundIsEnabled) {
  AudioControl& player = makeAudioControl();
  player.OpenSound("jingle");
  ASSERT_EQ(countRequests(ef::AudioRequestKind::Play, "jingle"), 1);
  // This refers to an entry in the live request list, so it is read in full before the next
  // OpenSound call could add to that list.
  const ef::AudioRequest& r = audio().requests().back();
  EXPECT_EQ(r.volume, 1);
  EXPECT_FALSE(r.loop);
  EXPECT_TRUE(r.clip == "jingle_a" || r.clip == "jingle_b") << r.clip;
  EXPECT_TRUE(groups().isPlaying("jingle"));

  AudioControl::enbaleSound = false;
  player.OpenSound("click");
  // The count covers all groups and is still 1 from the jingle above, so the refused click left no
  // play request at all.
  EXPECT_EQ(countRequests(ef::AudioRequestKind::Play), 1);
  EXPECT_FALSE(groups().isPlaying("click"));
}

TEST_F(SoundAndRating, StopSoundStopsItsGroupWhateverTheFlag) {
  AudioControl& player = makeAudioControl();
  for (bool enabled : {true, false}) {
    SCOPED_TRACE(enabled ? "sound enabled" : "sound disabled");
    // The flag has to be on while the groups start, since OpenSound plays nothing otherwise. It
    // takes the value under test only afterwards, just before the stop calls.
    AudioControl::enbaleSound = true;
    player.OpenSound("music");
    player.OpenSound("click");
    AudioControl::enbaleSound = enabled;
    player.StopSound("music");
    EXPECT_FALSE(groups().isPlaying("music"));
    // "click" is still playing after StopSound("music"), which shows that StopSound ends one
    // group; StopAllSound then ends the rest.
    EXPECT_TRUE(groups().isPlaying("click"));
    player.StopAllSound();
    EXPECT_FALSE(groups().isPlaying("click"));
  }
}

// ---- The sound switch --------------------------------------------------------

TEST_F(SoundAndRating, SwitchingOffSilencesEveryGroupAtOnceButNotAudioSources) {
  makeAudioControl();
  buttongSoundControl& button = makeSoundButton();
  EXPECT_EQ(spriteOf(button), "ui.sound.on");
  AudioControl::Instance->OpenSound("music");
  AudioControl::Instance->OpenSound("jingle");
  ef::AudioSource& direct = engine.createObject("torch").addComponent<ef::AudioSource>();
  direct.clip = "crackle";
  direct.play();
  LogLines logged(ef::LogType::Log);

  button.ClickSound();
  EXPECT_FALSE(AudioControl::enbaleSound);
  EXPECT_EQ(spriteOf(button), "ui.sound.off");
  EXPECT_FALSE(groups().isPlaying("music"));
  EXPECT_FALSE(groups().isPlaying("jingle"));
  EXPECT_TRUE(direct.isPlaying());  // other components' sources are not the switch's business
  EXPECT_TRUE(logged.lines.empty());

  AudioControl::Instance->OpenSound("music");
  EXPECT_FALSE(groups().isPlaying("music"));
}

TEST_F(SoundAndRating, SwitchingOnAgainPlaysNothingUntilTheNextOpenSound) {
  makeAudioControl();
  buttongSoundControl& button = makeSoundButton();
  AudioControl::Instance->OpenSound("music");
  button.ClickSound();
  // The total is taken after switching off, so it includes the earlier "music" play. Switching on
  // must leave it unchanged, which means that stopped groups do not resume.
  const int playsBefore = countRequests(ef::AudioRequestKind::Play);
  LogLines logged(ef::LogType::Log);

  button.ClickSound();
  EXPECT_TRUE(AudioControl::enbaleSound);
  EXPECT_EQ(spriteOf(button), "ui.sound.on");
  // Comparing the whole vector also checks the number of lines: switching on logs exactly one,
  // whereas switching off logs none.
  EXPECT_EQ(logged.lines, std::vector<std::string>{"theem dong mo am thanh bg vao"});
  // One frame runs before the count so that a play deferred to an update would show up too.
  engine.frame(1.0 / 60);
  EXPECT_EQ(countRequests(ef::AudioRequestKind::Play), playsBefore);
  EXPECT_FALSE(groups().isPlaying("music"));

  AudioControl::Instance->OpenSound("music");
  EXPECT_TRUE(groups().isPlaying("music"));
}

TEST_F(SoundAndRating, AButtonEnabledAfterTheFlagChangedElsewhereShowsTheCurrentState) {
  makeAudioControl();
  buttongSoundControl& menuButton = makeSoundButton("menuButton");
  buttongSoundControl& pauseButton = makeSoundButton("pauseButton");
  EXPECT_EQ(spriteOf(pauseButton), "ui.sound.on");
  pauseButton.object().setActive(false);

  menuButton.ClickSound();
  EXPECT_EQ(spriteOf(pauseButton), "ui.sound.on");  // hidden: not told
  pauseButton.object().setActive(true);
  EXPECT_EQ(spriteOf(pauseButton), "ui.sound.off");

  // A button made in a later scene while sound is off starts with the off picture.
  buttongSoundControl& later = makeSoundButton("laterButton");
  EXPECT_EQ(spriteOf(later), "ui.sound.off");
}

TEST_F(SoundAndRating, TheClickOfTheSceneBoundButtonFlipsTheFlag) {
  makeAudioControl();
  buttongSoundControl& button = makeSoundButton();
  ef::Button& ui = *button.object().getComponent<ef::Button>();
  ui.click();
  EXPECT_FALSE(AudioControl::enbaleSound);
  ui.click();
  EXPECT_TRUE(AudioControl::enbaleSound);
  EXPECT_EQ(spriteOf(button), "ui.sound.on");
}

// The switch and the global audio pause are two separate things.
TEST_F(SoundAndRating, TheSwitchAndTheGlobalPauseDoNotTouchEachOther) {
  makeAudioControl();
  buttongSoundControl& button = makeSoundButton();
  audio().setPaused(true);
  // Two clicks bring the flag back to true while the pause stays on; the single click after
  // unpausing then turns it off while the pause stays off. Each state is thus changed with the
  // other in both positions.
  button.ClickSound();
  button.ClickSound();
  EXPECT_TRUE(audio().isPaused());
  EXPECT_TRUE(AudioControl::enbaleSound);
  audio().setPaused(false);
  button.ClickSound();
  EXPECT_FALSE(audio().isPaused());
  EXPECT_FALSE(AudioControl::enbaleSound);
}

// The pause popup's switch (pauseAll) turns all sound off and on through the
// global pause; the menu's music switch (the flag) stays as the player left it,
// whatever its state and however often the pause is flipped.
TEST_F(SoundAndRating, ThePauseSwitchLeavesTheMusicSwitchAsThePlayerSetIt) {
  makeAudioControl();
  groups().define("menuMusic", {"menu_1"});
  buttongSoundControl& pauseButton = makeSoundButton("pauseButton");
  pauseButton.pauseAll = true;
  for (bool music : {false, true}) {
    SCOPED_TRACE(music ? "music on" : "music off");
    AudioControl::enbaleSound = music;
    pauseButton.ClickSound();  // all sound off
    EXPECT_TRUE(audio().isPaused());
    EXPECT_EQ(spriteOf(pauseButton), "ui.sound.off");
    EXPECT_EQ(AudioControl::enbaleSound, music);
    pauseButton.ClickSound();  // and on again
    EXPECT_FALSE(audio().isPaused());
    EXPECT_EQ(spriteOf(pauseButton), "ui.sound.on");
    EXPECT_EQ(AudioControl::enbaleSound, music);
    AudioControl::Instance->OpenMusic("menuMusic");
    EXPECT_EQ(groups().isPlaying("menuMusic"), music);
    AudioControl::Instance->StopAllSound();
  }
}

TEST_F(SoundAndRating, SwitchingOffWithoutASoundPlayerOnlyFlipsTheFlag) {
  // No sound player is made, and SetUp emptied Instance, so ClickSound has to cope with an empty
  // instance and still update its flag and picture.
  buttongSoundControl& button = makeSoundButton();
  button.ClickSound();
  EXPECT_FALSE(AudioControl::enbaleSound);
  EXPECT_EQ(spriteOf(button), "ui.sound.off");
}

// ---- Scene-bound sound calls -------------------------------------------------

TEST_F(SoundAndRating, SoundCallsForwardTheirGroupToTheNewestSoundPlayer) {
  makeAudioControl("old");
  makeAudioControl("new");
  ef::SceneObject& caller = engine.createObject("jumpEvent");
  caller.addComponent<SoundCall>().group = "jingle";

  EXPECT_TRUE(caller.sendOperation("OpenSound"));  // as an animation event calls it
  EXPECT_TRUE(groups().isPlaying("jingle"));
  EXPECT_TRUE(caller.sendOperation("StopSound"));
  EXPECT_FALSE(groups().isPlaying("jingle"));

  AudioControl::Instance->OpenSound("music");
  EXPECT_TRUE(caller.sendOperation("StopAllSound"));
  EXPECT_FALSE(groups().isPlaying("music"));

  AudioControl::enbaleSound = false;
  caller.sendOperation("OpenSound");
  EXPECT_FALSE(groups().isPlaying("jingle"));
}

TEST_F(SoundAndRating, ASoundCallWithoutASoundPlayerWarnsAndPlaysNothing) {
  ef::SceneObject& caller = engine.createObject("button");
  caller.addComponent<SoundCall>().group = "click";
  LogLines warnings(ef::LogType::Warning);
  caller.sendOperation("OpenSound");
  EXPECT_EQ(countRequests(ef::AudioRequestKind::Play), 0);
  ASSERT_EQ(warnings.lines.size(), 1u);
  // The warning has to contain the calling object's name, so that the badly set up object can be
  // found from the log.
  EXPECT_NE(warnings.lines[0].find("button"), std::string::npos);
}

// ---- The rating prompt maker --------------------------------------------------

struct RatePrompt : SoundAndRating {
  RateGameCallColtrol* maker = nullptr;
  ef::SceneObject* hc = nullptr;
  ef::SceneObject* vc = nullptr;

  /// The prompt maker with its two templates, shown, under a hidden holder of its own object.
  void SetUp() override {
    // The base set-up comes first because it empties RateGameCallColtrol::Instance; run after the
    // maker is added, it would drop the maker that just registered.
    SoundAndRating::SetUp();
    ef::SceneObject& self = engine.createObject("RateGame");
    ef::SceneObject& holder = engine.createObject("templates", &self);
    // Only the holder is hidden; the templates themselves stay active. They are invisible through
    // their parent, so a copy placed at the root is shown without being activated.
    holder.setActive(false);
    hc = &engine.createObject("ratePromptH", &holder);
    // A position away from the origin lets the copy test tell a copied position from a default
    // one. The child made below serves the same purpose for copied children.
    hc->transform().setPosition({960, 540, 0});
    engine.createObject("ratePromptH.rateButton", hc);
    vc = &engine.createObject("ratePromptV", &holder);
    maker = &self.addComponent<RateGameCallColtrol>();
    maker->hc = hc->ref();
    maker->vc = vc->ref();
  }

  // Copies carry their template's name, so the templates are left out by address. Objects already
  // marked for destruction can still be in the engine's list and are skipped.
  int copiesOf(const std::string& name) const {
    int n = 0;
    for (const auto& o : engine.objects())
      if (o->name() == name && o.get() != hc && o.get() != vc && !o->isBeingDestroyed()) ++n;
    return n;
  }
};

TEST_F(RatePrompt, IndexOneCopiesTheFirstTemplateAndAnyOtherTheSecond) {
  struct Case {
    int index;
    int h, v;
  };
  // The counts are running totals, since copies from earlier calls stay. Index 1 gives 1 and 0,
  // then 0, 2 and -1 raise the second count to 3, and the last 1 raises the first count to 2.
  const Case cases[] = {{1, 1, 0}, {0, 1, 1}, {2, 1, 2}, {-1, 1, 3}, {1, 2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    maker->CallRate(c.index);
    EXPECT_EQ(copiesOf("ratePromptH"), c.h);
    EXPECT_EQ(copiesOf("ratePromptV"), c.v);
  }
}

// The copy is a shown root object of the running scene, at the template's
// place, with the template's children; it goes with the scene, the maker stays.
TEST_F(RatePrompt, TheCopyBelongsToTheRunningSceneAndTheMakerOutlivesIt) {
  engine.scenes().addScene("next", [](ef::Engine&) { return true; });
  maker->CallRate(1);
  ef::SceneObject* copy = nullptr;
  for (const auto& o : engine.objects())
    if (o->name() == "ratePromptH" && o.get() != hc) copy = o.get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().parent(), nullptr);
  EXPECT_TRUE(copy->activeInScene());
  EXPECT_EQ(copy->transform().position(), hc->transform().position());
  ASSERT_EQ(copy->transform().children().size(), 1u);
  EXPECT_FALSE(copy->keptAcrossLoads());
  EXPECT_FALSE(hc->activeInScene());  // the template stays hidden

  const ef::ObjectRef copyRef = copy->ref();
  engine.scenes().load("next");
  engine.frame(1.0 / 60);
  EXPECT_FALSE(copyRef);
  ASSERT_TRUE(RateGameCallColtrol::Instance);
  EXPECT_EQ(RateGameCallColtrol::Instance.get(), maker);
  maker->CallRate(2);
  EXPECT_EQ(copiesOf("ratePromptV"), 1);
}

TEST_F(RatePrompt, TheNewestMakerTakesOver) {
  EXPECT_EQ(RateGameCallColtrol::Instance.get(), maker);
  EXPECT_TRUE(maker->object().keptAcrossLoads());
  RateGameCallColtrol& second = engine.createObject("RateGame2").addComponent<RateGameCallColtrol>();
  EXPECT_EQ(RateGameCallColtrol::Instance.get(), &second);
  EXPECT_TRUE(second.object().keptAcrossLoads());
}

TEST_F(RatePrompt, AGoneTemplateIsReportedAndNothingIsMade) {
  engine.destroy(*vc);
  engine.frame(1.0 / 60);
  // Counted after the frame that removes the destroyed template, so that its removal cannot hide
  // an object made by CallRate.
  const std::size_t before = engine.objects().size();
  LogLines warnings(ef::LogType::Warning);
  maker->CallRate(0);
  EXPECT_EQ(engine.objects().size(), before);
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_NE(warnings.lines[0].find("vc"), std::string::npos);
}

TEST_F(RatePrompt, RateCallsForwardTheirIndexToTheNewestMaker) {
  ef::SceneObject& button = engine.createObject("rateButton");
  RateCall& call = button.addComponent<RateCall>();
  for (int index : {1, 0}) {
    // The index is read at each call, so one RateCall can serve both templates: 1 makes the first
    // copy and 0 the second.
    call.index = index;
    EXPECT_TRUE(button.sendOperation("CallRate"));
  }
  EXPECT_EQ(copiesOf("ratePromptH"), 1);
  EXPECT_EQ(copiesOf("ratePromptV"), 1);

  // The maker's object still exists here; only the static reference is emptied. The call then has
  // to warn and make nothing, so the second template's count stays at 1 from the loop.
  RateGameCallColtrol::Instance = {};
  LogLines warnings(ef::LogType::Warning);
  button.sendOperation("CallRate");
  EXPECT_EQ(warnings.lines.size(), 1u);
  EXPECT_EQ(copiesOf("ratePromptV"), 1);
}

}  // namespace
}  // namespace game

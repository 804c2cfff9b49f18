// A level's own records through the real level scenes: a win writes the time
// and the diamonds on the victory popup and keeps the best time and the fewest
// deaths in the store; a slower win keeps the best. The sound switch of the
// pause popup keeps its state across a scene load.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/EngineSetup.hpp"
#include "app/GameSession.hpp"
#include "app/InputScript.hpp"
#include "app/SceneStart.hpp"
#include "gameplay/InputManager.hpp"
#include "gameplay/LevelStats.hpp"
#include "menus/AudioControl.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;
constexpr int kLevel1 = 2;  // build index of level "1"

class LevelRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    ef::GameSession::resetClassWide();
    AudioControl::enbaleSound = true;
    ASSERT_TRUE(ef::prepareEngine(engine) && ef::startFirstScene(engine, "1"));
  }
  void TearDown() override { AudioControl::enbaleSound = true; }

  // Runs `frames` frames with the events of `script`, counted from now.
  void play(const ef::InputScript& script, int frames) {
    for (int i = 0; i < frames; ++i) {
      std::string error;
      ASSERT_TRUE(ef::applyScriptFrame(script, i, engine, error)) << error;
      engine.frame(kFrame);
    }
  }
  // Presses and releases the element named `element` as a finger does.
  void tap(const std::string& element) {
    ef::InputScript s;
    s.events.push_back({0, ef::ScriptEvent::Kind::PointerDown, ef::Key::Unknown, 1, {}, false, element});
    s.events.push_back({1, ef::ScriptEvent::Kind::PointerUp, ef::Key::Unknown, 1, {}, false, ""});
    play(s, 3);
  }
  // Holds the element named `element` down for `frames` frames (a hold button acts while held).
  void hold(const std::string& element, int frames) {
    ef::InputScript s;
    s.events.push_back({0, ef::ScriptEvent::Kind::PointerDown, ef::Key::Unknown, 1, {}, false, element});
    s.events.push_back({frames, ef::ScriptEvent::Kind::PointerUp, ef::Key::Unknown, 1, {}, false, ""});
    play(s, frames + 2);
  }
  bool shown(const std::string& name) {
    const ef::SceneObject* o = engine.find(name);
    return o && o->activeInScene();
  }
  std::string text(const std::string& name) {
    const ef::SceneObject* o = engine.find(name);
    const ef::Text* t = o ? o->getComponent<ef::Text>() : nullptr;
    return t ? t->text : "<no text " + name + ">";
  }
  std::string sprite(const std::string& name) {
    const ef::SceneObject* o = engine.find(name);
    const ef::Image* i = o ? o->getComponent<ef::Image>() : nullptr;
    return i ? i->sprite : "<no image " + name + ">";
  }
  // Level 1's winning replay, every event `delay` frames later.
  static ef::InputScript winningReplay(int delay) {
    std::string error;
    auto script = ef::readInputScript(fs::path(EMBERFROST_SOURCE_DIR) / "data" / "replays" / "1.json", error);
    EXPECT_TRUE(script) << error;
    if (!script) return {};
    for (ef::ScriptEvent& ev : script->events) ev.frame += delay;
    script->frames += delay;
    return *script;
  }
  // Plays the replay and then waits for the victory popup.
  void win(const ef::InputScript& script) {
    play(script, script.frames);
    for (int i = 0; i < 600 && !shown("PopVic"); ++i) engine.frame(kFrame);
    ASSERT_TRUE(shown("PopVic")) << "level 1 was not won";
  }

  ef::Engine engine;
};

TEST_F(LevelRecords, AWinWritesTheBestTimeAndShowsItOnTheVictoryPopup) {
  ASSERT_FALSE(levelStats(engine.store(), kLevel1).won);
  const ef::InputScript script = winningReplay(0);
  win(script);
  const LevelRecord r = levelStats(engine.store(), kLevel1);
  ASSERT_TRUE(r.won);
  // The level time runs from the level's start to the win, close to the
  // replay's length, and never counts the victory pose after it.
  EXPECT_GT(r.bestMillis, 8000);
  EXPECT_LT(r.bestMillis, script.frames * 1000 / 60 + 2000);
  EXPECT_EQ(r.fewestDeaths, 0);
  const std::string time = formatLevelTime(r.bestMillis);
  EXPECT_EQ(text("VicTime"), "Time " + time);
  EXPECT_EQ(text("VicBest"), "New best " + time);
  EXPECT_EQ(text("VicDiamonds").rfind("Diamonds ", 0), 0u) << text("VicDiamonds");
  // The progress keys keep their meaning beside the records.
  EXPECT_EQ(engine.store().getInt("saveScence"), kLevel1);
}

TEST_F(LevelRecords, ASlowerSecondWinKeepsTheBest) {
  win(winningReplay(0));
  const LevelRecord first = levelStats(engine.store(), kLevel1);
  ASSERT_TRUE(first.won);
  // Replay from the victory popup, then the same moves a second later.
  tap("VicReplay");
  ASSERT_FALSE(shown("PopVic"));
  // Control stays with the character that had it; the replay starts with the ice character.
  if (InputManager::fire) hold("BtnSwap", 4);
  win(winningReplay(60));
  const LevelRecord second = levelStats(engine.store(), kLevel1);
  EXPECT_EQ(second.bestMillis, first.bestMillis);
  EXPECT_EQ(text("VicBest"), "Best " + formatLevelTime(first.bestMillis));
  const std::string slower = text("VicTime");
  EXPECT_NE(slower, "Time " + formatLevelTime(first.bestMillis)) << "the second win was not slower";
}

TEST_F(LevelRecords, ThePauseSwitchSilencesTheGameAndKeepsItsStateAcrossAScene) {
  const ef::Audio* audio = engine.system<ef::Audio>();
  ASSERT_NE(audio, nullptr);
  tap("BtnPause");
  ASSERT_TRUE(shown("PauseSound"));
  EXPECT_EQ(sprite("PauseSound"), "ui.sound.on");
  tap("PauseSound");
  EXPECT_TRUE(audio->isPaused());
  EXPECT_TRUE(AudioControl::enbaleSound);  // the menu's music switch stays as it was
  EXPECT_EQ(sprite("PauseSound"), "ui.sound.off");
  // Replay loads the level again: the new switch shows sound off, and the game stays silent.
  tap("PauseReplay");
  tap("BtnPause");
  ASSERT_TRUE(shown("PauseSound"));
  EXPECT_EQ(sprite("PauseSound"), "ui.sound.off");
  EXPECT_TRUE(audio->isPaused());
  tap("PauseSound");
  EXPECT_FALSE(audio->isPaused());
  EXPECT_TRUE(AudioControl::enbaleSound);
  EXPECT_EQ(sprite("PauseSound"), "ui.sound.on");
}

// Stored records that no win could have written count as no record, and a
// win replaces them; a better win improves each record on its own.
TEST(LevelRecordStore, BadValuesCountAsNoRecordAndEachRecordKeepsItsBest) {
  ef::KeyValueStore store{":memory:"};
  struct Case {
    int storedMillis, storedDeaths, winMillis, winDeaths;
    bool wonBefore;
    int bestMillis, fewestDeaths;
  };
  const Case cases[] = {
      {-1, 0, 9000, 2, false, 9000, 2},     // negative time
      {5000, -3, 9000, 2, false, 9000, 2},  // negative deaths
      {5000, 4, 9000, 2, true, 5000, 2},    // slower but with fewer deaths
      {9000, 1, 5000, 3, true, 5000, 1},    // faster but with more deaths
  };
  for (const Case& c : cases) {
    store.setInt("bestTime7", c.storedMillis);
    store.setInt("fewestDeaths7", c.storedDeaths);
    EXPECT_EQ(levelStats(store, 7).won, c.wonBefore) << c.storedMillis << " " << c.storedDeaths;
    const LevelRecord r = recordLevelWin(store, 7, c.winMillis, c.winDeaths);
    EXPECT_EQ(r.bestMillis, c.bestMillis);
    EXPECT_EQ(r.fewestDeaths, c.fewestDeaths);
    EXPECT_EQ(levelStats(store, 7).bestMillis, c.bestMillis);
  }
  EXPECT_FALSE(levelStats(store, 8).won) << "another level's records are its own";
}

TEST(LevelRecordStore, TimesReadAsMinutesSecondsAndTenths) {
  const std::pair<int, const char*> cases[] = {{0, "0:00.0"}, {12345, "0:12.3"}, {61999, "1:01.9"}, {-5, "0:00.0"}};
  for (const auto& [millis, shownAs] : cases) EXPECT_EQ(formatLevelTime(millis), shownAs) << millis;
}

}  // namespace
}  // namespace game

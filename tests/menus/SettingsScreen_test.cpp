// The settings screen played through the real scenes with input scripts: it
// opens over the start menu and over a paused level, a rebound key walks the
// character (and the old one no longer does), a key bound twice is refused
// with the reason on the screen, a volume of 0 silences its channel, the
// settings outlive a restart and a progress reset, a damaged stored value
// falls back to its default with one line in the log, and the reset puts
// everything back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "ScriptEvents.hpp"
#include "app/CommandLine.hpp"
#include "app/HeadlessRunner.hpp"
#include "gameplay/Controls.hpp"
#include "menus/Progress.hpp"
#include "menus/Settings.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"

namespace game {
namespace {

using testutil::Events;

// The splash shows its start button after 7 s; the start menu is up two frames after its press.
constexpr int kStartPressed = 430, kMenuUp = 433;

const ef::SceneObject* object(ef::Engine& e, const char* name) { return e.find(name); }

bool shown(ef::Engine& e, const char* name) {
  const ef::SceneObject* o = object(e, name);
  return o && o->activeInScene();
}

std::string text(ef::Engine& e, const char* name) {
  const ef::SceneObject* o = object(e, name);
  const ef::Text* t = o ? o->getComponent<ef::Text>() : nullptr;
  return t ? t->text : "(no text " + std::string(name) + ")";
}

class SettingsFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("ef-settings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Runs `scene` for `frames` frames with the events, on this test's data folder
  // (so runs one after another are restarts of the game); `finish` looks at the
  // engine after the last frame. Returns what the run printed.
  std::string run(const std::string& scene, const Events& events, int frames,
                  const std::function<void(ef::Engine&)>& finish = {},
                  const std::function<void(ef::Engine&)>& prepare = {}, const std::vector<std::string>& more = {}) {
    const auto file = dir / "script.json";
    std::ofstream(file) << events.script(scene);
    std::vector<std::string> args = {"--headless",  "--frames",   std::to_string(frames), "--input",
                                     file.string(), "--data-dir", (dir / "data").string()};
    args.insert(args.end(), more.begin(), more.end());
    std::string error;
    auto cl = ef::parseCommandLine(args, error);
    EXPECT_TRUE(cl) << error;
    std::ostringstream out, err;
    EXPECT_EQ(ef::runHeadless(*cl, out, err, prepare, finish), 0) << err.str();
    return out.str();
  }

  std::filesystem::path dir;
};

// A field of the summary line, the last line a run prints.
std::string field(const std::string& out, const std::string& name) {
  const auto lineStart = out.rfind('\n', out.size() >= 2 ? out.size() - 2 : 0);
  const std::string padded = " " + out.substr(lineStart == std::string::npos ? 0 : lineStart + 1);
  const auto at = padded.find(" " + name + "=");
  if (at == std::string::npos) return "(none)";
  const auto from = at + name.size() + 2;
  return padded.substr(from, padded.find_first_of(" \n", from) - from);
}

// The x of `object` at each frame, from the run's trace lines.
std::map<int, double> traceX(const std::string& out) {
  std::map<int, double> xs;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    int frame = 0;
    double x = 0, y = 0;
    char name[64];
    if (std::sscanf(line.c_str(), "trace frame=%d object=%63s x=%lf y=%lf", &frame, name, &x, &y) == 4) xs[frame] = x;
  }
  return xs;
}

int code(ef::Key k) { return static_cast<int>(k); }

TEST_F(SettingsFlow, OpensOverTheStartMenuAndOverAPausedLevel) {
  // The start menu: the screen shows the current keys and values; the back key
  // closes it without quitting, and only a second one quits.
  run("lv0", Events().tap(2, "SettingsButton"), 6, [](ef::Engine& e) {
    EXPECT_TRUE(shown(e, "SettingsPopup"));
    EXPECT_EQ(text(e, "SettingsKeySoloLeftLabel"), "Left");
    EXPECT_EQ(text(e, "SettingsKeyPlayer1JumpLabel"), "W");
    EXPECT_EQ(text(e, "SettingsKeyPlayer2RightLabel"), "Right");
    EXPECT_EQ(text(e, "SettingsMusicValue"), "100%");
    EXPECT_EQ(text(e, "SettingsReducedMotionLabel"), "Off");
  });
  const std::string closed = run("lv0", Events().tap(2, "SettingsButton").key(6, "Escape"), 9,
                                 [](ef::Engine& e) { EXPECT_FALSE(shown(e, "SettingsPopup")); });
  EXPECT_EQ(field(closed, "quit"), "false");
  EXPECT_EQ(field(run("lv0", Events().tap(2, "SettingsButton").key(6, "Escape").key(9, "Escape"), 30), "quit"), "true");

  // A level: the screen lies over the pause popup and the level stays paused;
  // the back key goes back to the pause popup.
  run("1", Events().tap(2, "BtnPause").tap(5, "PauseSettings"), 9, [](ef::Engine& e) {
    EXPECT_TRUE(shown(e, "SettingsPopup"));
    EXPECT_TRUE(shown(e, "PopPause"));
    EXPECT_EQ(e.time().timeScale(), 0);
    EXPECT_EQ(e.scenes().activeName(), "1");
  });
  run("1", Events().tap(2, "BtnPause").tap(5, "PauseSettings").key(9, "Escape"), 12, [](ef::Engine& e) {
    EXPECT_FALSE(shown(e, "SettingsPopup"));
    EXPECT_TRUE(shown(e, "PopPause"));
    EXPECT_EQ(e.time().timeScale(), 0);
  });
}

TEST_F(SettingsFlow, AReboundKeyWalksTheCharacterAndTheOldOneDoesNot) {
  // The one-player "left" becomes A, from the start menu before the level or
  // from the level's pause popup; then Left is held, then A.
  struct Case {
    const char* path;
    Events events;
    int levelUp;  // a frame at which the level runs
  };
  Case cases[] = {
      {"start menu",
       Events()
           .tap(2, "SettingsButton")
           .tap(5, "SettingsKeySoloLeft")
           .key(8, "A")
           .tap(11, "SettingsClose")
           .tap(14, "Play")
           .tap(17, "Normal")
           .tap(20, "Normal1"),
       40},
      {"pause popup",
       Events()
           .tap(30, "BtnPause")
           .tap(33, "PauseSettings")
           .tap(36, "SettingsKeySoloLeft")
           .key(39, "A")
           .tap(42, "SettingsClose")
           .tap(45, "PauseResume"),
       60},
  };
  for (Case& c : cases) {
    const int f = c.levelUp;
    c.events.key(f, "Left", 40).key(f + 60, "A", 40);
    const std::string out =
        run(c.path == std::string("start menu") ? "lv0" : "1", c.events, f + 110, {}, {}, {"--trace", "Ice"});
    const auto x = traceX(out);
    ASSERT_TRUE(x.count(f - 1) && x.count(f + 45) && x.count(f + 59) && x.count(f + 105)) << c.path << "\n" << out;
    EXPECT_NEAR(x.at(f + 45), x.at(f - 1), 0.01) << c.path << ": Left no longer walks";
    // The ice character walks up to the fire character, 0.4 units to its left.
    EXPECT_LT(x.at(f + 105), x.at(f + 59) - 0.3) << c.path << ": A walks left";
    EXPECT_EQ(field(out, "scene"), "1") << c.path;
  }
}

TEST_F(SettingsFlow, AKeyBoundTwiceIsRefusedWithTheReasonOnTheScreen) {
  struct Case {
    const char* button;
    const char* key;
    Seat seat;
    Action action;
    ef::Key after;  // the action's key afterwards
    const char* message;
  } cases[] = {
      {"SettingsKeySoloLeft", "Right", Seat::Solo, Action::Left, ef::Key::Left,
       "Refused: the key Right is bound twice (one-player left and one-player right)."},
      {"SettingsKeyPlayer1Jump", "A", Seat::Player1, Action::Jump, ef::Key::W,
       "Refused: the key A is bound twice (player 1 left and player 1 jump)."},
      {"SettingsKeyPlayer2Left", "Escape", Seat::Player2, Action::Left, ef::Key::Left,
       "Refused: the key Escape is bound twice (player 2 left and one-player pause)."},
      {"SettingsKeySoloJump", "F1", Seat::Solo, Action::Jump, ef::Key::Up, "Refused: F1 opens the log window."},
      {"SettingsKeySoloRight", "Shift", Seat::Solo, Action::Right, ef::Key::Right,
       "Refused: Shift always swaps in the one-player game."},
      {"SettingsKeySoloSwap", "Shift", Seat::Solo, Action::Swap, ef::Key::Shift, "One player, swap: Shift."},
      {"SettingsKeySoloJump", "Space", Seat::Solo, Action::Jump, ef::Key::Space, "One player, jump: Space."},
      {"SettingsKeyPlayer2Jump", "0", Seat::Player2, Action::Jump, ef::Key::Num0, "Player 2, jump: 0."},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(dir / "data");
    run("lv0", Events().tap(2, "SettingsButton").tap(5, c.button).key(8, c.key), 11, [&](ef::Engine& e) {
      EXPECT_EQ(text(e, "SettingsMessage"), c.message) << c.button << " " << c.key;
      EXPECT_EQ(Controls::bindings.key(c.seat, c.action), c.after) << c.button << " " << c.key;
      EXPECT_EQ(text(e, (std::string(c.button) + "Label").c_str()), ef::keyName(c.after)) << c.button;
      // The screen listens no more: the key buttons show keys again, and the
      // store holds the key the action has.
      EXPECT_EQ(e.store().getInt(Controls::bindingKey(c.seat, c.action), code(c.after)), code(c.after));
      EXPECT_TRUE(shown(e, "SettingsPopup"));
      // A key that moves the focus (Right) leaves it on the key's button.
      const ef::SceneObject* focus = e.system<ef::UiSystem>()->focused();
      EXPECT_TRUE(!focus || focus->name() == c.button) << focus->name() << " has the focus after " << c.key;
    });
  }
}

TEST_F(SettingsFlow, AVolumeOfZeroSilencesItsChannel) {
  // From the splash (the sound player lives there), the volume goes down to 0
  // on the start menu; then level "1" starts and the character jumps.
  struct Case {
    const char* button;
    float music;  // what the level's music is heard at (its source's volume is 0.5)
    float jump;
  } cases[] = {{"SettingsMusicDown", 0, 1}, {"SettingsEffectsDown", 0.5f, 0}};
  for (const Case& c : cases) {
    std::filesystem::remove_all(dir / "data");
    Events ev;
    ev.tap(kStartPressed, "Start").tap(kMenuUp, "SettingsButton").tap(kMenuUp + 3, c.button, 10);
    const int menuEnd = kMenuUp + 36;
    // On the start menu: the menu music plays on, silent or not.
    run("Splash", ev, menuEnd, [&](ef::Engine& e) {
      const ef::Audio& audio = *e.system<ef::Audio>();
      bool music = false;
      for (const ef::Audio::Voice& v : audio.voices())
        if (v.group == "menuMusic") {
          music = true;
          EXPECT_EQ(audio.heardVolume(v.id), c.music * 2) << c.button;
        }
      EXPECT_TRUE(music) << c.button;
    });
    std::filesystem::remove_all(dir / "data");
    ev.tap(menuEnd, "SettingsClose").tap(menuEnd + 3, "Play").tap(menuEnd + 6, "Normal").tap(menuEnd + 9, "Normal1");
    const int levelUp = menuEnd + 30;
    ev.key(levelUp, "Up", 2);
    run("Splash", ev, levelUp + 10, [&](ef::Engine& e) {
      EXPECT_EQ(e.scenes().activeName(), "1");
      int music = 0, jumps = 0;
      for (const ef::AudioRequest& r : e.system<ef::Audio>()->requests()) {
        if (r.kind != ef::AudioRequestKind::Play) continue;
        if (r.source == "SndMusic") {
          ++music;
          EXPECT_EQ(r.channel, ef::Audio::musicChannel);
          EXPECT_FLOAT_EQ(r.heard, c.music) << c.button;
        }
        if (r.source == "SndJump") {
          ++jumps;
          EXPECT_EQ(r.channel, ef::Audio::effectsChannel);
          EXPECT_FLOAT_EQ(r.heard, c.jump) << c.button;
        }
      }
      EXPECT_EQ(music, 1) << c.button;
      EXPECT_EQ(jumps, 1) << c.button;
    });
  }
}

TEST_F(SettingsFlow, SettingsOutliveARestart) {
  Events change;
  change.tap(2, "SettingsButton")
      .tap(5, "SettingsMusicDown", 3)
      .tap(14, "SettingsEffectsDown", 5)
      .tap(29, "SettingsFullscreen")
      .tap(32, "SettingsReducedMotion")
      .tap(35, "SettingsKeyPlayer1Right")
      .key(38, "L");
  run("lv0", change, 42);

  // A new start of the game on the same data folder.
  run("lv0", Events().tap(2, "SettingsButton"), 6, [](ef::Engine& e) {
    EXPECT_EQ(Settings::musicVolume, 70);
    EXPECT_EQ(Settings::effectsVolume, 50);
    EXPECT_TRUE(Settings::fullscreen);
    EXPECT_TRUE(Settings::reducedMotion);
    EXPECT_EQ(Controls::bindings.key(Seat::Player1, Action::Right), ef::Key::L);
    EXPECT_EQ(text(e, "SettingsMusicValue"), "70%");
    EXPECT_EQ(text(e, "SettingsEffectsValue"), "50%");
    EXPECT_EQ(text(e, "SettingsFullscreenLabel"), "On");
    EXPECT_EQ(text(e, "SettingsReducedMotionLabel"), "On");
    EXPECT_EQ(text(e, "SettingsKeyPlayer1RightLabel"), "L");
    const ef::Audio& audio = *e.system<ef::Audio>();
    EXPECT_FLOAT_EQ(audio.channelVolume(ef::Audio::musicChannel), 0.7f);
    EXPECT_FLOAT_EQ(audio.channelVolume(ef::Audio::effectsChannel), 0.5f);
    EXPECT_EQ(e.store().getInt(Settings::musicVolumeKey, 0), 70);
  });
}

TEST_F(SettingsFlow, ADamagedValueFallsBackToItsDefaultWithOneLineInTheLog) {
  struct Case {
    std::string key;
    int value;
    std::string named;  // what the log line names
  } cases[] = {
      {Settings::musicVolumeKey, 250, Settings::musicVolumeKey},
      {Settings::musicVolumeKey, -10, Settings::musicVolumeKey},
      {Settings::effectsVolumeKey, 101, Settings::effectsVolumeKey},
      {Settings::fullscreenKey, 2, Settings::fullscreenKey},
      {Settings::reducedMotionKey, -1, Settings::reducedMotionKey},
      {Controls::bindingKey(Seat::Solo, Action::Left), 9999, "key.solo.left"},
      // The pause key for player 2's jump: bound twice.
      {Controls::bindingKey(Seat::Player2, Action::Jump), code(ef::Key::Escape), "player2 jump"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(dir / "data");
    // A store holding good settings and the damaged one.
    run("lv0", Events(), 1, {}, [&](ef::Engine& e) {
      e.store().setInt(Settings::effectsVolumeKey, 40);
      e.store().setInt(Settings::reducedMotionKey, 1);
      e.store().setInt(Controls::bindingKey(Seat::Solo, Action::Jump), code(ef::Key::Space));
      e.store().setInt(c.key, c.value);
      e.store().save();
    });
    std::vector<std::string> lines;
    const int id = ef::Log::subscribe([&](const std::string& line, const std::string&, ef::LogType) {
      if (line.find("settings:") != std::string::npos) lines.push_back(line);
    });
    run("lv0", Events(), 2, [&](ef::Engine&) {
      const bool effects = c.key == Settings::effectsVolumeKey;
      const bool keys = c.key.rfind("key.", 0) == 0;
      EXPECT_EQ(Settings::musicVolume, Settings::defaultMusicVolume) << c.key;
      EXPECT_EQ(Settings::effectsVolume, effects ? Settings::defaultEffectsVolume : 40) << c.key;
      EXPECT_FALSE(Settings::fullscreen) << c.key;
      EXPECT_EQ(Settings::reducedMotion, c.key != Settings::reducedMotionKey) << c.key;
      // A bad binding leaves every binding at its default.
      EXPECT_EQ(Controls::bindings.key(Seat::Solo, Action::Jump), keys ? ef::Key::Up : ef::Key::Space) << c.key;
    });
    ef::Log::unsubscribe(id);
    ASSERT_EQ(lines.size(), 1u) << c.key << " " << c.value;
    EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("default"), std::string::npos) << lines[0];
  }
}

TEST_F(SettingsFlow, ResetToDefaultsPutsEverySettingAndKeyBack) {
  Events ev;
  ev.tap(2, "SettingsButton")
      .tap(5, "SettingsMusicDown", 2)
      .tap(11, "SettingsEffectsUp")  // already at the top: stays at 100
      .tap(14, "SettingsReducedMotion")
      .tap(17, "SettingsFullscreen")
      .tap(20, "SettingsKeySoloSwap")
      .key(23, "Q")
      .tap(26, "SettingsReset");
  run("lv0", ev, 30, [](ef::Engine& e) {
    EXPECT_EQ(text(e, "SettingsMessage"), "Every setting and key is back to its default.");
    EXPECT_EQ(text(e, "SettingsMusicValue"), "100%");
    EXPECT_EQ(text(e, "SettingsEffectsValue"), "100%");
    EXPECT_EQ(text(e, "SettingsReducedMotionLabel"), "Off");
    EXPECT_EQ(text(e, "SettingsFullscreenLabel"), "Off");
    EXPECT_EQ(text(e, "SettingsKeySoloSwapLabel"), "S");
    EXPECT_EQ(Controls::bindings, Bindings{});
    const ef::KeyValueStore& s = e.store();
    EXPECT_EQ(s.getInt(Settings::musicVolumeKey, -1), 100);
    EXPECT_EQ(s.getInt(Settings::reducedMotionKey, -1), 0);
    EXPECT_EQ(s.getInt(Controls::bindingKey(Seat::Solo, Action::Swap), -1), code(ef::Key::S));
    EXPECT_FLOAT_EQ(e.system<ef::Audio>()->channelVolume(ef::Audio::musicChannel), 1);
  });
}

TEST_F(SettingsFlow, TheProgressResetKeepsThePlayersSettings) {
  run("lv0",
      Events().tap(2, "SettingsButton").tap(5, "SettingsMusicDown", 5).tap(20, "SettingsKeySoloLeft").key(23, "J"), 26);
  const std::string reset = run(
      "MainMenu", Events().tap(2, "Reset").tap(5, "ResetYes"), 9,
      [](ef::Engine& e) {
        EXPECT_EQ(e.store().getInt(Settings::musicVolumeKey, -1), 50);
        EXPECT_EQ(e.store().getInt(Controls::bindingKey(Seat::Solo, Action::Left), -1), code(ef::Key::J));
        EXPECT_FALSE(e.store().hasKey(Progress::saveScence));
      },
      [](ef::Engine& e) { e.store().setInt(Progress::saveScence, 9); });
  EXPECT_EQ(field(reset, "saveScence"), "1");
  run("lv0", Events(), 2, [](ef::Engine&) {
    EXPECT_EQ(Settings::musicVolume, 50);
    EXPECT_EQ(Controls::bindings.key(Seat::Solo, Action::Left), ef::Key::J);
  });
}

}  // namespace
}  // namespace game

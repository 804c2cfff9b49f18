// The start menu and the level grid played through their scenes: the series
// popup, the pages, locked and open slots, the back key, the reset of the
// progress, and every scene of the build list reached from the menus.

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "ScriptEvents.hpp"
#include "app/CommandLine.hpp"
#include "app/GameSession.hpp"
#include "app/HeadlessRunner.hpp"
#include "menus/MainManuControlScript.hpp"
#include "menus/Progress.hpp"
#include "menus/buttonStartGame.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/SoundGroups.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/downloads/OpenUrl.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace game {
namespace {

using Store = std::vector<std::pair<const char*, int>>;

using testutil::Events;

// The splash shows its start button after 7 s (420 frames); the start menu is up two frames after its press.
constexpr int kStartPressed = 430, kMenuUp = 433;

bool shownInScene(ef::Engine& e, const char* name) {
  const ef::SceneObject* o = e.find(name);
  return o && o->activeInScene();
}

// One step of a walk: press an element by name, or press a key.
struct Step {
  std::string element;
  std::string key;
};

Step press(std::string element) { return {std::move(element), {}}; }
Step key(std::string k) { return {{}, std::move(k)}; }

class MenuFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of this process's own: the same test may run in another checkout at the same time.
    dir = std::filesystem::temp_directory_path() /
          ("ef-menuflow-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Runs `scene` with the steps three frames apart (down, then up) and the
  // store holding `store`; returns the summary line.
  std::string walk(const std::string& scene, const std::vector<Step>& steps, const Store& store = {},
                   int extraFrames = 4, int firstFrame = 2) {
    std::ostringstream script;
    script << R"({"version": 1, "scene": ")" << scene << R"(", "seed": 1, "events": [)";
    int f = firstFrame;
    for (std::size_t i = 0; i < steps.size(); ++i, f += 3) {
      if (i) script << ",";
      const Step& s = steps[i];
      if (!s.element.empty())
        script << R"({"frame": )" << f << R"(, "pointer": 1, "action": "down", "element": ")" << s.element
               << R"("}, {"frame": )" << f + 1 << R"(, "pointer": 1, "action": "up", "element": ")" << s.element
               << R"("})";
      else
        script << R"({"frame": )" << f << R"(, "key": ")" << s.key << R"(", "action": "down"}, {"frame": )" << f + 1
               << R"(, "key": ")" << s.key << R"(", "action": "up"})";
    }
    script << "]}";
    return run(script.str(), f + extraFrames, store);
  }

  // Runs the input script `script` for `frames` frames with the store holding
  // `store`; `finish` looks at the engine after the last frame. Returns the summary line.
  std::string run(const std::string& script, int frames, const Store& store = {},
                  const std::function<void(ef::Engine&)>& finish = {},
                  const std::function<void(ef::Engine&)>& prepare = {}) {
    const auto file = dir / "walk.json";
    std::ofstream(file) << script;
    std::string error;
    auto cl = ef::parseCommandLine({"--headless", "--frames", std::to_string(frames), "--input", file.string(),
                                    "--data-dir", (dir / "data").string()},
                                   error);
    EXPECT_TRUE(cl) << error;
    std::ostringstream out, err;
    const int status = ef::runHeadless(
        *cl, out, err,
        [&](ef::Engine& e) {
          for (const auto& [k, v] : store) e.store().setInt(k, v);
          if (prepare) prepare(e);
        },
        finish);
    EXPECT_EQ(status, 0) << err.str();
    return out.str();
  }

  static std::string field(const std::string& summary, const std::string& name) {
    const auto at = summary.find(name + "=");
    if (at == std::string::npos) return "(none)";
    const auto from = at + name.size() + 1;
    return summary.substr(from, summary.find_first_of(" \n", from) - from);
  }

  std::filesystem::path dir;
};

// The steps from the start menu to slot k of a series (pages of ten).
std::vector<Step> toSlot(const std::string& series, int k) {
  std::vector<Step> s = {press("Play"), press(series)};
  for (int p = 0; p < (k - 1) / 10; ++p) s.push_back(press(series + "Next"));
  s.push_back(press(series + std::to_string(k)));
  return s;
}

TEST_F(MenuFlow, AFreshPlayerStartsTheFirstLevelOfEitherSeries) {
  EXPECT_EQ(field(walk("lv0", toSlot("Normal", 1)), "scene"), "1");
  EXPECT_EQ(field(walk("lv0", toSlot("Easy", 1)), "scene"), "21");
}

TEST_F(MenuFlow, TheSplashLeadsToTheMenuAndTheMenuToTheGrid) {
  // The splash shows its start button after 7 s (420 frames).
  EXPECT_EQ(field(walk("Splash", {press("Start"), press("Grid")}, {}, 4, 430), "scene"), "MainMenu");
}

TEST_F(MenuFlow, ALockedSlotStaysShut) {
  struct Case {
    const char* series;
    int slot;
    Store store;
  } cases[] = {
      {"Normal", 2, {}},
      {"Normal", 6, {{Progress::saveScence, 5}}},
      {"Normal", 12, {{Progress::saveScence, -7}}},
      {"Easy", 2, {}},
      {"Easy", 5, {{Progress::saveScenceEasy, 24}}},
      {"Easy", 3, {{Progress::saveScenceEasy, INT_MIN}}},
  };
  for (const Case& c : cases) {
    std::vector<Step> steps = toSlot(c.series, c.slot);
    steps.back() = press(steps.back().element + "Lock");
    EXPECT_EQ(field(walk("lv0", steps, c.store), "scene"), "lv0") << c.series << " " << c.slot;
  }
}

TEST_F(MenuFlow, WinningALevelOpensTheNextSlot) {
  // saveScence 5: level "4" (build index 5) won, so slot 5 opens level "5".
  EXPECT_EQ(field(walk("lv0", toSlot("Normal", 5), {{Progress::saveScence, 5}}), "scene"), "5");
  // saveScenceEasy 24 (build index 24, easy slot 3, won): easy slot 4 opens build index 25, scene "24".
  EXPECT_EQ(field(walk("lv0", toSlot("Easy", 4), {{Progress::saveScenceEasy, 24}}), "scene"), "24");
}

TEST_F(MenuFlow, WithAllProgressEverySlotLoadsItsLevel) {
  const Store all = {{Progress::saveScence, 21}, {Progress::saveScenceEasy, 50}};
  for (int k = 1; k <= 20; ++k)
    EXPECT_EQ(field(walk("lv0", toSlot("Normal", k), all), "scene"), std::to_string(k)) << "normal " << k;
  for (int k = 1; k <= 30; ++k)
    EXPECT_EQ(field(walk("lv0", toSlot("Easy", k), all), "scene"), std::to_string(20 + k)) << "easy " << k;
}

TEST_F(MenuFlow, TheBackKeyQuitsOnTheMainScreenAndClosesPopupsOtherwise) {
  const std::string quit = walk("lv0", {key("Escape")}, {}, 30);
  EXPECT_EQ(field(quit, "quit"), "true");
  // The key goes down in frame 2; the run ends after that frame, not at 30.
  EXPECT_EQ(field(quit, "frames"), "3");

  EXPECT_EQ(field(walk("lv0", {press("Play"), key("Escape")}), "quit"), "false");
  EXPECT_EQ(field(walk("lv0", {press("Play"), press("Normal"), key("Escape"), key("Escape")}), "quit"), "true");
  // The popups are closed: the series popup's buttons cannot be pressed any more.
  EXPECT_EQ(field(walk("lv0", {press("Play"), key("Escape"), press("Play"), press("Easy"), press("Easy1")}), "scene"),
            "21");
}

TEST_F(MenuFlow, TheResetAsksFirstThenDeletesTheProgress) {
  const Store some = {{Progress::LevelPassed, 10}, {Progress::saveScence, 11}, {"other", 3}};
  const std::string kept = walk("MainMenu", {press("Reset"), press("ResetNo")}, some);
  EXPECT_EQ(field(kept, "LevelPassed"), "10");
  const std::string reset = walk("MainMenu", {press("Reset"), press("ResetYes")}, some);
  EXPECT_EQ(field(reset, "LevelPassed"), "0");
  EXPECT_EQ(field(reset, "saveScence"), "1");
}

TEST_F(MenuFlow, TheGridOpensTheButtonsThatLevelPassedAllows) {
  struct Case {
    int levelPassed;
    const char* button;
    const char* scene;
  } cases[] = {
      {1, "Level02Button", "1"},         {1, "Level03Button", "MainMenu"},  {10, "Level11Button", "10"},
      {10, "Level12Button", "MainMenu"}, {51, "Level51Button", "50"},       {0, "Level02Button", "MainMenu"},
      {-1, "Level02Button", "MainMenu"}, {52, "Level02Button", "MainMenu"}, {INT_MAX, "Level02Button", "MainMenu"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(field(walk("MainMenu", {press(c.button)}, {{Progress::LevelPassed, c.levelPassed}}), "scene"), c.scene)
        << c.levelPassed << " " << c.button;
}

TEST_F(MenuFlow, TheRoadFromTheSplashThroughALevelAndBackToTheMenus) {
  // Splash, start menu, normal series, level "1" won by its replay, on to
  // level "2", home from its pause popup, the grid, and back to the start
  // menu, whose first slot now shows the win and whose second slot is open.
  Events ev;
  ev.tap(kStartPressed, "Start").tap(kMenuUp, "Play").tap(kMenuUp + 3, "Normal").tap(kMenuUp + 6, "Normal1");
  const int levelStart = kMenuUp + 8;  // the level's first frame
  const int end = levelStart + ev.replay("1", levelStart);
  ev.tap(end, "VicNext").tap(end + 10, "BtnPause").tap(end + 13, "PauseHome").tap(end + 16, "Grid");
  const std::string atGrid = run(ev.script("Splash"), end + 22);
  EXPECT_EQ(field(atGrid, "scene"), "MainMenu");
  EXPECT_EQ(field(atGrid, "LevelPassed"), "2");
  EXPECT_EQ(field(atGrid, "saveScence"), "2");

  ev.tap(end + 22, "Back").tap(end + 25, "Play").tap(end + 28, "Normal");
  const std::string atSlots = run(ev.script("Splash"), end + 34, {}, [](ef::Engine& e) {
    EXPECT_TRUE(shownInScene(e, "Normal1Won"));
    const ef::Text* record = e.find("Normal1Record")->getComponent<ef::Text>();
    EXPECT_NE(record->text.find("0 deaths"), std::string::npos) << record->text;
    EXPECT_NE(record->text.find(':'), std::string::npos) << record->text;
    EXPECT_TRUE(shownInScene(e, "Normal2"));
    EXPECT_FALSE(shownInScene(e, "Normal2Won"));
    EXPECT_FALSE(shownInScene(e, "Normal2Lock"));
    EXPECT_TRUE(shownInScene(e, "Normal3Lock"));
  });
  EXPECT_EQ(field(atSlots, "scene"), "lv0");
}

TEST_F(MenuFlow, EverySceneOfTheBuildListIsReachedFromTheSplash) {
  std::ifstream in(std::string(EMBERFROST_SOURCE_DIR) + "/data/scenes/build.json");
  const nlohmann::json build = nlohmann::json::parse(in);
  const Store all = {{Progress::saveScence, 21}, {Progress::saveScenceEasy, 50}};
  for (const auto& entry : build["scenes"]) {
    const std::string scene = entry.get<std::string>();
    std::vector<Step> steps = {press("Start")};
    int wait = 4;
    if (scene == "Splash") {
      steps.clear();
    } else if (scene == "MainMenu") {
      steps.push_back(press("Grid"));
    } else if (scene == "Practice") {
      steps.insert(steps.end(), {press("Grid"), press("Practice")});
      wait = 320;  // the loading screen's five seconds
    } else if (scene != "lv0") {
      const int n = std::stoi(scene);
      for (const Step& s : n <= 20 ? toSlot("Normal", n) : toSlot("Easy", n - 20)) steps.push_back(s);
    }
    EXPECT_EQ(field(walk("Splash", steps, all, wait, kStartPressed), "scene"), scene);
  }
}

TEST_F(MenuFlow, TheSoundSwitchOfTheMenuHoldsInTheLevelAndBack) {
  Events off;
  off.tap(2, "SoundOn").tap(5, "Play").tap(8, "Normal").tap(11, "Normal1").tap(20, "BtnPause");
  run(off.script("lv0"), 26, {}, [](ef::Engine& e) {
    EXPECT_TRUE(e.system<ef::Audio>()->isPaused());
    EXPECT_EQ(e.find("PauseSound")->getComponent<ef::Image>()->sprite, "ui.sound.off");
  });
  // Switched on again in the level's pause popup: the menu shows sound on.
  off.tap(26, "PauseSound").tap(29, "PauseHome");
  const std::string back = run(off.script("lv0"), 34, {}, [](ef::Engine& e) {
    EXPECT_FALSE(e.system<ef::Audio>()->isPaused());
    EXPECT_TRUE(shownInScene(e, "SoundOn"));
    EXPECT_FALSE(shownInScene(e, "SoundOff"));
  });
  EXPECT_EQ(field(back, "scene"), "lv0");
}

TEST_F(MenuFlow, TheMusicSwitchStopsTheMenuMusicAndBringsItBack) {
  // The sound player is kept from the splash, so the walks start there.
  auto playing = [](bool expected, const char* sprite) {
    return [=](ef::Engine& e) {
      EXPECT_EQ(e.system<ef::SoundGroups>()->isPlaying("menuMusic"), expected);
      EXPECT_EQ(e.find("Music")->getComponent<ef::Image>()->sprite, sprite);
    };
  };
  auto fromSplash = [] {
    Events e;
    e.tap(kStartPressed, "Start");
    return e;
  };
  run(fromSplash().script("Splash"), kMenuUp + 3, {}, playing(true, "ui.music.on"));
  Events off = fromSplash();
  off.tap(kMenuUp, "Music");
  run(off.script("Splash"), kMenuUp + 6, {}, playing(false, "ui.music.off"));
  // Off outlasts a scene change: the grid's music stays silent too.
  off.tap(kMenuUp + 3, "Grid");
  run(off.script("Splash"), kMenuUp + 10, {},
      [](ef::Engine& e) { EXPECT_FALSE(e.system<ef::SoundGroups>()->isPlaying("menuMusic")); });
  run(fromSplash().tap(kMenuUp, "Music").tap(kMenuUp + 3, "Music").script("Splash"), kMenuUp + 8, {},
      playing(true, "ui.music.on"));
  // All sound off and on again in a level's pause popup leaves the music switch off.
  Events level = fromSplash();
  level.tap(kMenuUp, "Music").tap(kMenuUp + 3, "Play").tap(kMenuUp + 6, "Normal").tap(kMenuUp + 9, "Normal1");
  level.tap(kMenuUp + 20, "BtnPause").tap(kMenuUp + 23, "PauseSound").tap(kMenuUp + 26, "PauseSound");
  level.tap(kMenuUp + 29, "PauseHome");
  const std::string back = run(level.script("Splash"), kMenuUp + 40, {}, playing(false, "ui.music.off"));
  EXPECT_EQ(field(back, "scene"), "lv0");
}

std::vector<std::string> openedUrls;
void recordUrl(const std::string& url) { openedUrls.push_back(url); }

TEST_F(MenuFlow, TheRatingButtonAsksAndOnlyRateNowOpensTheStorePage) {
  // The run starts the game afresh, hook and all: the test's hook goes in once the engine is made.
  auto hook = [](ef::Engine&) { ef::openUrl = recordUrl; };
  struct Case {
    const char* answer;
    std::vector<std::string> opened;
  } cases[] = {
      {"RatePromptWideYes", {"https://play.google.com/store/apps/details?id=com.emberfrost.game"}},
      {"RatePromptWideNo", {}},
  };
  for (const Case& c : cases) {
    openedUrls.clear();
    Events ev;
    ev.tap(kStartPressed, "Start").tap(kMenuUp, "Rate");
    run(
        ev.script("Splash"), kMenuUp + 4, {}, [](ef::Engine& e) { EXPECT_TRUE(shownInScene(e, "RatePromptWide")); },
        hook);
    EXPECT_TRUE(openedUrls.empty());
    ev.tap(kMenuUp + 4, c.answer);
    run(
        ev.script("Splash"), kMenuUp + 8, {},
        [](ef::Engine& e) { EXPECT_FALSE(shownInScene(e, "RatePromptWide")) << "the prompt goes after either answer"; },
        hook);
    EXPECT_EQ(openedUrls, c.opened) << c.answer;
  }
  ef::GameSession::resetClassWide();
}

TEST_F(MenuFlow, TheBackKeyClosesTheRatingPromptBeforeItQuits) {
  Events ev;
  ev.tap(kStartPressed, "Start").tap(kMenuUp, "Rate").key(kMenuUp + 4, "Escape");
  const std::string closed = run(ev.script("Splash"), kMenuUp + 10, {},
                                 [](ef::Engine& e) { EXPECT_FALSE(shownInScene(e, "RatePromptWide")); });
  EXPECT_EQ(field(closed, "quit"), "false");
  ev.key(kMenuUp + 10, "Escape");
  EXPECT_EQ(field(run(ev.script("Splash"), kMenuUp + 16), "quit"), "true");
}

TEST_F(MenuFlow, ThePracticeRoomIsReachedAndLeftThroughTheLoadingScreen) {
  Events ev;
  ev.tap(2, "Practice");
  // Five seconds of the loading screen, its bar filling, then the room.
  run(ev.script("MainMenu"), 150, {}, [](ef::Engine& e) {
    EXPECT_TRUE(shownInScene(e, "Loading"));
    const float fill = e.find("LoadingBar")->getComponent<ef::Image>()->fillAmount;
    EXPECT_GT(fill, 0.4f);
    EXPECT_LT(fill, 0.6f);
  });
  EXPECT_EQ(field(run(ev.script("MainMenu"), 290), "scene"), "MainMenu");
  EXPECT_EQ(field(run(ev.script("MainMenu"), 310), "scene"), "Practice");

  // The figure walks on the arrow keys; the first L offers another go, the second gives up.
  ev.key(320, "Right", 60).key(400, "L").key(410, "L");
  run(ev.script("MainMenu"), 405, {}, [](ef::Engine& e) {
    EXPECT_GT(e.find("Figure")->transform().position().x, 2.5f);
    EXPECT_TRUE(shownInScene(e, "HsPanel"));
  });
  run(ev.script("MainMenu"), 415, {}, [](ef::Engine& e) {
    EXPECT_FALSE(shownInScene(e, "HsPanel"));
    EXPECT_TRUE(shownInScene(e, "LosePanel"));
  });
  ev.tap(420, "LoseHome");
  EXPECT_EQ(field(run(ev.script("MainMenu"), 700), "scene"), "Practice") << "still loading";
  EXPECT_EQ(field(run(ev.script("MainMenu"), 740), "scene"), "MainMenu");
}

TEST_F(MenuFlow, TheBackKeyOfTheGridAsksBeforeQuitting) {
  const std::string asked = walk("MainMenu", {key("Escape")}, {}, 10, 2);
  EXPECT_EQ(field(asked, "quit"), "false");
  EXPECT_EQ(field(walk("MainMenu", {key("Escape"), press("QuitPanelQuit")}), "quit"), "true");
  // Staying closes the panel: the grid's buttons take presses again.
  EXPECT_EQ(field(walk("MainMenu", {key("Escape"), press("QuitPanelStay"), press("Back")}), "scene"), "lv0");
}

TEST_F(MenuFlow, GivingUpAtGameOverLeadsToTheGrid) {
  // The fire character walks into the water; the revive is declined; the
  // game-over popup's Levels button goes to the grid a second later, though
  // the clock is stopped behind the popup.
  Events ev;
  ev.replay("1-water", 0);
  ev.tap(260, "HsNo").tap(270, "GoLevels");
  EXPECT_EQ(field(run(ev.script("1"), 320), "scene"), "1");
  EXPECT_EQ(field(run(ev.script("1"), 340), "scene"), "MainMenu");
}

TEST(MenuUnlockRules, OutOfRangeValuesOpenNoMoreThanTheRulesAllow) {
  struct Case {
    int v;
    int gridOpen;    // buttons of the grid for "LevelPassed" = v
    int normalOpen;  // normal slots for "saveScence" = v
    int easyOpen;    // easy slots 0..29 for "saveScenceEasy" = v
  } cases[] = {
      {INT_MIN, 0, 1, 0}, {-1, 0, 1, 0},    {0, 0, 1, 0},     {1, 1, 1, 0},    {21, 21, 20, 0},
      {22, 22, 20, 1},    {50, 50, 20, 29}, {51, 50, 20, 30}, {52, 0, 20, 30}, {INT_MAX, 0, 20, 30},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MainManuControlScript::buttonsOpen(c.v), c.gridOpen) << c.v;
    int normal = 0, easy = 0;
    for (int k = 1; k <= 20; ++k) normal += buttonStartGame::normalSlotOpen(k, c.v);
    for (int i = 0; i < 30; ++i) easy += buttonStartGame::easySlotOpen(i, c.v);
    EXPECT_EQ(normal, c.normalOpen) << c.v;
    EXPECT_EQ(easy, c.easyOpen) << c.v;
  }
}

}  // namespace
}  // namespace game

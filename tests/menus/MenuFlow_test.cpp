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

#include "app/CommandLine.hpp"
#include "app/HeadlessRunner.hpp"
#include "menus/MainManuControlScript.hpp"
#include "menus/Progress.hpp"
#include "menus/buttonStartGame.hpp"
#include "platform/Engine.hpp"
#include "platform/KeyValueStore.hpp"

namespace game {
namespace {

using Store = std::vector<std::pair<const char*, int>>;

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
    dir = std::filesystem::temp_directory_path() /
          ("ef-menuflow-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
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
        script << R"({"frame": )" << f << R"(, "key": ")" << s.key << R"(", "action": "down"}, {"frame": )"
               << f + 1 << R"(, "key": ")" << s.key << R"(", "action": "up"})";
    }
    script << "]}";
    return run(script.str(), f + extraFrames, store);
  }

  // Runs the input script `script` for `frames` frames with the store holding
  // `store`; `finish` looks at the engine after the last frame. Returns the summary line.
  std::string run(const std::string& script, int frames, const Store& store = {},
                  const std::function<void(ef::Engine&)>& finish = {}) {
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
  EXPECT_EQ(field(walk("lv0", {press("Play"), key("Escape"), press("Play"), press("Easy"), press("Easy1")}),
                  "scene"),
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
      {1, "Level02Button", "1"},  {1, "Level03Button", "MainMenu"}, {10, "Level11Button", "10"},
      {10, "Level12Button", "MainMenu"}, {51, "Level51Button", "50"}, {0, "Level02Button", "MainMenu"},
      {-1, "Level02Button", "MainMenu"}, {52, "Level02Button", "MainMenu"}, {INT_MAX, "Level02Button", "MainMenu"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(field(walk("MainMenu", {press(c.button)}, {{Progress::LevelPassed, c.levelPassed}}), "scene"), c.scene)
        << c.levelPassed << " " << c.button;
}

TEST(MenuUnlockRules, OutOfRangeValuesOpenNoMoreThanTheRulesAllow) {
  struct Case {
    int v;
    int gridOpen;      // buttons of the grid for "LevelPassed" = v
    int normalOpen;    // normal slots for "saveScence" = v
    int easyOpen;      // easy slots 0..29 for "saveScenceEasy" = v
  } cases[] = {
      {INT_MIN, 0, 1, 0}, {-1, 0, 1, 0}, {0, 0, 1, 0}, {1, 1, 1, 0}, {21, 21, 20, 0}, {22, 22, 20, 1},
      {50, 50, 20, 29}, {51, 50, 20, 30}, {52, 0, 20, 30}, {INT_MAX, 0, 20, 30},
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

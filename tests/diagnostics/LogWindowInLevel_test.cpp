// The log window of a level, played through input scripts on the headless
// binary: F1 opens it, its "X" closes it, it takes its text style from the
// level, and the lines the game writes while the level runs reach it: the
// scene's loading, a refused store address, a press on the advertisement
// banner and the saved-progress store's notice that it cannot save.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/CommandLine.hpp"
#include "app/HeadlessRunner.hpp"
#include "diagnostics/DebuggerWindow.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/downloads/OpenUrl.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/ui/Gui.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

class LogWindowInLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("ef-logwindow-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs `events` (JSON items of an input script) on `scene` for `frames`
  // frames of a 1280 x 720 screen; `finish` looks at the engine after the last frame.
  void run(const std::string& scene, const std::string& events, int frames,
           const std::function<void(ef::Engine&, DebuggerWindow&)>& finish, const std::string& ads = "nofill") {
    const fs::path file = dir / "script.json";
    std::ofstream(file) << R"({"version": 1, "scene": ")" << scene << R"(", "seed": 1, "ads": ")" << ads
                        << R"(", "screen": [1280, 720], "events": [)" << events << "]}";
    std::string error;
    auto cl = ef::parseCommandLine({"--headless", "--frames", std::to_string(frames), "--input", file.string(),
                                    "--data-dir", (dir / "data").string()},
                                   error);
    ASSERT_TRUE(cl) << error;
    std::ostringstream out, err;
    bool finished = false;
    const int status = ef::runHeadless(*cl, out, err, {}, [&](ef::Engine& e) {
      ef::SceneObject* o = e.find("LogWindow");
      ASSERT_NE(o, nullptr) << "the level has no log window";
      DebuggerWindow* w = o->getComponent<DebuggerWindow>();
      ASSERT_NE(w, nullptr);
      finish(e, *w);
      finished = true;
    });
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_TRUE(finished);
  }

  static bool windowDrawn(ef::Engine& e) {
    for (const ef::GuiCommand& c : e.system<ef::Gui>()->commands())
      if (c.kind == ef::GuiCommand::Kind::Window) return true;
    return false;
  }

  fs::path dir;
};

constexpr const char* kPressF1 =
    R"({"frame": 10, "key": "F1", "action": "down"}, {"frame": 11, "key": "F1", "action": "up"})";

TEST_F(LogWindowInLevel, F1OpensItWithTheLevelsStyleAndTheSceneLoad) {
  run("1", kPressF1, 14, [&](ef::Engine& e, DebuggerWindow& w) {
    EXPECT_TRUE(w.ShowWindow);
    EXPECT_TRUE(windowDrawn(e));
    EXPECT_FLOAT_EQ(w.TextStyle.fontSize, 20) << "the level's text style";
    EXPECT_NE(w.text().find("loaded scene '1'"), std::string::npos) << w.text();
    EXPECT_FLOAT_EQ(w.position().x, 640) << "the window starts at the middle of the script's screen";
    EXPECT_FLOAT_EQ(w.position().w, 1270);
  });
}

TEST_F(LogWindowInLevel, ItStaysShutUntilF1AndXClosesIt) {
  // "X" is the window's top-left tenth: it starts at the middle of the screen.
  const std::string events = std::string(kPressF1) +
                             R"(, {"frame": 20, "pointer": 1, "action": "down", "x": 650, "y": 370},
                                {"frame": 21, "pointer": 1, "action": "up", "x": 650, "y": 370})";
  run("1", "", 14, [&](ef::Engine& e, DebuggerWindow& w) {
    EXPECT_FALSE(w.ShowWindow) << "levels do not open it on every line";
    EXPECT_FALSE(windowDrawn(e));
  });
  run("1", events, 24, [&](ef::Engine& e, DebuggerWindow& w) {
    EXPECT_FALSE(w.ShowWindow);
    EXPECT_FALSE(windowDrawn(e));
    EXPECT_EQ(w.text(), "");
  });
}

TEST_F(LogWindowInLevel, ALevelReachedFromTheMenusShowsItsLoading) {
  // The start menu's Play, the normal series, its first slot; then F1 in the level.
  std::string events;
  int f = 2;
  for (const char* element : {"Play", "Normal", "Normal1"}) {
    events += std::string(events.empty() ? "" : ", ") + R"({"frame": )" + std::to_string(f) +
              R"(, "pointer": 1, "action": "down", "element": ")" + element + R"("}, {"frame": )" +
              std::to_string(f + 1) + R"(, "pointer": 1, "action": "up", "element": ")" + element + R"("})";
    f += 3;
  }
  events += R"(, {"frame": )" + std::to_string(f + 4) + R"(, "key": "F1", "action": "down"})";
  run("lv0", events, f + 8, [&](ef::Engine& e, DebuggerWindow& w) {
    EXPECT_EQ(e.scenes().activeName(), "1");
    EXPECT_TRUE(w.ShowWindow);
    EXPECT_EQ(w.text().rfind("loaded scene '1'", 0), 0u) << w.text();
  });
}

TEST_F(LogWindowInLevel, ARefusedStoreAddressReachesIt) {
  // Refused for its scheme, and for a host that is not the store's.
  run("1", kPressF1, 14, [&](ef::Engine&, DebuggerWindow& w) {
    for (const char* address : {"http://plain.example/app", "https://store@elsewhere.example/"}) {
      SCOPED_TRACE(address);
      const std::size_t before = w.lineCount();
      EXPECT_FALSE(ef::openStorePage(address));
      ASSERT_EQ(w.lineCount(), before + 1);
      const std::string last = w.text().substr(w.text().rfind('\n', w.text().size() - 2) + 1);
      EXPECT_EQ(last.rfind("address not opened", 0), 0u) << last;
      EXPECT_NE(last.find(address), std::string::npos) << last;
    }
  });
}

TEST_F(LogWindowInLevel, APressOnTheBannerReachesIt) {
  // Slow advertisements: the interstitial is given up, the banner at the bottom
  // shows once its load ends (6 s).
  const char* press = R"({"frame": 400, "pointer": 1, "action": "down", "x": 640, "y": 712},
                         {"frame": 401, "pointer": 1, "action": "up", "x": 640, "y": 712})";
  run(
      "1", press, 404,
      [&](ef::Engine&, DebuggerWindow& w) {
        EXPECT_NE(w.text().find("banner pressed"), std::string::npos) << w.text();
      },
      "slow");
}

TEST_F(LogWindowInLevel, TheStoresNoticeThatItCannotSaveReachesIt) {
  run("1", kPressF1, 14, [&](ef::Engine& e, DebuggerWindow& w) {
    // Another writer holds the progress file while the level records something.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "data" / "progress.sqlite").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    e.store().setInt("logwindow.probe", 1);
    e.frame(1.0 / 60);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_NE(w.text().find("KeyValueStore: cannot save to"), std::string::npos) << w.text();
    e.frame(1.0 / 60);
    EXPECT_NE(w.text().find("saved to"), std::string::npos) << "and that it saves again: " << w.text();
  });
}

}  // namespace
}  // namespace game

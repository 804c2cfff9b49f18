// The revive road through the headless binary on level "1", with the simulated
// advertisements filled, not filled and slow: the fire character walks into
// the water, the revive offer comes, and the player watches the video (or
// closes it early, or declines). Popup buttons are pressed by name; a script
// that presses a button that is not on screen stops with status 2, so each
// press also checks which popup is up.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/RunBinary.hpp"

namespace {

namespace fs = std::filesystem;

using ef::testutil::Outcome;

Outcome runBinary(const std::string& args) { return ef::testutil::runGame(args); }

struct AdRevive : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() / ("ef-ad-revive-" + std::string(info->name()) + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs level "1" with `ads` for `frames` frames: the fire character takes
  // control and walks into the water (the revive offer is up from about frame 235),
  // then the taps, each a press on a named element and its release a frame later.
  Outcome play(const std::string& ads, int frames, const std::vector<std::pair<int, std::string>>& taps,
               const std::string& extra = "") {
    std::string events = R"({"frame": 2, "pointer": 1, "action": "down", "element": "BtnSwap"},
      {"frame": 6, "pointer": 1, "action": "up"},
      {"frame": 8, "key": "Right", "action": "down"}, {"frame": 200, "key": "Right", "action": "up"})";
    for (const auto& [frame, element] : taps)
      events += ", {\"frame\": " + std::to_string(frame) + R"(, "pointer": 1, "action": "down", "element": ")" +
                element + "\"}, {\"frame\": " + std::to_string(frame + 1) + R"(, "pointer": 1, "action": "up"})";
    const fs::path script = dir / "script.json";
    std::ofstream(script) << R"({"version": 1, "scene": "1", "ads": ")" << ads << R"(", "events": [)" << events << "]}";
    return runBinary("--headless --frames " + std::to_string(frames) + " --input " + script.string() + " --data-dir " +
                     (dir / "data").string() + " " + extra);
  }
};

bool has(const Outcome& r, const std::string& field) { return r.out.find(" " + field + " ") != std::string::npos; }

// With fill: the interstitial is up from 1 s; its close button works after its
// countdown (3 s). The video is loaded, so "Watch video" shows it at once;
// it pays once it has played 5 s.
TEST_F(AdRevive, AWatchedVideoRevivesTheFireCharacter) {
  const Outcome r = play("fill", 900, {{250, "AdClose"}, {260, "HsYes"}, {580, "AdClose"}}, "--trace Fire");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(has(r, "won=false deaths=1")) << r.out;
  EXPECT_TRUE(has(r, "rewards=1")) << r.out;
  EXPECT_TRUE(has(r, "ödül=0")) << "the level's next frame lowers the flag: " << r.out;
  // It stands on the floor beside the pool (x from 4.95 to 5.35; the water starts at 5.5), clear of it.
  const std::size_t last = r.out.find("trace frame=899 ");
  ASSERT_NE(last, std::string::npos) << r.out;
  float x = 0, y = 0;
  ASSERT_EQ(std::sscanf(r.out.c_str() + last, "trace frame=899 object=Fire x=%f y=%f", &x, &y), 2);
  EXPECT_GT(x, 4.75f);
  EXPECT_LT(x, 5.45f);
  EXPECT_GT(y, 0.4f);
  // The offer is gone: its decline button is not on screen any more.
  const Outcome after = play("fill", 620, {{250, "AdClose"}, {260, "HsYes"}, {580, "AdClose"}, {610, "HsNo"}});
  EXPECT_EQ(after.status, 2) << after.out;
}

TEST_F(AdRevive, TheRevivedCharacterDiesAgainWithoutASecondOffer) {
  // Right goes down again once the video is closed: back into the water.
  const fs::path script = dir / "twice.json";
  std::ofstream(script) << R"({"version": 1, "scene": "1", "ads": "fill", "events": [
      {"frame": 2, "pointer": 1, "action": "down", "element": "BtnSwap"}, {"frame": 6, "pointer": 1, "action": "up"},
      {"frame": 8, "key": "Right", "action": "down"}, {"frame": 200, "key": "Right", "action": "up"},
      {"frame": 250, "pointer": 1, "action": "down", "element": "AdClose"}, {"frame": 251, "pointer": 1, "action": "up"},
      {"frame": 260, "pointer": 1, "action": "down", "element": "HsYes"}, {"frame": 261, "pointer": 1, "action": "up"},
      {"frame": 580, "pointer": 1, "action": "down", "element": "AdClose"}, {"frame": 581, "pointer": 1, "action": "up"},
      {"frame": 600, "key": "Right", "action": "down"},
      {"frame": 800, "pointer": 1, "action": "down", "element": "GoHome"}, {"frame": 801, "pointer": 1, "action": "up"}]})";
  const Outcome r =
      runBinary("--headless --frames 810 --input " + script.string() + " --data-dir " + (dir / "data").string());
  ASSERT_EQ(r.status, 0) << "the game-over popup's Home button is there: " << r.out;
  EXPECT_TRUE(has(r, "deaths=2")) << r.out;
  EXPECT_NE(r.out.find("scene=lv0 "), std::string::npos) << r.out;
  EXPECT_TRUE(has(r, "rewards=1")) << r.out;
}

TEST_F(AdRevive, AVideoClosedEarlyPaysNothingAndTheOfferStaysToBeDeclined) {
  const Outcome r =
      play("fill", 340, {{250, "AdClose"}, {260, "HsYes"}, {300, "AdClose"}, {320, "HsNo"}, {330, "GoHome"}});
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(has(r, "rewards=0")) << r.out;
  EXPECT_TRUE(has(r, "deaths=1")) << r.out;
  EXPECT_NE(r.out.find("scene=lv0 "), std::string::npos) << r.out;
}

TEST_F(AdRevive, WithoutFillTheWatchButtonDoesNothingAndThePlayerCanDecline) {
  // The disabled button takes the press and does nothing; the offer is still up.
  const Outcome r = play("nofill", 700, {{260, "HsYes"}, {660, "HsNo"}, {670, "GoHome"}});
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(has(r, "rewards=0")) << r.out;
  EXPECT_NE(r.out.find("scene=lv0 "), std::string::npos) << r.out;
  // No advertisement was on screen: a press on a close button has nothing to find.
  const Outcome close = play("nofill", 200, {{150, "AdClose"}});
  EXPECT_EQ(close.status, 2) << close.out;
  EXPECT_NE(close.out.find("no user-interface element named \"AdClose\""), std::string::npos) << close.out;
}

TEST_F(AdRevive, ASlowVideoIsWaitedForThenWatched) {
  // Loads take 6 s: no interstitial at the level start (it comes after its
  // 2.5 s wait); the video asked for at 4.3 s shows when it arrives at 6 s.
  const Outcome early = play("slow", 300, {{260, "HsYes"}, {290, "HsNo"}});
  EXPECT_EQ(early.status, 0) << "the offer is still up while the video loads: " << early.out;
  const Outcome r = play("slow", 700, {{260, "HsYes"}, {680, "AdClose"}});
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(has(r, "rewards=1")) << r.out;
  EXPECT_TRUE(has(r, "deaths=1")) << r.out;
}

TEST_F(AdRevive, ARewardAfterTheLevelIsGoneWaitsInTheStoreForTheNextLevel) {
  // The player asks for the slow video, then declines and goes home; the
  // video comes over the menu and is watched. No level is there to revive:
  // the flag stays raised, and the next level's first frame lowers it.
  const Outcome r = play("slow", 720, {{260, "HsYes"}, {270, "HsNo"}, {280, "GoHome"}, {690, "AdClose"}});
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("scene=lv0 "), std::string::npos) << r.out;
  EXPECT_TRUE(has(r, "rewards=1")) << r.out;
  EXPECT_TRUE(has(r, "ödül=1")) << r.out;

  const Outcome next = runBinary("--headless --scene 1 --frames 3 --verbose --data-dir " + (dir / "data").string());
  EXPECT_TRUE(has(next, "ödül=0")) << next.out;
  EXPECT_NE(next.out.find(" da xem het"), std::string::npos) << next.out;
}

TEST_F(AdRevive, FromTheSplashTheLevelStartsWithTheInterstitialAtOnce) {
  // The splash's manager loads while the player is in the menus; the level's
  // own manager goes, and the level's start finds the interstitial loaded.
  auto walk = [&](const std::string& ads) {
    const fs::path script = dir / "flow.json";
    std::ofstream(script) << R"({"version": 1, "scene": "Splash", "ads": ")" << ads << R"(", "events": [)"
                          << R"({"frame": 430, "pointer": 1, "action": "down", "element": "Start"},
        {"frame": 431, "pointer": 1, "action": "up", "element": "Start"},
        {"frame": 440, "pointer": 1, "action": "down", "element": "Play"},
        {"frame": 441, "pointer": 1, "action": "up", "element": "Play"},
        {"frame": 450, "pointer": 1, "action": "down", "element": "Normal"},
        {"frame": 451, "pointer": 1, "action": "up", "element": "Normal"},
        {"frame": 460, "pointer": 1, "action": "down", "element": "Normal1"},
        {"frame": 461, "pointer": 1, "action": "up", "element": "Normal1"},
        {"frame": 464, "pointer": 1, "action": "down", "element": "AdClose"},
        {"frame": 465, "pointer": 1, "action": "up"}]})";
    return runBinary("--headless --frames 470 --input " + script.string() + " --data-dir " + (dir / "data").string());
  };
  const Outcome fill = walk("fill");
  EXPECT_EQ(fill.status, 0) << "the interstitial is up two frames into the level: " << fill.out;
  EXPECT_NE(fill.out.find("scene=1 "), std::string::npos) << fill.out;
  const Outcome none = walk("nofill");
  EXPECT_EQ(none.status, 2) << "without fill nothing is up: " << none.out;
}

TEST(AdReviveReplay, TheReviveReplayDiesOnceTakesTheVideoAndWins) {
  const fs::path dir = fs::temp_directory_path() / ("ef-ad-revive-replay-" + std::to_string(getpid()));
  fs::remove_all(dir);
  const Outcome r = runBinary("--headless --input " + std::string(EMBERFROST_SOURCE_DIR) +
                              "/data/replays/1-revive.json --data-dir " + dir.string());
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(has(r, "won=true deaths=1")) << r.out;
  EXPECT_TRUE(has(r, "rewards=1")) << r.out;
  fs::remove_all(dir);
}

}  // namespace

// The levels end to end through the binary: each winning replay wins and saves
// the progress, and a picture of level "1" shows what a player must see.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/RunBinary.hpp"

namespace {

using ef::testutil::Outcome;
using ef::testutil::TempDir;

Outcome runBinary(const std::string& args) { return ef::testutil::runGame(args, ef::testutil::Output::Stdout); }

// Every level with a winning replay under data/replays/ (named by the level's
// number, "7.json" for level "7"): found when the tests are listed, so a new
// level's replay is run without a change here.
std::vector<std::string> levelsWithReplays() {
  std::vector<std::string> levels;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(EMBERFROST_SOURCE_DIR) + "/data/replays")) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".json" && !stem.empty() &&
        std::all_of(stem.begin(), stem.end(), [](unsigned char ch) { return std::isdigit(ch); }))
      levels.push_back(stem);
  }
  std::sort(levels.begin(), levels.end(),
            [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
  return levels;
}

// What a win of level `level` writes: its build index (one more than its number)
// under the key of its series; the last level writes no progress.
std::string savedProgress(const std::string& level) {
  const int index = std::stoi(level) + 1;
  if (index <= 21) return " saveScence=" + std::to_string(index) + " ";
  if (index <= 50) return " saveScenceEasy=" + std::to_string(index) + " ";
  return " ";
}

class LevelReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelReplay, WinsAndSavesTheProgress) {
  const std::string scene = GetParam();
  const TempDir dir("level-replay-" + scene);
  const Outcome r = runBinary("--headless --scene " + scene + " --frames 7200 --input data/replays/" + scene +
                              ".json --data-dir " + dir.string());
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find(" won=true "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(savedProgress(scene)), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" deaths=0 "), std::string::npos) << r.out;
  // A second run on the same store starts where the first left its progress.
  const Outcome again = runBinary("--headless --scene " + scene + " --frames 10 --data-dir " + dir.string());
  EXPECT_NE(again.out.find(savedProgress(scene)), std::string::npos) << again.out;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelReplay, ::testing::ValuesIn(levelsWithReplays()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return "level" + info.param; });

TEST(Level1, WalkingTheFireCharacterIntoWaterKillsIt) {
  // The fire character (after a swap) walks right into the water without jumping.
  const TempDir dir("level1-water");
  const std::string script = (dir / "water.json").string();
  std::FILE* f = std::fopen(script.c_str(), "w");
  std::fputs(R"({"version": 1, "scene": "1", "events": [
      {"frame": 2, "pointer": 1, "action": "down", "element": "BtnSwap"},
      {"frame": 6, "pointer": 1, "action": "up"},
      {"frame": 8, "key": "Right", "action": "down"}]})",
             f);
  std::fclose(f);
  const Outcome r = runBinary("--headless --frames 400 --input " + script + " --data-dir " + dir.string());
  EXPECT_NE(r.out.find(" won=false deaths=1 "), std::string::npos) << r.out;
}

// Colour classes of a pixel, loose enough to survive changes of the art.
struct Pixel {
  int r, g, b;
  bool reddish() const { return r > 150 && r > g + 40 && r > b + 60; }
  bool bluish() const { return b > 150 && b > r + 40; }
  bool whitish() const { return r > 190 && g > 190 && b > 190; }
  bool dark() const { return r + g + b < 200; }
};

class Level1Picture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = std::make_unique<TempDir>("level1-shot");
    path = *dir / "level1.png";
    const Outcome r = runBinary("--screenshot " + path.string() + " --scene 1 --frames 30 --data-dir " + dir->string());
    ASSERT_EQ(r.status, 0) << r.out;
    surface = IMG_Load(path.string().c_str());
    ASSERT_NE(surface, nullptr) << IMG_GetError();
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  static void TearDownTestSuite() {
    SDL_FreeSurface(surface);
    dir.reset();
  }
  // The pixel that shows world point (x, y): the level's camera stands still at
  // (9.5, 3.15) with a half height of 5.625 units, on a 1280 x 720 picture.
  static Pixel world(float x, float y) {
    const float ppu = 720.0f / (2 * 5.625f);
    return at(int(640 + (x - 9.5f) * ppu), int(360 - (y - 3.15f) * ppu));
  }
  // The pixel at canvas point (x, y) of the 1920 x 1080 user interface (y down).
  static Pixel canvas(float x, float y) { return at(int(x * 1280 / 1920), int(y * 720 / 1080)); }
  static Pixel at(int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
    return {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
  }
  static inline SDL_Surface* surface = nullptr;
  static inline std::unique_ptr<TempDir> dir;
  static inline std::filesystem::path path;
};

TEST_F(Level1Picture, ShowsBothCharacters) {
  // Both start on the ledge 1 unit high by the left wall.
  EXPECT_TRUE(world(1.125f, 2.05f).reddish()) << "the fire character's flame";
  EXPECT_TRUE(world(2.125f, 1.5f).bluish()) << "the ice character";
}

TEST_F(Level1Picture, ShowsThePools) {
  // The water in the floor, the lava in the thin shelf over it, the black pool
  // in the right-hand floor 2.25 high.
  EXPECT_TRUE(world(6.25f, -0.6f).bluish()) << "water";
  EXPECT_TRUE(world(6.25f, 2.35f).reddish()) << "lava";
  EXPECT_TRUE(world(15.0f, 1.65f).dark()) << "the black pool";
}

TEST_F(Level1Picture, ShowsTheDiamondsAndDoors) {
  EXPECT_TRUE(world(6.25f + 0.12f, 0.6f + 0.06f).bluish()) << "blue diamond (off its white centre lines)";
  EXPECT_TRUE(world(6.25f, 3.1f).reddish()) << "red diamond";
  EXPECT_TRUE(world(15.0f, 4.3f).whitish()) << "white diamond";
  // The doors on the top floor (5.5 high); the middles of the flame and the snowflake.
  const Pixel fireDoor = world(12.5f, 6.1f), iceDoor = world(11.0f, 6.04f);
  EXPECT_TRUE(fireDoor.r > fireDoor.b + 40) << "the fire door's flame";
  EXPECT_TRUE(iceDoor.whitish() || iceDoor.bluish()) << "the ice door's snowflake";
}

TEST_F(Level1Picture, ShowsTheFourTouchButtons) {
  // The symbol in the middle of each button is drawn in white.
  EXPECT_TRUE(canvas(135, 945).whitish()) << "left";
  EXPECT_TRUE(canvas(385, 945).whitish()) << "right";
  EXPECT_TRUE(canvas(1775, 935).whitish()) << "jump";
  EXPECT_TRUE(canvas(1545 - 28, 955).reddish()) << "swap, the fire half";
}

}  // namespace

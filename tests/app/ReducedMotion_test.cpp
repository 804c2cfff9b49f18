// Reduced motion, switched on in the settings screen: level 1's torches stop
// flickering and its pool stops rippling in the window's pictures, and the
// splash's characters and title stand still; without it all of them move.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/RunBinary.hpp"

namespace {

// Regions of the 1280 x 720 picture of level 1 (64 pixels a unit around (9.5, 3.15)).
struct Region {
  const char* name;
  int x, y, w, h;
};
constexpr Region kTorch{"middle torch", 626, 134, 28, 56}, kWater{"water", 398, 568, 84, 50};

class ReducedMotion : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("ef-reduced-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // A data folder whose player has switched reduced motion on in the settings screen of the start menu.
  std::filesystem::path switchedOn() {
    const auto script = dir / "switch.json";
    std::ofstream(script) << R"({"version": 1, "scene": "lv0", "seed": 1, "events": [
      {"frame": 2, "pointer": 1, "action": "down", "element": "SettingsButton"},
      {"frame": 3, "pointer": 1, "action": "up", "element": "SettingsButton"},
      {"frame": 5, "pointer": 1, "action": "down", "element": "SettingsReducedMotion"},
      {"frame": 6, "pointer": 1, "action": "up", "element": "SettingsReducedMotion"}]})";
    const auto data = dir / "reduced";
    ef::testutil::gameStdout("--headless --frames 8 --input " + script.string() + " --data-dir " + data.string());
    return data;
  }

  // The pixels of `r` in a picture of level 1 after `frames` frames.
  std::vector<std::uint32_t> shoot(const std::filesystem::path& data, int frames, const Region& r) {
    const auto file = dir / ("shot-" + std::to_string(frames) + ".png");
    ef::testutil::gameStdout("--scene 1 --frames " + std::to_string(frames) + " --screenshot " + file.string() +
                             " --data-dir " + data.string());
    std::vector<std::uint32_t> px;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    EXPECT_TRUE(loaded) << file;
    if (!loaded) return px;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) px.push_back(static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x]);
    SDL_FreeSurface(s);
    return px;
  }

  std::string splashHash(const std::filesystem::path& data, int frames) {
    const std::string out = ef::testutil::gameStdout("--headless --scene Splash --frames " + std::to_string(frames) +
                                                     " --data-dir " + data.string());
    const auto at = out.find("hash=");
    return at == std::string::npos ? out : out.substr(at, 21);
  }

  std::filesystem::path dir;
};

TEST_F(ReducedMotion, TorchesPoolsAndTheSplashStandStill) {
  const auto fresh = dir / "fresh", reduced = switchedOn();
  // 56 and 60 frames in: the torch shows its two pictures, the water's waves have moved.
  for (const Region& r : {kTorch, kWater}) {
    EXPECT_NE(shoot(fresh, 56, r), shoot(fresh, 60, r)) << r.name << " moves in the normal look";
    EXPECT_EQ(shoot(reduced, 56, r), shoot(reduced, 60, r)) << r.name << " stands still with reduced motion";
  }
  EXPECT_NE(splashHash(fresh, 30), splashHash(fresh, 60));
  EXPECT_EQ(splashHash(reduced, 30), splashHash(reduced, 60));
}

}  // namespace

// What the window shows of the simulated advertisements, in pictures of level
// "1" drawn by the binary: the interstitial covers the level, the rewarded
// video shows its progress, and once play goes on the banner lies at the
// bottom in the middle, between the places of the touch buttons.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "support/RunBinary.hpp"

namespace {

namespace fs = std::filesystem;

struct Pixel {
  int r, g, b;
  bool dark() const { return r + g + b < 200; }
  bool white() const { return r > 200 && g > 200 && b > 200; }
  bool gold() const { return r > 200 && g > 170 && b < 160; }
  bool frost() const { return b > 200 && g > 160 && r < 150; }
  bool ember() const { return r > 200 && g > 90 && g < 170 && b < 90; }
};

class AdPicture {
 public:
  // A 1280 x 720 picture after `frames` frames of level "1" with `args`.
  AdPicture(const std::string& args, int frames) {
    const ef::testutil::TempDir dir("ad-picture");
    const fs::path png = dir / "shot.png";
    output_ = ef::testutil::runGame("--screenshot " + png.string() + " --scene 1 --frames " + std::to_string(frames) +
                                    " --data-dir " + dir.string() + " " + args)
                  .out;
    if (SDL_Surface* loaded = IMG_Load(png.string().c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~AdPicture() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  AdPicture(const AdPicture&) = delete;
  AdPicture& operator=(const AdPicture&) = delete;

  bool ok() const { return surface_ != nullptr; }
  const std::string& output() const { return output_; }
  Pixel at(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
    return {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
  }
  // The pixel at canvas point (x, y) of the 1920 x 1080 user interface (y down).
  Pixel canvas(float x, float y) const { return at(int(x * 1280 / 1920), int(y * 720 / 1080)); }

 private:
  SDL_Surface* surface_ = nullptr;
  std::string output_;
};

std::string replay(const char* name) {
  return "--input " + std::string(EMBERFROST_SOURCE_DIR) + "/data/replays/" + name;
}

TEST(AdOverlay, TheInterstitialCoversTheLevelAndCountsDown) {
  const AdPicture shot("--ads fill", 120);  // up from 1 s, 1 s of its 3 s countdown gone
  ASSERT_TRUE(shot.ok()) << shot.output();
  EXPECT_TRUE(shot.at(60, 400).dark()) << "the level's wall is covered";
  EXPECT_FALSE(shot.canvas(135, 945).white()) << "so is the left button";
  bool digits = false;  // the countdown, white in the close button's place
  for (int x = 1190; x < 1255; ++x)
    for (int y = 25; y < 90; ++y) digits |= shot.at(x, y).white();
  EXPECT_TRUE(digits);
}

TEST(AdOverlay, TheRewardedVideoShowsHowMuchHasPlayed) {
  const AdPicture shot(replay("1-revive.json"), 1276);  // 3 s into the 5 s video (asked for at frame 1096)
  ASSERT_TRUE(shot.ok()) << shot.output();
  const int barY = int(720 * 0.92f) + 4;
  EXPECT_TRUE(shot.at(140, barY).gold()) << "played";
  EXPECT_FALSE(shot.at(1100, barY).gold()) << "still to play";
}

TEST(AdOverlay, TheBannerLiesAtTheBottomInTheMiddle) {
  const AdPicture shot(replay("1-revive.json"), 1616);  // the video closed at frame 1426
  ASSERT_TRUE(shot.ok()) << shot.output();
  // 320 x 50 at 1.5 pixels each: 480 x 75, centred at the bottom, an ember line on top.
  // and a frost line at the bottom.
  EXPECT_TRUE(shot.at(640, 646).ember());
  EXPECT_TRUE(shot.at(420, 718).frost());
  EXPECT_FALSE(shot.at(380, 718).frost()) << "the banner ends at x 400";
  EXPECT_FALSE(shot.at(900, 718).frost()) << "and at x 880";
}

}  // namespace

// What a player must tell apart stays apart under the three kinds of
// dichromacy: level 1 drawn through each simulation, its pools, diamonds and
// doors compared pair by pair by luminance and by shape.

#include "app/ColourVision.hpp"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/RunBinary.hpp"

namespace {

// A region of the 1280 x 720 picture of level 1, pixels.
struct Region {
  const char* name;
  int x, y, w, h;
};

// Level 1's camera shows 64 pixels a unit around (9.5, 3.15) at 1280 x 720.
// The water lies in the floor, the lava in the thin shelf over it, the black
// pool in the floor on the right; the doors stand on the top floor.
constexpr Region kWater{"water", 398, 568, 84, 50}, kFire{"fire", 398, 404, 84, 14},
    kBlack{"black pool", 960, 424, 44, 50};
constexpr Region kRed{"red diamond", 418, 349, 28, 28}, kBlue{"blue diamond", 418, 509, 28, 28},
    kWhite{"white diamond", 978, 294, 28, 28};
constexpr Region kFireDoor{"fire door", 810, 128, 44, 76}, kIceDoor{"ice door", 714, 128, 44, 76};

struct Picture {
  int w = 0, h = 0;
  std::vector<float> luminance;  // relative luminance per pixel
  std::vector<float> region(const Region& r) const {
    std::vector<float> out;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) out.push_back(luminance[std::size_t(y * w + x)]);
    return out;
  }
};

float linear(Uint8 c) {
  const float v = c / 255.0f;
  return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

Picture shoot(const std::string& mode) {
  const ef::testutil::TempDir dir("cv-" + mode);
  const auto file = dir / "shot.png";
  const std::string args = "--scene 1 --frames 30 --colour-vision " + mode + " --screenshot " + file.string() +
                           " --data-dir " + (dir / "data").string();
  const ef::testutil::Outcome run = ef::testutil::runGame(args);
  EXPECT_EQ(run.status, 0) << args << "\n" << run.out;
  Picture p;
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) return p;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  p.w = s->w;
  p.h = s->h;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const Uint32 px = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
      p.luminance.push_back(0.2126f * linear((px >> 16) & 0xff) + 0.7152f * linear((px >> 8) & 0xff) +
                            0.0722f * linear(px & 0xff));
    }
  SDL_FreeSurface(s);
  return p;
}

float mean(const std::vector<float>& v) {
  float s = 0;
  for (float x : v) s += x;
  return s / float(v.size());
}

// How alike two regions of the same size are in shape: each is cut into light
// and dark at half way between its own darkest and lightest pixel, and the two
// cuts are compared (intersection over union; 1: the same silhouette).
float sameShape(const std::vector<float>& a, const std::vector<float>& b) {
  auto cut = [](const std::vector<float>& v) {
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    const float mid = (*lo + *hi) / 2;
    std::vector<bool> light;
    for (float x : v) light.push_back(x > mid);
    return light;
  };
  const std::vector<bool> ca = cut(a), cb = cut(b);
  int both = 0, either = 0;
  for (std::size_t i = 0; i < ca.size(); ++i) {
    both += ca[i] && cb[i];
    either += ca[i] || cb[i];
  }
  return either ? float(both) / float(either) : 1.0f;
}

float contrast(float a, float b) { return (std::fmax(a, b) + 0.05f) / (std::fmin(a, b) + 0.05f); }

TEST(ColourVision, TheModelKeepsGreyAndMovesRedAndGreenTogetherForRedGreenDeficits) {
  using ef::ColourVision;
  for (ColourVision m : {ColourVision::Protan, ColourVision::Deutan, ColourVision::Tritan}) {
    EXPECT_EQ(ef::simulateColourVision(0xff808080u, m) & 0x00ffffffu, 0x808080u) << int(m);
    EXPECT_EQ(ef::simulateColourVision(0x40ffffffu, m), 0x40ffffffu) << int(m);
  }
  // Pure red and pure green look alike to a deutan viewer: both become yellowish.
  const Uint32 red = ef::simulateColourVision(0xffff0000u, ColourVision::Deutan);
  const Uint32 green = ef::simulateColourVision(0xff00ff00u, ColourVision::Deutan);
  EXPECT_GT((red >> 8) & 0xff, 0x80u);
  EXPECT_LT(green & 0xff, 0x40u);
  EXPECT_EQ(ef::colourVisionFromName("protan"), ColourVision::Protan);
  EXPECT_EQ(ef::colourVisionFromName("red-green"), std::nullopt);
}

TEST(ColourVision, EveryPairAPlayerMustTellApartDiffersUnderEachSimulation) {
  struct Pair {
    Region a, b;
  } pairs[] = {{kWater, kFire}, {kWater, kBlack}, {kFire, kBlack},      {kRed, kBlue},
               {kRed, kWhite},  {kBlue, kWhite},  {kFireDoor, kIceDoor}};
  for (const char* mode : {"normal", "protan", "deutan", "tritan"}) {
    const Picture p = shoot(mode);
    ASSERT_EQ(p.w, 1280) << mode;
    for (const Pair& pair : pairs) {
      const std::vector<float> a = p.region(pair.a), b = p.region(pair.b);
      // Shapes are laid over each other on the part both regions have (from their top left).
      Region sa = pair.a, sb = pair.b;
      sa.w = sb.w = std::min(pair.a.w, pair.b.w);
      sa.h = sb.h = std::min(pair.a.h, pair.b.h);
      const float c = contrast(mean(a), mean(b)), shape = sameShape(p.region(sa), p.region(sb));
      // Told apart by brightness (a contrast of 1.5 or more) or by shape (silhouettes that do not match).
      EXPECT_TRUE(c >= 1.5f || shape < 0.7f) << mode << ": " << pair.a.name << " and " << pair.b.name
                                             << " have contrast " << c << " and shape match " << shape;
    }
  }
}

}  // namespace

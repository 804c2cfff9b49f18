// The painted wallpaper repeats without a seam: across the tile's borders the
// picture changes no more than anywhere inside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/art/Sprites.hpp"

namespace ef::art {
namespace {

float brightness(std::uint32_t argb) {
  return 0.299f * ((argb >> 16) & 255) + 0.587f * ((argb >> 8) & 255) + 0.114f * (argb & 255);
}

// Mean brightness of every row (byRow) or column of the picture.
std::vector<float> lineMeans(const Picture& p, bool byRow) {
  const int lines = byRow ? p.height : p.width, along = byRow ? p.width : p.height;
  std::vector<float> means(lines, 0);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) means[byRow ? y : x] += brightness(p.pixels[y * p.width + x]) / along;
  return means;
}

// How much the picture, repeated, changes from the band of `band` lines before
// line k to the band after it, for every k; k = 0 is the tile's border.
std::vector<float> bandSteps(const std::vector<float>& means, int band) {
  const int n = int(means.size());
  std::vector<float> steps(n);
  for (int k = 0; k < n; ++k) {
    float before = 0, after = 0;
    for (int i = 0; i < band; ++i) {
      before += means[(k - 1 - i + n) % n] / band;
      after += means[(k + i) % n] / band;
    }
    steps[k] = std::fabs(after - before);
  }
  return steps;
}

TEST(Wallpaper, TheTileBorderIsNoSeam) {
  const std::optional<Picture> wall = paintSprite("bg.temple");
  ASSERT_TRUE(wall);
  for (bool byRow : {true, false}) {
    SCOPED_TRACE(byRow ? "top and bottom edge" : "left and right edge");
    const std::vector<float> means = lineMeans(*wall, byRow);
    // Bands of one brick height compare like with like: a wall of bricks of
    // equal brightness (and only those) shows no step at all.
    constexpr int band = 32;
    const std::vector<float> steps = bandSteps(means, band);
    // Inside: where neither band reaches over the border.
    const float inside = *std::max_element(steps.begin() + band, steps.end() - band + 1);
    EXPECT_LE(steps[0], std::max(inside, 1.0f)) << "the border stands out against the inside";
    // The lines right at the border: the last one and the first one.
    EXPECT_LE(std::fabs(means.front() - means.back()), 12.0f);
  }
}

}  // namespace
}  // namespace ef::art

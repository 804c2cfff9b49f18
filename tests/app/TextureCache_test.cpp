// A sprite drawn from a picture with its tint (and mirroring) made in once
// looks as the picture tinted at every draw does: same pixels within rounding;
// and a turned sprite copied from its turned texture looks as one turned at the
// draw, in the same place.

#include "app/TextureCache.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace ef {
namespace {

class Canvas {
 public:
  Canvas() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    cache_ = std::make_unique<TextureCache>(renderer_);
  }
  ~Canvas() {
    cache_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  // The picture drawn over a mid-grey ground, tinted at the draw or made tinted.
  void draw(const std::string& name, SDL_Color tint, SDL_RendererFlip flip, bool made) {
    SDL_SetRenderDrawColor(renderer_, 90, 100, 110, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect at{0, 0, kSize, kSize};
    if (made) {
      SDL_Texture* t = cache_->sprite(name, kSize, kSize, flip, tint);
      cache_->tint(t, {255, 255, 255, 255});
      SDL_RenderCopy(renderer_, t, nullptr, &at);
    } else {
      SDL_Texture* t = cache_->sprite(name, kSize, kSize);
      cache_->tint(t, tint);
      SDL_RenderCopyEx(renderer_, t, nullptr, &at, 0, nullptr, flip);
    }
    SDL_RenderPresent(renderer_);
  }
  Uint32 pixel(int x, int y) const {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch)[x];
  }
  static constexpr int kSize = 48;

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<TextureCache> cache_;
};

TEST(TextureCache, APictureMadeTintedLooksAsOneTintedAtTheDraw) {
  struct Case {
    const char* name;  // a painted glow, an SVG, an opaque SVG tile
    SDL_Color tint;
    SDL_RendererFlip flip;
  };
  const Case cases[] = {
      {"fire.sang", {255, 204, 128, 153}, SDL_FLIP_NONE},
      {"diamond.red", {255, 255, 255, 100}, SDL_FLIP_HORIZONTAL},
      {"temple/ground", {179, 179, 191, 255}, SDL_FLIP_NONE},
      {"box", {255, 255, 255, 255}, SDL_FLIP_VERTICAL},
  };
  Canvas canvas;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas.draw(c.name, c.tint, c.flip, false);
    std::vector<Uint32> each;
    for (int y = 0; y < Canvas::kSize; ++y)
      for (int x = 0; x < Canvas::kSize; ++x) each.push_back(canvas.pixel(x, y));
    canvas.draw(c.name, c.tint, c.flip, true);
    int worst = 0;
    for (int y = 0; y < Canvas::kSize; ++y)
      for (int x = 0; x < Canvas::kSize; ++x)
        for (int shift : {0, 8, 16}) {
          const int a = (each[y * Canvas::kSize + x] >> shift) & 255, b = (canvas.pixel(x, y) >> shift) & 255;
          worst = std::max(worst, std::abs(a - b));
        }
    EXPECT_LE(worst, 3);
  }
}

// The picture turned by `degrees` at the centre of a grey canvas, through the
// cache's turned texture or turned at the draw.
std::vector<Uint32> drawTurned(const std::string& name, SDL_Color tint, SDL_RendererFlip flip, double degrees,
                               bool made) {
  constexpr int kCanvas = 96, kPicture = 48;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kCanvas, kCanvas, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::vector<Uint32> out;
  {
    TextureCache cache(renderer);
    SDL_SetRenderDrawColor(renderer, 90, 100, 110, 255);
    SDL_RenderClear(renderer);
    if (made) {
      SDL_Texture* t = cache.turned(name, kPicture, kPicture, flip, tint, degrees);
      cache.tint(t, {255, 255, 255, 255});
      const SDL_Point box = TextureCache::size(t);
      const SDL_Rect at{int(std::lround(kCanvas / 2.0 - box.x / 2.0)), int(std::lround(kCanvas / 2.0 - box.y / 2.0)),
                        box.x, box.y};
      SDL_RenderCopy(renderer, t, nullptr, &at);
    } else {
      SDL_Texture* t = cache.sprite(name, kPicture, kPicture);
      cache.tint(t, tint);
      const SDL_FRect at{(kCanvas - kPicture) / 2.0f, (kCanvas - kPicture) / 2.0f, kPicture, kPicture};
      SDL_RenderCopyExF(renderer, t, nullptr, &at, degrees, nullptr, flip);
    }
    SDL_RenderPresent(renderer);
    for (int y = 0; y < kCanvas; ++y)
      for (int x = 0; x < kCanvas; ++x)
        out.push_back(
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch)[x]);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return out;
}

TEST(TextureCache, APictureTurnedOnceLooksAsOneTurnedAtTheDraw) {
  struct Case {
    const char* name;
    SDL_Color tint;
    SDL_RendererFlip flip;
    double degrees;  // clockwise on screen; some between two of the cache's steps
  };
  const Case cases[] = {
      {"box", {255, 255, 255, 255}, SDL_FLIP_NONE, 30},
      {"box", {255, 255, 255, 255}, SDL_FLIP_NONE, -117.4},
      {"diamond.red", {255, 255, 255, 160}, SDL_FLIP_HORIZONTAL, 71.3},
      {"fire.sang", {255, 204, 128, 153}, SDL_FLIP_NONE, 200},
      {"lever", {200, 220, 255, 255}, SDL_FLIP_VERTICAL, 12.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.degrees));
    const std::vector<Uint32> each = drawTurned(c.name, c.tint, c.flip, c.degrees, false);
    const std::vector<Uint32> made = drawTurned(c.name, c.tint, c.flip, c.degrees, true);
    // Only the edge may differ (the angle is kept to a step; edges are sampled
    // apart): few pixels differ much, and the picture is not darker or moved.
    int far = 0, painted = 0;
    long sumEach = 0, sumMade = 0;
    for (std::size_t i = 0; i < each.size(); ++i) {
      int worst = 0;
      for (int shift : {0, 8, 16}) {
        const int a = (each[i] >> shift) & 255, b = (made[i] >> shift) & 255;
        worst = std::max(worst, std::abs(a - b));
        sumEach += a;
        sumMade += b;
      }
      if (worst > 48) ++far;
      if (each[i] != each[0]) ++painted;
    }
    ASSERT_GT(painted, 200);
    EXPECT_LE(far, painted / 12);
    EXPECT_NEAR(double(sumMade) / double(sumEach), 1.0, 0.01);
  }
}

}  // namespace
}  // namespace ef

// A sprite drawn from a picture with its tint (and mirroring) made in once
// looks as the picture tinted at every draw does: same pixels within rounding.

#include "app/TextureCache.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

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
    const char* name;   // a painted glow, an SVG, an opaque SVG tile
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

}  // namespace
}  // namespace ef

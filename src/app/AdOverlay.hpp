#pragma once
// What the advertising SDK shows (its view), drawn over the game the way a
// real SDK's views lie over an app: the banner strip at its position, and the
// full-screen interstitial or rewarded video with its countdown and close
// button. The advertisement is a house one, for Emberfrost itself, painted by
// this code; nothing is fetched.

#include <SDL.h>

#include <string>

namespace game {
struct AdView;
}

namespace ef {

class TextureCache;

class AdOverlay {
 public:
  AdOverlay(SDL_Renderer* renderer, TextureCache& textures) : renderer_(renderer), textures_(textures) {}

  /// Draws the SDK's view `view` of an output of `width` × `height` pixels;
  /// `seconds` (real time) moves the video's picture.
  void draw(const game::AdView& view, int width, int height, double seconds);
  /// True while `view` holds a full-screen advertisement: draw() then paints
  /// every pixel opaque, and nothing drawn beneath it can be seen.
  static bool coversScreen(const game::AdView& view);

 private:
  void fill(const SDL_FRect& r, SDL_Color c);
  void label(const std::string& text, float x, float y, int size, SDL_Color c, bool centred = true);
  void picture(const char* sprite, const SDL_FRect& r);
  void drawBanner(const game::AdView& view);
  void drawFullScreen(const game::AdView& view, int width, int height, double seconds);

  SDL_Renderer* renderer_;
  TextureCache& textures_;
};

}  // namespace ef

#pragma once
// Textures of the sprites and of texts (rendered with DejaVu Sans), kept for
// the life of the renderer. A sprite drawn from an SVG file (data/art/NAME.svg)
// is rasterised at the size it takes on screen, once per size, so it stays
// sharp at every window size; the other sprites are painted by code.

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace ef {

class Pictures;

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The texture of a sprite (an SVG at its own size), or null for an unknown
  /// name (logged once).
  SDL_Texture* sprite(const std::string& name);
  /// The sprite's picture at exactly `width` × `height` pixels (kept until the
  /// cache fills up), or null for an unknown name: an SVG is rasterised at that
  /// size, a painted picture scaled once. Copying it at that size is the
  /// software renderer's fast path.
  SDL_Texture* sprite(const std::string& name, int width, int height);
  /// The sprite's picture at `width` × `height` pixels, mirrored as `flip`
  /// says and its colour and alpha multiplied by `tint`, made once (kept until
  /// 128 such are made): a plain copy of it is much faster than a flipped or
  /// tinted copy in the software renderer. Draw it untinted.
  SDL_Texture* sprite(const std::string& name, int width, int height, SDL_RendererFlip flip,
                      SDL_Color tint = {255, 255, 255, 255});
  /// The picture of sprite(name, width, height, flip, tint) turned by `degrees`
  /// clockwise on screen, in a texture as large as the turned picture's bounds
  /// (its centre is the picture's centre), or null for an unknown name. Angles
  /// are kept in steps small enough that a corner of the picture lands within
  /// about a pixel of its exact place; each step is made once (kept until many
  /// pixels of them pile up): a plain copy of it is many times faster than a
  /// turned copy in the software renderer. Draw it untinted.
  SDL_Texture* turned(const std::string& name, int width, int height, SDL_RendererFlip flip, SDL_Color tint,
                      double degrees);
  /// The angle step, degrees, that turned() keeps for a picture of `width` × `height` pixels.
  static double turnStep(int width, int height);
  /// True when the sprite `name` is drawn from data/art/`name`.svg (a name may
  /// hold folders, as "forge/ground").
  bool hasSvg(const std::string& name);
  /// A texture of one line of text in white at `pixelSize`, or null when empty.
  SDL_Texture* text(const std::string& utf8, int pixelSize);
  /// Sets a texture's colour and alpha modulation; an opaque picture drawn at
  /// full alpha is copied without blending (much faster in software).
  void tint(SDL_Texture* texture, SDL_Color colour);
  /// Width and height of a texture in pixels.
  static SDL_Point size(SDL_Texture* texture);
  /// The font at `pixelSize`, or null when DejaVu Sans is missing (logged once).
  TTF_Font* font(int pixelSize);

  /// Where pictures made at run time are found by name (the engine's; null: none).
  void setPictures(const Pictures* pictures) { pictures_ = pictures; }

  /// Drops the text textures (called when too many have piled up).
  void trimTexts();

 private:
  const std::string* svgText(const std::string& name);
  SDL_Texture* rasterise(const std::string& svg, int width, int height);
  void dropSized();
  void dropTurned();

  SDL_Renderer* renderer_;
  const Pictures* pictures_ = nullptr;
  std::map<std::string, std::string> svgs_;  // file text by sprite name; empty: no file
  std::map<std::string, SDL_Texture*> sprites_;
  std::map<SDL_Texture*, bool> opaque_;
  std::map<std::tuple<std::string, int, int>, SDL_Texture*> sized_;
  std::map<std::tuple<std::string, int, int>, SDL_Texture*> baked_;  // mirrored or tinted
  std::map<std::pair<SDL_Texture*, int>, SDL_Texture*> turned_;      // by upright picture and angle step
  long long turnedPixels_ = 0;
  std::map<std::pair<std::string, int>, SDL_Texture*> texts_;
  std::map<int, TTF_Font*> fonts_;
  bool fontMissingLogged_ = false;
};

}  // namespace ef

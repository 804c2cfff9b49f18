/*
 * Finds pictures by name and hands out textures for them, with a cache for each stage: own size,
 * requested size, mirrored or tinted, and turned. A later stage is drawn from an earlier one by
 * switching the render target for a moment, except that an SVG is rasterised afresh for each
 * requested size. The stages share a map that tells which textures are opaque and can be copied
 * without blending. Texts and fonts have caches of their own. The textures belong to this object,
 * and a call that finds a cache too full destroys what it held, so callers should not keep the
 * pointers.
 */
#include "app/TextureCache.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include <SDL_image.h>

#include "app/art/Sprites.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Paths.hpp"
#include "platform/downloads/Pictures.hpp"

namespace ef {
namespace {

constexpr const char* kFontPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/local/share/fonts/DejaVuSans.ttf",
};

// The SVG with its outer size set to `width` x `height` pixels and its view box
// stretched to fill it: SDL_image keeps a picture's own proportions, and a
// sprite is drawn at the proportions of its place in the level.
std::string sizedSvg(const std::string& svg, int width, int height) {
  static const std::regex root("<svg[\\s>]");
  // The leading white space in the pattern keeps an attribute such as stroke-width from matching
  // as width.
  static const std::regex outer("\\s(width|height|preserveAspectRatio)\\s*=\\s*(\"[^\"]*\"|'[^']*')");
  std::smatch m;
  if (!std::regex_search(svg, m, root)) return svg;
  // Skips the four characters of the tag's opening, so that the new attributes go in right after
  // its name. A root with width="10" viewBox="0 0 10 10", asked for at 40 x 20, gets width="40"
  // height="20" preserveAspectRatio="none" and keeps its viewBox.
  const std::size_t begin = std::size_t(m.position(0)) + 4;
  const std::size_t end = svg.find('>', begin);
  if (end == std::string::npos) return svg;
  const std::string attributes = std::regex_replace(svg.substr(begin, end - begin), outer, "");
  return svg.substr(0, begin) + " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
         "\" preserveAspectRatio=\"none\"" + attributes + svg.substr(end);
}

}  // namespace

// The renderer is borrowed: the destructor frees the textures made with it, not the renderer
// itself.
TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  if (!TTF_WasInit()) TTF_Init();
}

const std::string* TextureCache::svgText(const std::string& name) {
  auto it = svgs_.find(name);
  if (it == svgs_.end()) {
    std::string text;
    if (std::ifstream in{assetDir() / "art" / (name + ".svg"), std::ios::binary}) {
      std::ostringstream all;
      all << in.rdbuf();
      text = all.str();
    }
    // A missing file is stored as an empty text, so the disk is tried once for each name, found or
    // not.
    it = svgs_.emplace(name, std::move(text)).first;
  }
  return it->second.empty() ? nullptr : &it->second;
}

bool TextureCache::hasSvg(const std::string& name) { return svgText(name) != nullptr; }

// Makes a texture that the caller must store or destroy; null on any failure. A width and height
// of 0 keep the size the SVG gives itself.
SDL_Texture* TextureCache::rasterise(const std::string& file, int width, int height) {
  const std::string svg = width > 0 && height > 0 ? sizedSvg(file, width, height) : file;
  // The stream reads `svg` in place, so that string has to live until the stream is closed.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
  SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!raw) return nullptr;
  // A fixed pixel layout puts alpha in the top byte of each Uint32, which the scan below relies
  // on.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s) return nullptr;
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    // The pitch is in bytes and can be more than four times the width, so the row's address is
    // worked out in bytes before the cast.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xff) {
        opaque = false;
        break;
      }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (!texture) return nullptr;
  // Opaque pictures are copied without blending, which the software renderer does much faster.
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  opaque_[texture] = opaque;
  return texture;
}

// An SVG is rasterised at the requested size and stays sharp; any other picture is scaled from its
// own-size texture. If the sized texture cannot be made, the own-size one is returned, so the
// result may differ in size from the request.
SDL_Texture* TextureCache::sprite(const std::string& name, int width, int height) {
  if (width > 0 && height > 0)
    if (const std::string* svg = svgText(name)) {
      const auto key = std::make_tuple(name, width, height);
      if (auto it = sized_.find(key); it != sized_.end()) return it->second;
      // Tested before the insertion, so the cache reaches 257 pictures and the next new one
      // empties it.
      if (sized_.size() > 256) dropSized();
      SDL_Texture* t = rasterise(*svg, width, height);
      if (!t) return sprite(name);
      sized_[key] = t;
      return t;
    }
  SDL_Texture* base = sprite(name);
  if (!base || width <= 0 || height <= 0) return base;
  const SDL_Point own = size(base);
  if (own.x == width && own.y == height) return base;
  const auto key = std::make_tuple(name, width, height);
  if (auto it = sized_.find(key); it != sized_.end()) return it->second;
  if (sized_.size() > 256) dropSized();
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!t) return base;
  // The target in use is put back afterwards, but the draw colour stays at clear black and the
  // draw blend mode at BLEND, so a caller that fills shapes next must set its colour again.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, t);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // The texture may still carry the colours of the last tint() call, which would be baked into the
  // copy.
  SDL_SetTextureColorMod(base, 255, 255, 255);
  SDL_SetTextureAlphaMod(base, 255);
  SDL_SetTextureBlendMode(base, SDL_BLENDMODE_NONE);  // copy the pixels, alpha included
  SDL_SetTextureScaleMode(base, SDL_ScaleModeLinear);
  SDL_RenderCopy(renderer_, base, nullptr, nullptr);
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const bool opaque = opaque_[base];
  SDL_SetTextureBlendMode(base, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  opaque_[t] = opaque;
  sized_[key] = t;
  return t;
}

// Turned pictures are keyed by the address of their upright texture, so they go too: a new texture
// at a freed address would otherwise find an old turned picture. Mirrored and tinted ones are
// keyed by name and have their own pixels, so they stay.
void TextureCache::dropSized() {
  // A resized window asks for new sizes: start again.
  dropTurned();
  for (auto& [k, t] : sized_) {
    opaque_.erase(t);
    SDL_DestroyTexture(t);
  }
  sized_.clear();
}

SDL_Texture* TextureCache::sprite(const std::string& name, int width, int height, SDL_RendererFlip flip,
                                  SDL_Color tint) {
  SDL_Texture* upright = sprite(name, width, height);
  const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  if (!upright || (flip == SDL_FLIP_NONE && plain) || width <= 0 || height <= 0) return upright;
  // Mirrored and tinted pictures are kept apart from the sized ones: a tint
  // that changes from frame to frame fills only this cache.
  const Uint32 colour = (Uint32(tint.a) << 24) | (Uint32(tint.r) << 16) | (Uint32(tint.g) << 8) | tint.b;
  // The flip and the packed colour are part of the text key: an opaque pure red, unflipped, adds 0
  // and 4294901760 (0xffff0000) after the name.
  const auto key =
      std::make_tuple(name + "\n" + std::to_string(int(flip)) + "\n" + std::to_string(colour), width, height);
  if (auto it = baked_.find(key); it != baked_.end()) return it->second;
  if (baked_.size() > 128) {
    dropTurned();  // turned pictures are made from these
    for (auto& [k, t] : baked_) {
      opaque_.erase(t);
      SDL_DestroyTexture(t);
    }
    baked_.clear();
  }
  // The real size is asked for, since the sized lookup may have fallen back to the picture's own
  // size.
  const SDL_Point own = size(upright);
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, own.x, own.y);
  if (!t) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, t);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureColorMod(upright, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(upright, tint.a);
  SDL_SetTextureBlendMode(upright, SDL_BLENDMODE_NONE);  // copy the pixels, alpha included
  SDL_RenderCopyEx(renderer_, upright, nullptr, nullptr, 0, nullptr, flip);
  SDL_SetTextureColorMod(upright, 255, 255, 255);
  SDL_SetTextureAlphaMod(upright, 255);
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // The tint's alpha is written into the pixels, so an opaque picture tinted with alpha 128 has to
  // be blended from now on.
  const bool opaque = opaque_[upright] && tint.a == 255;
  SDL_SetTextureBlendMode(upright, opaque_[upright] ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  opaque_[t] = opaque;
  baked_[key] = t;
  return t;
}

double TextureCache::turnStep(int width, int height) {
  // A corner moves by its distance from the centre times the angle (radians):
  // at most about a pixel per step, and no finer than 2048 steps to a turn.
  const double reach = 0.5 * std::hypot(double(width), double(height));
  // A 60 x 80 picture has a reach of 50, so 314.16 rounds up to 315 steps of about 1.14 degrees; a
  // 10 x 10 one would need 45 and is raised to 90 steps of 4 degrees.
  const int steps = std::clamp(int(std::ceil(2 * 3.14159265358979 * reach)), 90, 2048);
  return 360.0 / steps;
}

// Gives the picture turned clockwise to the nearest step. The texture is larger than width x
// height, so the caller must place it by its centre and use size() for its extent.
SDL_Texture* TextureCache::turned(const std::string& name, int width, int height, SDL_RendererFlip flip, SDL_Color tint,
                                  double degrees) {
  if (width <= 0 || height <= 0 || !std::isfinite(degrees)) return nullptr;
  SDL_Texture* upright = sprite(name, width, height, flip, tint);
  if (!upright) return nullptr;
  const double step = turnStep(width, height);
  const int steps = int(std::lround(360.0 / step));
  // With 315 steps, 359.8 degrees rounds to step 315 and wraps to 0; -10 degrees rounds to -9,
  // which the next line makes 306.
  int index = int(std::lround(degrees / step)) % steps;
  if (index < 0) index += steps;
  const auto key = std::make_pair(upright, index);
  if (auto it = turned_.find(key); it != turned_.end()) return it->second;
  const SDL_Point own = size(upright);
  const double angle = index * step;
  const double rad = angle * 3.14159265358979 / 180;
  // Absolute values make one formula serve all four quadrants: a 10 x 10 picture at 44 degrees
  // spans 14.14 pixels each way, rounded up to 15, and with the margin 17.
  const double c = std::abs(std::cos(rad)), sn = std::abs(std::sin(rad));
  // The turned picture's bounds, with a pixel to spare on each side for its smoothed edge.
  const int w = int(std::ceil(own.x * c + own.y * sn)) + 2, h = int(std::ceil(own.x * sn + own.y * c)) + 2;
  // The limit counts pixels of four bytes. Emptying this cache leaves `upright` valid, as it
  // belongs to another one.
  if (turnedPixels_ + (long long)w * h > (16ll << 20)) dropTurned();  // 64 MB of them at most
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, t);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureColorMod(upright, 255, 255, 255);
  SDL_SetTextureAlphaMod(upright, 255);
  SDL_SetTextureBlendMode(upright, SDL_BLENDMODE_NONE);  // copy the pixels, alpha included
  // Centred in the new texture, so the default pivot, the middle of this rectangle, is the
  // texture's middle as well. The flip is already in `upright` and must not be applied again.
  const SDL_FRect at{(w - own.x) / 2.0f, (h - own.y) / 2.0f, float(own.x), float(own.y)};
  SDL_RenderCopyExF(renderer_, upright, nullptr, &at, angle, nullptr, SDL_FLIP_NONE);
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureBlendMode(upright, opaque_[upright] ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);  // its corners are clear
  opaque_[t] = false;
  turned_[key] = t;
  turnedPixels_ += (long long)w * h;
  return t;
}

void TextureCache::dropTurned() {
  for (auto& [k, t] : turned_) {
    opaque_.erase(t);
    SDL_DestroyTexture(t);
  }
  turned_.clear();
  turnedPixels_ = 0;
}

// Has to run while the renderer exists, because destroying an SDL renderer frees its textures too.
// Only the own-size pictures, texts and fonts can hold null, from failures that were remembered.
TextureCache::~TextureCache() {
  dropTurned();
  for (auto& [k, t] : baked_) SDL_DestroyTexture(t);
  for (auto& [k, t] : sized_) SDL_DestroyTexture(t);
  for (auto& [k, t] : sprites_)
    if (t) SDL_DestroyTexture(t);
  trimTexts();
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

SDL_Point TextureCache::size(SDL_Texture* texture) {
  SDL_Point p{0, 0};
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &p.x, &p.y);
  return p;
}

// Looks for an SVG file first, then a picture made at run time, then a painted one. An SVG that
// exists but cannot be read does not fall through to the others. The outcome is kept even when
// null, so a missing name is warned about once.
SDL_Texture* TextureCache::sprite(const std::string& name) {
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  if (const std::string* svg = svgText(name)) {
    texture = rasterise(*svg, 0, 0);
    if (!texture) Log::warning("the picture art/" + name + ".svg cannot be read");
  } else if (const Picture* made = pictures_ ? pictures_->find(name) : nullptr) {
    // A picture made at run time (a download): kept like the others, blended.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(made->pixels.data()), made->width,
                                                        made->height, 32, made->width * 4, SDL_PIXELFORMAT_ARGB8888);
    // The surface only borrows the picture's pixels, while the texture takes its own copy, so
    // freeing the surface leaves both intact.
    texture = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    opaque_[texture] = false;
    if (s) SDL_FreeSurface(s);
  } else if (auto picture = art::paintSprite(name)) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(picture->pixels.data(), picture->width, picture->height, 32,
                                                        picture->width * 4, SDL_PIXELFORMAT_ARGB8888);
    texture = SDL_CreateTextureFromSurface(renderer_, s);
    // Opaque pictures are copied without blending, which the software renderer does much faster.
    const bool opaque =
        std::all_of(picture->pixels.begin(), picture->pixels.end(), [](std::uint32_t p) { return (p >> 24) == 0xff; });
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    opaque_[texture] = opaque;
    SDL_FreeSurface(s);
  } else {
    Log::warning("no sprite named '" + name + "'");
  }
  sprites_[name] = texture;
  return texture;
}

// Sets the state for the next copies; it stays on the texture until changed. An opaque picture is
// blended when the tint's alpha is below 255, or it would show solid. Textures absent from the
// map, such as texts, are blended.
void TextureCache::tint(SDL_Texture* texture, SDL_Color c) {
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  auto it = opaque_.find(texture);
  const bool opaque = it != opaque_.end() && it->second && c.a == 255;
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

TTF_Font* TextureCache::font(int pixelSize) {
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = nullptr;
  for (const char* path : kFontPaths)
    if ((f = TTF_OpenFont(path, pixelSize))) break;
  // A size that failed is kept as null and not tried again, and the error is logged once for all
  // sizes together.
  if (!f && !fontMissingLogged_) {
    Log::error("DejaVu Sans was not found (install fonts-dejavu-core): texts are not drawn");
    fontMissingLogged_ = true;
  }
  fonts_[pixelSize] = f;
  return f;
}

SDL_Texture* TextureCache::text(const std::string& utf8, int pixelSize) {
  if (utf8.empty() || pixelSize <= 0) return nullptr;
  const auto key = std::make_pair(utf8, pixelSize);
  auto it = texts_.find(key);
  if (it != texts_.end()) return it->second;
  if (texts_.size() > 512) trimTexts();
  TTF_Font* f = font(pixelSize);
  SDL_Texture* texture = nullptr;
  if (f) {
    // Rendered in white, so that the colour modulation can give it any colour and one texture
    // serves them all.
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
      texture = SDL_CreateTextureFromSurface(renderer_, s);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_FreeSurface(s);
    }
  }
  texts_[key] = texture;
  return texture;
}

// Every text texture handed out before this call is invalid after it. Texts are not entered in the
// opaque map, so there is nothing to erase there.
void TextureCache::trimTexts() {
  for (auto& [k, t] : texts_)
    if (t) SDL_DestroyTexture(t);
  texts_.clear();
}

}  // namespace ef

#include "app/TextureCache.hpp"

#include <algorithm>

#include "app/art/Sprites.hpp"
#include "platform/Log.hpp"

namespace ef {
namespace {

constexpr const char* kFontPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/local/share/fonts/DejaVuSans.ttf",
};

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  if (!TTF_WasInit()) TTF_Init();
}

SDL_Texture* TextureCache::sprite(const std::string& name, int width, int height) {
  SDL_Texture* base = sprite(name);
  if (!base || width <= 0 || height <= 0) return base;
  const SDL_Point own = size(base);
  if (own.x == width && own.y == height) return base;
  const auto key = std::make_tuple(name, width, height);
  if (auto it = sized_.find(key); it != sized_.end()) return it->second;
  if (sized_.size() > 256) {   // a resized window asks for new sizes: start again
    for (auto& [k, t] : sized_) {
      opaque_.erase(t);
      SDL_DestroyTexture(t);
    }
    sized_.clear();
  }
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!t) return base;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, t);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureColorMod(base, 255, 255, 255);
  SDL_SetTextureAlphaMod(base, 255);
  SDL_SetTextureBlendMode(base, SDL_BLENDMODE_NONE);   // copy the pixels, alpha included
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

TextureCache::~TextureCache() {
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

SDL_Texture* TextureCache::sprite(const std::string& name) {
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  if (auto picture = art::paintSprite(name)) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(picture->pixels.data(), picture->width, picture->height, 32,
                                                        picture->width * 4, SDL_PIXELFORMAT_ARGB8888);
    texture = SDL_CreateTextureFromSurface(renderer_, s);
    // Opaque pictures are copied without blending, which the software renderer does much faster.
    const bool opaque = std::all_of(picture->pixels.begin(), picture->pixels.end(),
                                    [](std::uint32_t p) { return (p >> 24) == 0xff; });
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    opaque_[texture] = opaque;
    SDL_FreeSurface(s);
  } else {
    Log::warning("no sprite named '" + name + "'");
  }
  sprites_[name] = texture;
  return texture;
}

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
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
      texture = SDL_CreateTextureFromSurface(renderer_, s);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_FreeSurface(s);
    }
  }
  texts_[key] = texture;
  return texture;
}

void TextureCache::trimTexts() {
  for (auto& [k, t] : texts_)
    if (t) SDL_DestroyTexture(t);
  texts_.clear();
}

}  // namespace ef

#include "app/MechanismDrawing.hpp"

#include <algorithm>
#include <cmath>

#include "app/LinkMarkShape.hpp"
#include "app/MechanismLooks.hpp"
#include "app/TextureCache.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Line.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Sprite.hpp"

namespace ef {
namespace {

// A picture that repeats along the height of `dst`, every copy `tile` pixels
// tall, shifted along by `offset` copies (a scrolling texture).
void drawScrolled(SDL_Renderer* r, SDL_Texture* tex, const SDL_FRect& dst, float tile, float offset) {
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  if (tw <= 0 || th <= 0 || dst.h <= 0) return;
  tile = std::max(tile, dst.h / 64);  // at most 65 copies
  const float shift = offset - std::floor(offset);
  for (float y = dst.y - (1 - shift) * tile; y < dst.y + dst.h; y += tile) {
    const float top = std::max(y, dst.y), bottom = std::min(y + tile, dst.y + dst.h);
    if (bottom - top < 0.5f) continue;
    const int srcTop = int(std::lround((top - y) / tile * float(th)));
    const int srcH = std::max(1, int(std::lround((bottom - top) / tile * float(th))));
    const SDL_Rect src{0, std::min(srcTop, th - 1), tw, std::min(srcH, th - std::min(srcTop, th - 1))};
    const SDL_FRect d{dst.x, top, dst.w, bottom - top};
    SDL_RenderCopyF(r, tex, &src, &d);
  }
}

void fillRect(SDL_Renderer* r, SDL_FRect rect, SDL_Color c) {
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(r, &rect);
}

// The lamp on a gate's frame: green with an arrow pointing up while what
// drives the gate sends it open, red with a bar across while it keeps it shut,
// so that shape tells as well as colour.
void drawGateLamp(SDL_Renderer* sdl, SDL_FPoint at, float ppu, bool open) {
  const float radius = std::max(4.0f, 0.13f * ppu);
  fillConvex(sdl, markPieces(LinkMark::Circle, at, radius + 2)[0], {20, 18, 16, 255});
  fillConvex(sdl, markPieces(LinkMark::Circle, at, radius)[0],
             open ? SDL_Color{70, 220, 90, 255} : SDL_Color{220, 50, 40, 255});
  const SDL_Color sign{250, 250, 240, 255};
  if (open) {
    const float h = radius * 0.75f;
    fillConvex(sdl, {{at.x, at.y - h}, {at.x - h, at.y + h * 0.3f}, {at.x + h, at.y + h * 0.3f}}, sign);
  } else {
    const float w = radius * 0.7f, t = std::max(1.5f, radius * 0.22f);
    fillRect(sdl, {at.x - w, at.y - t, 2 * w, 2 * t}, sign);
  }
}

}  // namespace

bool drawMechanismLook(SDL_Renderer* sdl, TextureCache& textures, const SceneObject& o, const Sprite& s,
                       const Look& look, const std::string& name, const SDL_FRect& r, float ppu, SDL_Color tint,
                       std::optional<bool> gateIsOpen) {
  auto picture = [&](const std::string& pic, const SDL_FRect& at) {
    if (SDL_Texture* tex = textures.sprite(pic)) {
      textures.tint(tex, tint);
      SDL_RenderCopyF(sdl, tex, nullptr, &at);
    }
  };
  const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  const bool chain = look.kind == LookKind::Chain;
  if (chain || s.textureOffset.y != 0) {
    // Chain links keep their shape at any length, and run while the texture scrolls.
    SDL_Texture* tex = textures.sprite(name);
    if (!tex) return true;
    textures.tint(tex, tint);
    int tw = 1, th = 1;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const float tile = chain ? r.w * float(th) / float(tw) : r.h;
    drawScrolled(sdl, tex, r, tile, s.textureOffset.y);
    return true;
  }
  if (look.kind == LookKind::Gate) {
    // Its rope runs up out of sight from the top of the gate.
    const float rope = std::max(2.0f, 0.05f * ppu);
    fillRect(sdl, {cx - rope, r.y - 12 * ppu, 2 * rope, 12 * ppu + 2}, {70, 48, 26, 255});
    fillRect(sdl, {cx - rope * 0.4f, r.y - 12 * ppu, rope * 0.8f, 12 * ppu + 2}, {150, 112, 64, 255});
    picture(name, r);
    if (gateIsOpen) drawGateLamp(sdl, {cx, r.y + std::min(0.2f * ppu, r.h / 3)}, ppu, *gateIsOpen);
    return true;
  }
  if (look.kind == LookKind::Plate) {
    picture(name, r);
    // A light in the plate: green while pressed, dark red while up.
    if (const std::optional<bool> pressed = platePressed(o)) {
      const float w = std::min(r.w * 0.4f, 0.4f * ppu), h = std::max(4.0f, r.h * 0.6f);
      const SDL_Color on{120, 255, 120, 255}, off{200, 48, 32, 255};
      if (*pressed) fillRect(sdl, {cx - w, cy - h * 1.2f, 2 * w, h * 2.4f}, {120, 255, 120, 70});
      fillRect(sdl, {cx - w / 2, cy - h / 2, w, h}, *pressed ? on : off);
    }
    return true;
  }
  if (look.kind == LookKind::Lamp) {
    if (lampLit(o)) {
      // A lit lamp glows in the colour of its beam.
      const Line* line = o.getComponent<Line>();
      SDL_Texture* glow = textures.sprite("glow");
      if (glow && line) {
        const Color c = line->startColor;
        SDL_SetTextureColorMod(glow, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255));
        SDL_SetTextureAlphaMod(glow, 200);
        const float g = r.w * 2.2f;
        const SDL_FRect at{cx - g / 2, cy - g / 2, g, g};
        SDL_RenderCopyF(sdl, glow, nullptr, &at);
      }
    }
    picture(name, r);
    return true;
  }
  if (look.kind == LookKind::Updraft) {
    // Streaks of air rise through it at all times.
    picture(name, r);
    const float time = float(o.engine().time().time());
    const int streaks = std::max(3, int(r.w / (0.3f * ppu)));
    const float len = 0.5f * ppu, speed = 2.5f * ppu;
    for (int k = 0; k < streaks; ++k) {
      const float x = r.x + (float(k) + 0.5f) * r.w / float(streaks);
      const float phase = std::fmod(time * speed + float((k * 53) % 97) / 97 * r.h, r.h + len);
      const float bottom = r.y + r.h - phase + len;
      const float top = std::max(r.y, bottom - len), low = std::min(r.y + r.h, bottom);
      if (low > top) fillRect(sdl, {x - 1.5f, top, 3, low - top}, {235, 250, 255, 150});
    }
    return true;
  }
  if (look.kind == LookKind::MovingGround) {
    // The track it runs along, faint, with a stop at each end.
    if (const auto track = groundTrack(o)) {
      const Vec2 here = o.transform().position().xy();
      auto screen = [&](Vec2 w) { return SDL_FPoint{cx + (w.x - here.x) * ppu, cy - (w.y - here.y) * ppu}; };
      const SDL_FPoint a = screen(track->first), b = screen(track->second);
      SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(sdl, 240, 200, 96, 110);
      for (int k = -1; k <= 1; ++k) SDL_RenderDrawLineF(sdl, a.x, a.y + float(k), b.x, b.y + float(k));
      for (const SDL_FPoint& p : {a, b}) fillRect(sdl, {p.x - 3, p.y - 3, 6, 6}, {240, 200, 96, 180});
    }
    picture(name, r);
    return true;
  }
  return false;
}

}  // namespace ef

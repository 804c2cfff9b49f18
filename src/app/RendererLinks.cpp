// Renderer's drawing of cause and effect: the links of MechanismLinks. Behind
// the world, a quiet cable from each cause to what it moves, and the chain
// from each weight over a pulley to the chains it holds; over the world, the
// link's mark in its colour on every cause and every effect.

#include "app/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/DrawHelpers.hpp"
#include "app/LinkMarkShape.hpp"
#include "app/MechanismLinks.hpp"
#include "app/MechanismLooks.hpp"
#include "mechanisms/KimCuong.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Line.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Sprite.hpp"

namespace ef {
namespace {

// Height of the level's top bar (counter, title, pause) below the top of the
// view, world units: its 124 canvas pixels of 1080 at the level camera's 11.25
// units of height. Marks and rigs keep out of it.
constexpr float kTopBar = 1.3f;
// A mark's radius and its gap to the object it marks, world units.
constexpr float kMarkRadius = 0.12f, kMarkGap = 0.2f;

}  // namespace

const std::vector<MechanismLink>& Renderer::links(const Engine& engine) {
  // Made again when objects come, go or change parents; none of that happens
  // in most frames.
  if (linksEngine_ != &engine || linksVersion_ != engine.structureVersion()) {
    links_ = mechanismLinks(engine);
    gateShut_.clear();
    diamonds_.clear();
    beams_.clear();
    gates_.clear();
    for (const auto& o : engine.objects()) {
      if (o->activeInScene() && o->getComponent<game::KimCuong>()) diamonds_.push_back(o.get());
      if (const Sprite* s = o->getComponent<Sprite>(); s && lookOf(s->sprite).kind == LookKind::Gate)
        gates_.push_back(o.get());
      for (const auto& c : o->components())
        if (const auto* line = dynamic_cast<const Line*>(c.get())) beams_.push_back(line);
    }
    linksEngine_ = &engine;
    linksVersion_ = engine.structureVersion();
  }
  return links_;
}

std::optional<bool> Renderer::gateLamp(const SceneObject& gate) {
  links(gate.engine());  // drops what it knew of another structure
  auto it = std::find_if(gateShut_.begin(), gateShut_.end(), [&](const auto& g) { return g.first == &gate; });
  if (it == gateShut_.end()) it = gateShut_.insert(gateShut_.end(), {&gate, gateShutPlace(gate)});
  if (!it->second) return std::nullopt;
  return awayFromShut(gate, *it->second);
}

Renderer::Box Renderer::boxOf(const SceneObject& o) const {
  const Vec2 centre = drawnPosition(o);
  const Sprite* s = o.getComponent<Sprite>();
  if (!s) return {centre, {0.2f, 0.1f}};
  const Vec2 scale = o.transform().lossyScale();
  return {centre, {s->size.x * std::fabs(scale.x) / 2, s->size.y * std::fabs(scale.y) / 2}};
}

void Renderer::drawLinkCables(const Engine& engine, const View& v) {
  const float viewTop = v.eye.y + v.centre.y / v.pixelsPerUnit - kTopBar;
  for (const MechanismLink& link : links(engine)) {
    const SDL_Color c = linkColour(link.style);
    for (const SceneObject* cause : link.causes) {
      if (!cause->activeInScene()) continue;
      const Box from = boxOf(*cause);
      for (const SceneObject* effect : link.effects) {
        if (!effect->activeInScene()) continue;
        const Box to = boxOf(*effect);
        if (link.kind == LinkKind::Weight) {
          drawWeightRig(from, to, std::min(viewTop, std::max(from.top(), to.top()) + 0.6f), v);
          continue;
        }
        // Along the cause's height to below (or above) the effect, then straight
        // to it, stopping short of the top bar.
        const Vec2 a{from.centre.x, std::min(from.centre.y, viewTop)}, corner{to.centre.x, a.y},
            b{to.centre.x, std::min(to.centre.y, viewTop)};
        const SDL_FPoint pa = toScreen(v, a), pc = toScreen(v, corner), pb = toScreen(v, b);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 110);
        for (int k = 0; k < 2; ++k) {
          SDL_RenderDrawLineF(renderer_, pa.x, pa.y + float(k), pc.x + float(k), pc.y + float(k));
          SDL_RenderDrawLineF(renderer_, pc.x + float(k), pc.y, pb.x + float(k), pb.y);
        }
      }
    }
  }
}

void Renderer::drawWeightRig(const Box& weight, const Box& chain, float top, const View& v) {
  // The weight hangs from its ring on a chain that runs up to a pulley, across
  // to another over the chain it holds, and down to that chain's top.
  const Vec2 ring{weight.centre.x, weight.top()}, up{weight.centre.x, top}, over{chain.centre.x, top},
      down{chain.centre.x, chain.top()};
  const float link = 0.16f;  // length of a link, world units
  // Links lie alternately flat (an open ring) and edge-on (a bar), drawn in
  // three batches: the dark of every link, then the steel of rings and bars.
  std::vector<SDL_FRect> dark, rings, bars;
  auto links = [&](Vec2 a, Vec2 b) {
    const float length = distance(a, b);
    if (length < 1e-3f) return;
    const Vec2 d = (b - a) / length;
    const bool across = std::fabs(d.x) > 0.5f;
    int k = 0;
    for (float at = 0; at < length; at += link, ++k) {
      const SDL_FPoint s = toScreen(v, a + d * std::min(at + link / 2, length));
      const bool flat = k % 2 == 0;
      const float along = link * 0.8f * v.pixelsPerUnit, wide = (flat ? 0.11f : 0.05f) * v.pixelsPerUnit;
      const float w = across ? along : wide, h = across ? wide : along;
      const SDL_FRect r{s.x - w / 2, s.y - h / 2, w, h};
      dark.push_back(r);
      (flat ? rings : bars).push_back({r.x + 1, r.y + 1, std::max(1.0f, r.w - 2), std::max(1.0f, r.h - 2)});
    }
  };
  links(ring, up);
  links(up, over);
  links(over, down);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);  // opaque: the fast fill
  SDL_SetRenderDrawColor(renderer_, 30, 32, 38, 255);
  SDL_RenderFillRectsF(renderer_, dark.data(), int(dark.size()));
  SDL_SetRenderDrawColor(renderer_, 160, 166, 176, 255);
  SDL_RenderDrawRectsF(renderer_, rings.data(), int(rings.size()));
  SDL_RenderFillRectsF(renderer_, bars.data(), int(bars.size()));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const Vec2 p : {up, over}) {
    const SDL_FPoint s = toScreen(v, p);
    const float r = 0.15f * v.pixelsPerUnit;
    fillConvex(renderer_, markPieces(LinkMark::Circle, s, r * 1.15f)[0], {28, 30, 34, 255});
    fillConvex(renderer_, markPieces(LinkMark::Circle, s, r * 0.85f)[0], {120, 100, 70, 255});
    fillConvex(renderer_, markPieces(LinkMark::Circle, s, r * 0.3f)[0], {28, 30, 34, 255});
  }
}

void Renderer::drawLinkMarks(const Engine& engine, const View& v) {
  const float viewTop = v.eye.y + v.centre.y / v.pixelsPerUnit - kTopBar;
  const std::vector<MechanismLink>& all = links(engine);
  // A mark never lies over a diamond: it moves below its object, or beside it.
  std::vector<Box> diamonds;
  for (const SceneObject* d : diamonds_)
    if (d->activeInScene()) diamonds.push_back(boxOf(*d));
  auto offBar = [&](Vec2 at) { return at.y + kMarkRadius <= viewTop; };
  auto clear = [&](Vec2 at) {
    if (!offBar(at)) return false;
    return std::none_of(diamonds.begin(), diamonds.end(), [&](const Box& d) {
      const float room = kMarkRadius + 0.1f;  // with a little air between
      return std::fabs(at.x - d.centre.x) < d.half.x + room && std::fabs(at.y - d.centre.y) < d.half.y + room;
    });
  };
  auto isGate = [&](const SceneObject& o) { return std::find(gates_.begin(), gates_.end(), &o) != gates_.end(); };
  for (const MechanismLink& link : all) {
    auto mark = [&](const SceneObject& o, bool effect) {
      if (!o.activeInScene()) return;
      const Box b = boxOf(o);
      Vec2 first{b.centre.x, b.top() + kMarkGap};
      if (effect && isGate(o) && b.half.y > 0.6f)
        first.y = b.top() - 0.55f;  // on a standing gate, under its lamp
      else if (effect && link.kind == LinkKind::Weight)
        first.y = b.bottom() - kMarkGap;  // at a chain's free end
      const Vec2 places[] = {first,
                             {b.centre.x, b.bottom() - kMarkGap},
                             {b.centre.x + b.half.x + kMarkGap, b.centre.y},
                             {b.centre.x - b.half.x - kMarkGap, b.centre.y}};
      // The first place clear of diamonds and the top bar; else the first off
      // the bar; an object all under the bar goes without.
      const Vec2* at = std::find_if(std::begin(places), std::end(places), clear);
      if (at == std::end(places)) at = std::find_if(std::begin(places), std::end(places), offBar);
      if (at != std::end(places)) drawMark(link.style, toScreen(v, *at), kMarkRadius * v.pixelsPerUnit);
    };
    for (const SceneObject* cause : link.causes) mark(*cause, false);
    for (const SceneObject* effect : link.effects) mark(*effect, true);
  }
}

void Renderer::drawReceiverLight(const SceneObject& receiver, const SDL_FRect& r) {
  const Box b = boxOf(receiver);
  for (const Line* line : beams_) {
    if (!line->enabled() || !line->object().activeInScene() || line->pointCount() < 2) continue;
    const Vec2 end = line->worldPoint(line->pointCount() - 1);
    if (std::fabs(end.x - b.centre.x) > b.half.x + 0.05f || std::fabs(end.y - b.centre.y) > b.half.y + 0.05f) continue;
    if (distance(end, line->worldPoint(0)) < 1e-3f) continue;  // a beam of no length
    const Color c = line->startColor;
    const SDL_FPoint centre{r.x + r.w / 2, r.y + r.h / 2};
    if (SDL_Texture* glow = textures_.sprite("glow")) {
      SDL_SetTextureColorMod(glow, channel(c.r), channel(c.g), channel(c.b));
      SDL_SetTextureAlphaMod(glow, 220);
      const float g = r.w * 1.6f;
      const SDL_FRect at{centre.x - g / 2, centre.y - g / 2, g, g};
      SDL_RenderCopyF(renderer_, glow, nullptr, &at);
    }
    fillConvex(renderer_, markPieces(LinkMark::Circle, centre, r.w * 0.2f)[0],
               {channel(0.5f + c.r / 2), channel(0.5f + c.g / 2), channel(0.5f + c.b / 2), 255});
    return;
  }
}

void Renderer::drawMark(int style, SDL_FPoint at, float radius) {
  const LinkMark m = linkMark(style);
  const SDL_Color c = linkColour(style);
  for (const auto& piece : markPieces(m, at, radius + 2)) fillConvex(renderer_, piece, {16, 16, 24, 235});
  for (const auto& piece : markPieces(m, at, radius)) fillConvex(renderer_, piece, c);
}

}  // namespace ef

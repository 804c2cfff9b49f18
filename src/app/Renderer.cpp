#include "app/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdSdk.hpp"
#include "app/DrawHelpers.hpp"
#include "app/LevelTheme.hpp"
#include "app/LineStroke.hpp"
#include "app/LinkMarkShape.hpp"
#include "app/MechanismDrawing.hpp"
#include "app/MechanismLooks.hpp"
#include "app/MotionSmoothing.hpp"
#include "app/art/Themes.hpp"
#include "menus/Settings.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Camera.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Line.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Sprite.hpp"
#include "platform/downloads/Pictures.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Gui.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiSystem.hpp"

namespace ef {
namespace {

// Pixels of an SVG under data/art to a world unit, at the size the file gives.
constexpr int kArtPixelsPerUnit = 64;

}  // namespace

// Pools draw as a body of liquid with a moving surface; no picture. Each kind
// also has a pattern of its own, so that the kinds are told apart by shape as
// well as by colour: waves in water, flame tongues in fire, bubbles in the
// black pool.
enum class PoolPattern { Waves, Flames, Bubbles };

struct PoolLook {
  Color top, bottom, foam;
  PoolPattern pattern;
};

namespace {

// By PoolKind.
constexpr PoolLook kPools[] = {
    {{0.35f, 0.75f, 1.0f, 0.95f}, {0.05f, 0.25f, 0.65f, 0.95f}, {0.85f, 0.97f, 1.0f, 1}, PoolPattern::Waves},
    {{1.0f, 0.78f, 0.25f, 0.97f}, {0.75f, 0.12f, 0.05f, 0.97f}, {1.0f, 0.95f, 0.6f, 1}, PoolPattern::Flames},
    {{0.30f, 0.22f, 0.36f, 0.97f}, {0.04f, 0.02f, 0.06f, 0.97f}, {0.55f, 0.85f, 0.35f, 1}, PoolPattern::Bubbles},
};

const PoolLook& poolLook(PoolKind kind) { return kPools[static_cast<int>(kind)]; }

struct Drawable {
  int order;
  std::size_t sceneIndex;
  const Sprite* sprite;
  const Line* line;
};

}  // namespace

// The offset of an animated part at the animator's current time, world units,
// interpolated between the keyframes around the playhead.
Vec2 partOffset(const Animator& animator, const std::string& part) {
  const AnimationState* state = animator.currentStateData();
  if (!state || state->frames.empty()) return {};
  const float t = static_cast<float>(animator.stateTime());
  auto offsetIn = [&](const AnimationFrame& f) {
    auto it = f.parts.find(part);
    return it == f.parts.end() ? Vec2{} : it->second;
  };
  const auto& frames = state->frames;
  std::size_t i = 0;
  while (i + 1 < frames.size() && frames[i + 1].time <= t) ++i;
  if (i + 1 >= frames.size() || frames[i].time > t) return offsetIn(frames[std::min(i, frames.size() - 1)]);
  const float span = frames[i + 1].time - frames[i].time;
  const float u = span > 0 ? (t - frames[i].time) / span : 0;
  return offsetIn(frames[i]) + (offsetIn(frames[i + 1]) - offsetIn(frames[i])) * u;
}

namespace {

// An animator that nothing in the game steers (no parameters) runs an ambient
// loop: a torch's flicker, a showcase item's shake.
bool ambientAnimation(const Animator& animator) {
  const AnimationController* c = animator.definition();
  return c && c->parameters.empty();
}

std::string stillSprite(const Animator& animator) {
  const AnimationState* state = animator.currentStateData();
  if (!state) return {};
  if (!state->sprite.empty()) return state->sprite;
  for (const AnimationFrame& f : state->frames)
    if (!f.sprite.empty()) return f.sprite;
  return {};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer), ads_(renderer, textures_) {}

Renderer::~Renderer() {
  if (column_) SDL_DestroyTexture(column_);
  if (light_) SDL_DestroyTexture(light_);
}

Vec2 Renderer::smoothingOffset(const SceneObject& object) const {
  return smoothing_ ? smoothing_->offset(object) : Vec2{};
}

Vec2 Renderer::drawnPosition(const SceneObject& object) const {
  return object.transform().position().xy() + smoothingOffset(object);
}

bool Renderer::outOfView(const View& v, Vec2 lo, Vec2 hi, float margin) const {
  const SDL_FPoint a = toScreen(v, {lo.x, hi.y}), b = toScreen(v, {hi.x, lo.y});
  return b.x + margin < 0 || a.x - margin > float(width_) || b.y + margin < 0 || a.y - margin > float(height_);
}

SDL_FPoint Renderer::toScreen(const View& v, Vec2 w) const {
  return {v.centre.x + (w.x - v.eye.x) * v.pixelsPerUnit, v.centre.y - (w.y - v.eye.y) * v.pixelsPerUnit};
}

void Renderer::draw(Engine& engine, int width, int height) {
  // With reduced motion the pools' surfaces and patterns stand still.
  reducedMotion_ = game::Settings::reducedMotion;
  time_ = reducedMotion_ ? 0.0 : engine.time().time();
  theme_ = LevelTheme::current(engine);
  width_ = width;
  height_ = height;
  hud_.refresh(engine);
  textures_.setPictures(engine.system<Pictures>());
  drawnChip_.reset();
  // The advertising SDK's views lie over the whole game. With reduced motion
  // the video's characters do not bob and its band of light stands.
  const game::AdSdk* sdk = game::AdSdk::current();
  const game::AdView adView = sdk ? sdk->view({float(width), float(height)}) : game::AdView{};
  const double adSeconds = reducedMotion_ ? 0.0 : engine.time().realTime();
  if (AdOverlay::coversScreen(adView)) {
    // A full-screen advertisement hides all of the game: only it is drawn.
    ads_.draw(adView, width, height, adSeconds);
    return;
  }
  const Camera* cam = Camera::main();
  const Color bg = cam ? cam->background : Color{0.08f, 0.09f, 0.14f, 1};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, channel(bg.r), channel(bg.g), channel(bg.b), 255);
  if (!cam) SDL_RenderClear(renderer_);  // else the backdrop covers it all
  if (cam) {
    const Vec2 eye = drawnPosition(cam->object());
    const float halfHeight = cam->halfHeight({float(width), float(height)});
    const View v{eye, height / (2 * halfHeight), {width * 0.5f, height * 0.5f}};
    drawBackground(v, width, height);
    drawWorld(engine, v);
  }
  drawUi(engine, width, height);
  drawGui(engine);
  ads_.draw(adView, width, height, adSeconds);
}

void Renderer::drawBackground(const View& v, int width, int height) {
  // The theme's backdrop is 4 world units square on screen, rasterised at that
  // size; without one, the painted temple wall.
  const std::string backdrop = theme_ + "/backdrop";
  const int side = std::max(16, int(std::lround(4 * v.pixelsPerUnit)));
  SDL_Texture* t = textures_.hasSvg(backdrop) ? textures_.sprite(backdrop, side, side) : textures_.sprite("bg.temple");
  if (!t) {
    SDL_RenderClear(renderer_);
    return;
  }
  // The wall behind the level moves at a third of the camera's speed. It is
  // drawn as copies of one column as high as the screen, with the room's light
  // in it, made again only when the wall moves up or down (or the window or
  // the theme changes); every copy is opaque and at its own size, which the
  // software renderer does fastest.
  const SDL_Point tile = TextureCache::size(t);
  const float ox = std::fmod(-v.eye.x * v.pixelsPerUnit / 3, float(tile.x)) - tile.x;
  const int oy = int(std::floor(std::fmod(v.eye.y * v.pixelsPerUnit / 3, float(tile.y)))) - tile.y;
  SDL_Texture* column = litColumn(t, oy, height);
  for (float x = ox; x < width; x += tile.x) {
    const SDL_Rect r{int(std::floor(x)), 0, tile.x, height};
    if (column) {
      SDL_RenderCopy(renderer_, column, nullptr, &r);
      continue;
    }
    for (int y = oy; y < height; y += tile.y) {
      const SDL_Rect at{r.x, y, tile.x, tile.y};
      SDL_RenderCopy(renderer_, t, nullptr, &at);
    }
  }
}

SDL_Texture* Renderer::lightBands(int width, int band) {
  // The theme's light: a shade from the top of the screen and a glow from the
  // bottom, each fading out towards the middle, one above the other in one
  // texture (blended copies of a picture are the software renderer's fast path).
  if (light_ && lightTheme_ == theme_ && TextureCache::size(light_).x == width &&
      TextureCache::size(light_).y == 2 * band)
    return light_;
  if (light_) SDL_DestroyTexture(light_);
  light_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, 2 * band);
  if (!light_) return nullptr;
  const art::ThemeLook& look = art::themeLook(theme_);
  auto pixel = [](SDL_Color c, float share) {
    return (Uint32(std::lround(c.a * share * share)) << 24) | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b;
  };
  std::vector<Uint32> pixels(std::size_t(width) * 2 * band);
  for (int y = 0; y < band; ++y) {
    const float fade = 1 - float(y) / band;
    std::fill_n(pixels.begin() + std::ptrdiff_t(y) * width, width, pixel(look.ceiling, fade));
    std::fill_n(pixels.begin() + std::ptrdiff_t(2 * band - 1 - y) * width, width, pixel(look.floor, fade));
  }
  SDL_UpdateTexture(light_, nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(light_, SDL_BLENDMODE_BLEND);
  lightTheme_ = theme_;
  return light_;
}

SDL_Texture* Renderer::litColumn(SDL_Texture* wall, int oy, int height) {
  const SDL_Point tile = TextureCache::size(wall);
  if (column_ && columnWall_ == wall && columnTheme_ == theme_ && columnOffset_ == oy &&
      TextureCache::size(column_).x == tile.x && TextureCache::size(column_).y == height)
    return column_;
  if (column_ && (TextureCache::size(column_).x != tile.x || TextureCache::size(column_).y != height)) {
    SDL_DestroyTexture(column_);
    column_ = nullptr;
  }
  if (!column_)
    column_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tile.x, height);
  if (!column_) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, column_);
  for (int y = oy; y < height; y += tile.y) {
    const SDL_Rect at{0, y, tile.x, tile.y};
    SDL_RenderCopy(renderer_, wall, nullptr, &at);
  }
  // The room's light over it.
  const int band = std::max(1, int(height * art::themeLook(theme_).reach));
  if (SDL_Texture* light = lightBands(tile.x, band)) {
    const SDL_Rect top{0, 0, tile.x, band}, bottom{0, band, tile.x, band};
    const SDL_Rect atTop{0, 0, tile.x, band}, atBottom{0, height - band, tile.x, band};
    SDL_RenderCopy(renderer_, light, &top, &atTop);
    SDL_RenderCopy(renderer_, light, &bottom, &atBottom);
  }
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetTextureBlendMode(column_, SDL_BLENDMODE_NONE);
  columnWall_ = wall;
  columnTheme_ = theme_;
  columnOffset_ = oy;
  return column_;
}

void Renderer::drawWorld(Engine& engine, const View& v) {
  if (looksEngine_ != &engine || looksVersion_ != engine.structureVersion()) {
    // Sprites may have gone, and others come at their addresses.
    looks_.clear();
    looksEngine_ = &engine;
    looksVersion_ = engine.structureVersion();
  }
  std::vector<Drawable> list;
  const auto& objects = engine.objects();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const SceneObject& o = *objects[i];
    if (!o.activeInScene() || o.layer() == Layers::UI) continue;
    for (const auto& c : o.components()) {
      if (!c->enabled()) continue;
      if (auto* s = dynamic_cast<const Sprite*>(c.get())) list.push_back({s->sortingOrder, i, s, nullptr});
      if (auto* l = dynamic_cast<const Line*>(c.get())) list.push_back({l->sortingOrder, i, nullptr, l});
    }
  }
  std::stable_sort(list.begin(), list.end(), [](const Drawable& a, const Drawable& b) { return a.order < b.order; });
  drawLinkCables(engine, v);
  for (const Drawable& d : list) {
    if (d.sprite) drawSprite(*d.sprite, v);
    if (d.line) drawLine(*d.line, v);
  }
  drawLinkMarks(engine, v);
}

const Renderer::SpriteLook& Renderer::spriteLook(const Sprite& s, const std::string& name) {
  auto [it, added] = looks_.try_emplace(&s);
  SpriteLook& found = it->second;
  if (added || found.name != name) {
    found.name = name;
    found.picture = pictureFor(s.object(), name);
    found.look = &lookOf(found.picture);
    found.knob = std::string(found.look->knob);
  }
  return found;
}

void Renderer::drawSprite(const Sprite& s, const View& v) {
  const SceneObject& o = s.object();
  const std::string* name = &s.sprite;
  std::string still;
  Vec2 offset;
  if (const Animator* a = o.getComponent<Animator>(); a && a->enabled()) {
    if (reducedMotion_ && ambientAnimation(*a)) {
      // A torch's flicker: its first picture, still.
      if (still = stillSprite(*a); !still.empty()) name = &still;
    } else {
      if (!a->currentSprite().empty()) name = &a->currentSprite();
      offset = partOffset(*a, "self");
    }
  }
  // A part whose parent's animator moves it.
  if (const Transform* p = o.transform().parent())
    if (const Animator* a = p->object().getComponent<Animator>();
        a && a->enabled() && !(reducedMotion_ && ambientAnimation(*a)))
      offset += partOffset(*a, o.name());
  const SpriteLook& drawn = spriteLook(s, *name);
  const Look& look = *drawn.look;
  if (look.kind == LookKind::Hidden) return;

  const Transform& t = o.transform();
  const Vec2 scale = t.lossyScale();
  const Vec2 size{s.size.x * std::fabs(scale.x), s.size.y * std::fabs(scale.y)};
  const Vec2 centre = drawnPosition(o) + offset;
  const SDL_Color tint = sdlColor(s.color);

  const Vec2 half = size * 0.5f;
  if (look.kind == LookKind::Pool) {
    if (outOfView(v, centre - half, centre + half, 0.2f * v.pixelsPerUnit)) return;  // its waves rise a little
    drawPool(poolLook(look.pool), centre, size, v);
    return;
  }
  if (look.kind == LookKind::Ground) {
    const Collider* col = o.getComponent<Collider>();
    if (col && col->shape() == Collider::Shape::Polygon)
      drawPolygon(*col, tint, smoothingOffset(o), v);
    else if (!drawGround(look, centre, size, tint, v) && !outOfView(v, centre - half, centre + half, 4))
      drawTiled(look, drawn.picture, centre, size, tint, v);
    return;
  }
  const SDL_FPoint c = toScreen(v, centre);
  const SDL_FRect r{c.x - size.x * v.pixelsPerUnit / 2, c.y - size.y * v.pixelsPerUnit / 2, size.x * v.pixelsPerUnit,
                    size.y * v.pixelsPerUnit};
  // A picture outside the view is not drawn (upright mechanisms draw beyond their
  // picture, a gate's rope or a lamp's glow, and are few: they are drawn always).
  const float bound = 0.5f * std::hypot(r.w, r.h) + 2;
  const bool outside =
      c.x + bound < 0 || c.x - bound > float(width_) || c.y + bound < 0 || c.y - bound > float(height_);
  if (look.kind == LookKind::Blank) {
    if (outside) return;
    SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  const float angle = -t.rotation();
  if (angle == 0 && drawMechanismLook(renderer_, textures_, o, s, look, drawn.picture, r, v.pixelsPerUnit, tint,
                                      look.kind == LookKind::Gate ? gateLamp(o) : std::nullopt))
    return;
  const bool lever = look.kind == LookKind::Lever;
  if (outside && !lever) return;                          // a turned lever's knob stands out past its stick
  const bool knobOnly = lever && size.x > 0.5f * size.y;  // a handle's knob, not a stick
  const std::string& picture = knobOnly ? drawn.knob : drawn.picture;
  const bool mirrored = s.flipX != (scale.x < 0);
  const int flip = (mirrored ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
  if (angle == 0) {
    // Upright pictures are copied from a texture of their size on screen (mirrored once, if they are).
    const SDL_Rect at{int(std::lround(r.x)), int(std::lround(r.y)), int(std::lround(r.w)), int(std::lround(r.h))};
    SDL_Texture* tex = textures_.sprite(picture, at.w, at.h, static_cast<SDL_RendererFlip>(flip), tint);
    if (!tex) return;
    textures_.tint(tex, {255, 255, 255, 255});  // the tint is in the picture
    SDL_RenderCopy(renderer_, tex, nullptr, &at);
    if (look.kind == LookKind::Target) drawReceiverLight(o, r);
    return;
  }
  // A turned picture is copied from a texture of it turned at its size on screen
  // (to the nearest of many steps), centred where the picture's centre is.
  const int w = std::max(1, int(std::lround(r.w))), h = std::max(1, int(std::lround(r.h)));
  SDL_Texture* tex = textures_.turned(picture, w, h, static_cast<SDL_RendererFlip>(flip), tint, angle);
  if (!tex) return;
  textures_.tint(tex, {255, 255, 255, 255});  // the tint is in the picture
  const SDL_Point box = TextureCache::size(tex);
  const SDL_Rect at{int(std::lround(c.x - box.x / 2.0f)), int(std::lround(c.y - box.y / 2.0f)), box.x, box.y};
  SDL_RenderCopy(renderer_, tex, nullptr, &at);
  if (lever && !knobOnly) {
    // A lever's knob, larger than the stick is wide, on the stick's free end.
    const float a = t.rotation() * 3.14159265f / 180, reach = (size.y - size.x) / 2;
    const Vec2 end = centre + Vec2{-std::sin(a), std::cos(a)} * reach;
    const SDL_FPoint e = toScreen(v, end);
    const float k = 0.36f * v.pixelsPerUnit;
    const SDL_FRect at{e.x - k / 2, e.y - k / 2, k, k};
    if (SDL_Texture* knob = textures_.sprite(drawn.knob)) SDL_RenderCopyF(renderer_, knob, nullptr, &at);
  }
}

bool Renderer::drawGround(const Look& look, Vec2 centre, Vec2 size, SDL_Color tint, const View& v) {
  // The theme's ground tile, rasterised at its size on screen and laid on a
  // grid of the world, so that neighbouring blocks continue one another's
  // pattern. Each copy is at the tile's own size. The SVG's own size says how
  // large a tile is: 64 of its pixels to a world unit.
  const std::string tileName = theme_ + "/" + std::string(look.groundTile);
  if (!textures_.hasSvg(tileName)) return false;
  const float cells = float(std::max(1, TextureCache::size(textures_.sprite(tileName)).x / kArtPixelsPerUnit));
  const int n = int(std::ceil(v.pixelsPerUnit * cells - 1e-3f));
  // An opaque tint is baked into the tile once.
  SDL_Texture* tex =
      tint.a == 255 ? textures_.sprite(tileName, n, n, SDL_FLIP_NONE, tint) : textures_.sprite(tileName, n, n);
  if (!tex) return false;
  const Vec2 lo{centre.x - size.x / 2, centre.y - size.y / 2}, hi{centre.x + size.x / 2, centre.y + size.y / 2};
  const SDL_FPoint a = toScreen(v, {lo.x, hi.y}), b = toScreen(v, {hi.x, lo.y});
  const int x0 = int(std::lround(a.x)), y0 = int(std::lround(a.y)), x1 = int(std::lround(b.x)),
            y1 = int(std::lround(b.y));
  SDL_Rect clip{std::max(0, x0), std::max(0, y0), 0, 0};
  clip.w = std::min(width_, x1) - clip.x;
  clip.h = std::min(height_, y1) - clip.y;
  if (clip.w > 0 && clip.h > 0) {
    textures_.tint(tex, tint.a == 255 ? SDL_Color{255, 255, 255, 255} : tint);
    SDL_RenderSetClipRect(renderer_, &clip);
    // The world cells under the visible part of the block.
    const float left = v.eye.x + (clip.x - v.centre.x) / v.pixelsPerUnit;
    const float right = v.eye.x + (clip.x + clip.w - v.centre.x) / v.pixelsPerUnit;
    const float top = v.eye.y - (clip.y - v.centre.y) / v.pixelsPerUnit;
    const float bottom = v.eye.y - (clip.y + clip.h - v.centre.y) / v.pixelsPerUnit;
    for (float cy = std::floor(bottom / cells) * cells; cy < top; cy += cells)
      for (float cx = std::floor(left / cells) * cells; cx < right; cx += cells) {
        const SDL_FPoint p = toScreen(v, {cx, cy + cells});
        const SDL_Rect dst{int(std::lround(p.x)), int(std::lround(p.y)), n, n};
        SDL_RenderCopy(renderer_, tex, nullptr, &dst);
      }
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  if (!look.litTop) return true;
  // The lit top: a strip along the surface whose upper quarter stands above it
  // (grass, snow, a rim), laid on a grid of its own width.
  const std::string edgeName = theme_ + "/ground.top";
  const bool hasEdge = textures_.hasSvg(edgeName);
  const SDL_Point own = hasEdge ? TextureCache::size(textures_.sprite(edgeName)) : SDL_Point{kArtPixelsPerUnit, 21};
  const float edgeCells = float(std::max(1, own.x / kArtPixelsPerUnit));
  const int ew = int(std::ceil(v.pixelsPerUnit * edgeCells - 1e-3f));
  const int eh = std::max(2, int(std::lround(v.pixelsPerUnit * own.y / kArtPixelsPerUnit)));
  SDL_Texture* edge = hasEdge ? textures_.sprite(edgeName, ew, eh) : nullptr;
  const int ey = y0 - eh / 4;
  SDL_Rect strip{std::max(0, x0), ey, 0, eh};
  strip.w = std::min(width_, x1) - strip.x;
  if (strip.w <= 0 || ey >= height_ || ey + eh <= 0) return true;
  if (!edge) {
    const SDL_Color c = art::themeLook(theme_).edge;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    const SDL_Rect lip{strip.x, y0, strip.w, std::max(2, int(0.08f * v.pixelsPerUnit))};
    SDL_RenderFillRect(renderer_, &lip);
    return true;
  }
  SDL_RenderSetClipRect(renderer_, &strip);
  const float left = v.eye.x + (strip.x - v.centre.x) / v.pixelsPerUnit;
  const float right = v.eye.x + (strip.x + strip.w - v.centre.x) / v.pixelsPerUnit;
  for (float cx = std::floor(left / edgeCells) * edgeCells; cx < right; cx += edgeCells) {
    const SDL_Rect dst{int(std::lround(toScreen(v, {cx, 0}).x)), ey, ew, eh};
    SDL_RenderCopy(renderer_, edge, nullptr, &dst);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  return true;
}

void Renderer::drawTiled(const Look& look, const std::string& picture, Vec2 centre, Vec2 size, SDL_Color tint,
                         const View& v) {
  SDL_Texture* tex = textures_.sprite(picture);
  if (!tex) return;
  textures_.tint(tex, tint);
  const SDL_Point px = TextureCache::size(tex);
  const Vec2 min{centre.x - size.x / 2, centre.y - size.y / 2};
  // Whole tiles from the bottom-left corner; the last row and column are cut.
  for (float y = 0; y < size.y - 1e-4f; y += 1)
    for (float x = 0; x < size.x - 1e-4f; x += 1) {
      const float w = std::min(1.0f, size.x - x), h = std::min(1.0f, size.y - y);
      const SDL_Rect src{0, 0, std::max(1, int(px.x * w)), std::max(1, int(px.y * h))};
      const SDL_FPoint tl = toScreen(v, {min.x + x, min.y + y + h});
      const SDL_FRect dst{tl.x, tl.y, w * v.pixelsPerUnit + 0.5f, h * v.pixelsPerUnit + 0.5f};
      SDL_RenderCopyF(renderer_, tex, &src, &dst);
    }
  if (!look.litTop) return;
  // A lit top edge.
  const SDL_FPoint a = toScreen(v, {min.x, min.y + size.y});
  const SDL_FRect top{a.x, a.y, size.x * v.pixelsPerUnit, std::max(2.0f, 0.08f * v.pixelsPerUnit)};
  SDL_SetRenderDrawColor(renderer_, 226, 200, 140, 255);
  SDL_RenderFillRectF(renderer_, &top);
}

void Renderer::drawPolygon(const Collider& col, SDL_Color tint, Vec2 shift, const View& v) {
  // Ground shaped like its collider (slopes): a fan of stone-coloured triangles
  // with the upward-facing edges lit.
  const Transform& t = col.object().transform();
  std::vector<Vec2> world;
  for (Vec2 p : col.points()) world.push_back(t.transformPoint(Vec3(p + col.offset)).xy() + shift);
  if (world.size() < 3) return;
  Vec2 lo = world[0], hi = world[0];
  for (Vec2 p : world) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  if (outOfView(v, lo, hi, 4)) return;  // its lit edge is 3 pixels thick
  const art::ThemeLook& look = art::themeLook(theme_);
  auto shade = [&](float f) {  // f: 0 at the bottom, 1 at the top
    auto mixed = [&](Uint8 lo, Uint8 hi, Uint8 t) { return Uint8((lo + (hi - lo) * f) * t / 255); };
    return SDL_Color{mixed(look.slopeBottom.r, look.slopeTop.r, tint.r),
                     mixed(look.slopeBottom.g, look.slopeTop.g, tint.g),
                     mixed(look.slopeBottom.b, look.slopeTop.b, tint.b), tint.a};
  };
  float top = world[0].y, bottom = world[0].y;
  for (Vec2 p : world) top = std::max(top, p.y), bottom = std::min(bottom, p.y);
  std::vector<SDL_Vertex> verts;
  for (Vec2 p : world) {
    const float f = top > bottom ? (p.y - bottom) / (top - bottom) : 1.0f;
    verts.push_back({toScreen(v, p), shade(f), {0, 0}});
  }
  std::vector<int> indices;
  for (int i = 1; i + 1 < int(verts.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer_, nullptr, verts.data(), int(verts.size()), indices.data(), int(indices.size()));
  // Which side is outside depends on the winding.
  float area = 0;
  for (std::size_t i = 0; i < world.size(); ++i) area += cross(world[i], world[(i + 1) % world.size()]);
  SDL_SetRenderDrawColor(renderer_, look.edge.r, look.edge.g, look.edge.b, 255);
  for (std::size_t i = 0; i < world.size(); ++i) {
    const Vec2 a = world[i], b = world[(i + 1) % world.size()];
    const Vec2 e = (b - a).normalized();
    const Vec2 outward = area > 0 ? Vec2{e.y, -e.x} : Vec2{-e.y, e.x};
    if (outward.y < 0.3f) continue;
    const SDL_FPoint sa = toScreen(v, a), sb = toScreen(v, b);
    for (int k = 0; k < 3; ++k) SDL_RenderDrawLineF(renderer_, sa.x, sa.y + k, sb.x, sb.y + k);
  }
}

void Renderer::drawPool(const PoolLook& look, Vec2 centre, Vec2 size, const View& v) {
  // A strip of quads: the surface waves with time, the body fades downwards.
  const int columns = std::max(4, int(size.x * 6));
  std::vector<SDL_Vertex> verts;
  std::vector<int> indices;
  const float left = centre.x - size.x / 2, bottom = centre.y - size.y / 2, top = centre.y + size.y / 2;
  const float t = static_cast<float>(time_);
  for (int i = 0; i <= columns; ++i) {
    const float x = left + size.x * i / columns;
    const float wave = 0.06f * std::sin(x * 2.6f + t * 3.1f) + 0.04f * std::sin(x * 5.3f - t * 2.2f);
    const SDL_FPoint up = toScreen(v, {x, top - 0.08f + wave});
    const SDL_FPoint down = toScreen(v, {x, bottom});
    verts.push_back({up, sdlColor(look.top), {0, 0}});
    verts.push_back({down, sdlColor(look.bottom), {0, 0}});
    if (i > 0) {
      const int b = 2 * i;
      indices.insert(indices.end(), {b - 2, b - 1, b, b, b - 1, b + 1});
    }
  }
  SDL_RenderGeometry(renderer_, nullptr, verts.data(), int(verts.size()), indices.data(), int(indices.size()));
  // Foam along the surface.
  SDL_SetRenderDrawColor(renderer_, channel(look.foam.r), channel(look.foam.g), channel(look.foam.b), 200);
  for (int i = 0; i < columns; ++i) {
    const SDL_FPoint a = verts[2 * i].position, b = verts[2 * i + 2].position;
    SDL_RenderDrawLineF(renderer_, a.x, a.y, b.x, b.y);
    SDL_RenderDrawLineF(renderer_, a.x, a.y + 1, b.x, b.y + 1);
  }
  drawPoolPattern(look, centre, size, v);
}

void Renderer::drawPoolPattern(const PoolLook& look, Vec2 centre, Vec2 size, const View& v) {
  const float left = centre.x - size.x / 2, right = centre.x + size.x / 2;
  const float bottom = centre.y - size.y / 2, top = centre.y + size.y / 2;
  const float t = static_cast<float>(time_);
  SDL_SetRenderDrawColor(renderer_, channel(look.foam.r), channel(look.foam.g), channel(look.foam.b), 170);
  std::vector<SDL_FPoint> line;
  switch (look.pattern) {
    case PoolPattern::Waves:
      // Two rows of short waves drifting sideways, a finger's width apart.
      for (int row = 0; row < 2; ++row) {
        const float y = top - 0.32f - 0.3f * row;
        if (y < bottom + 0.05f) break;
        for (float x0 = left + 0.1f + 0.2f * row; x0 + 0.36f < right; x0 += 0.5f) {
          line.clear();
          for (int k = 0; k <= 8; ++k) {
            const float x = x0 + 0.36f * k / 8;
            line.push_back(toScreen(v, {x, y + 0.05f * std::sin((x - x0) * 17.5f + t * 2.0f)}));
          }
          SDL_RenderDrawLinesF(renderer_, line.data(), int(line.size()));
        }
      }
      break;
    case PoolPattern::Flames:
      // Flame tongues standing up from the body, flickering in height.
      for (float x0 = left + 0.08f; x0 + 0.24f < right; x0 += 0.3f) {
        const float h = 0.22f + 0.07f * std::sin(x0 * 9.1f + t * 7.0f);
        const float base = top - 0.45f;
        const SDL_FPoint tongue[] = {toScreen(v, {x0, base}), toScreen(v, {x0 + 0.12f, base + h}),
                                     toScreen(v, {x0 + 0.24f, base})};
        SDL_RenderDrawLinesF(renderer_, tongue, 3);
      }
      break;
    case PoolPattern::Bubbles:
      // Rings rising through the body and bursting at the surface.
      for (float x0 = left + 0.15f; x0 < right - 0.1f; x0 += 0.33f) {
        const float phase = std::fmod(t * 0.35f + x0 * 0.71f, 1.0f);
        const float y = bottom + 0.1f + (top - bottom - 0.3f) * phase;
        const float r = 0.05f + 0.04f * phase;
        line.clear();
        for (int k = 0; k <= 12; ++k) {
          const float a = 6.2831853f * k / 12;
          line.push_back(toScreen(v, {x0 + r * std::cos(a), y + r * std::sin(a)}));
        }
        SDL_RenderDrawLinesF(renderer_, line.data(), int(line.size()));
      }
      break;
  }
}

void Renderer::drawLine(const Line& l, const View& v) {
  const std::size_t n = l.pointCount();
  if (n < 2) return;
  std::vector<Vec2> points;
  std::vector<float> widths;
  for (std::size_t i = 0; i < n; ++i) {
    points.push_back(l.worldPoint(i));
    widths.push_back(l.widthAt(float(i) / float(n - 1)));
  }
  // The glow is 1.7 times as wide as the line; the marks along it stand a little out.
  Vec2 lo = points[0], hi = points[0];
  float widest = 0;
  for (std::size_t i = 0; i < n; ++i) {
    lo = {std::min(lo.x, points[i].x), std::min(lo.y, points[i].y)};
    hi = {std::max(hi.x, points[i].x), std::max(hi.y, points[i].y)};
    widest = std::max(widest, std::fabs(widths[i]));
  }
  if (outOfView(v, lo, hi, (widest + 0.1f) * v.pixelsPerUnit + 4)) return;
  // A beam of light: a wide faint glow, the line at its width, a hot core.
  // Each is stroked at full width round every bend (see LineStroke).
  struct Pass {
    float width, alpha, white;
  };
  for (const Pass& pass : {Pass{1.7f, 0.3f, 0.0f}, Pass{1.0f, 1.0f, 0.0f}, Pass{0.35f, 1.0f, 0.7f}}) {
    std::vector<float> w = widths;
    for (float& x : w) x *= pass.width;
    const LineStroke stroke = strokePolyline(points, w);
    std::vector<SDL_Vertex> verts;
    verts.reserve(stroke.positions.size());
    for (std::size_t i = 0; i < stroke.positions.size(); ++i) {
      Color c = l.colorAt(stroke.along[i]);
      c.r += (1 - c.r) * pass.white;
      c.g += (1 - c.g) * pass.white;
      c.b += (1 - c.b) * pass.white;
      c.a *= pass.alpha;
      verts.push_back({toScreen(v, stroke.positions[i]), sdlColor(c), {0, 0}});
    }
    SDL_RenderGeometry(renderer_, nullptr, verts.data(), int(verts.size()), stroke.indices.data(),
                       int(stroke.indices.size()));
  }
  drawBeamMarks(points, l.colorAt(0), v);
}

void Renderer::drawBeamMarks(const std::vector<Vec2>& points, Color colour, const View& v) {
  // Marks along the core tell the beams apart by shape as well as colour:
  // chevrons on a warm (thawing) beam, small crosses on a cold (freezing) one.
  const bool warm = colour.r > colour.b;
  constexpr float gap = 0.45f, half = 0.07f;
  SDL_SetRenderDrawColor(renderer_, 20, 12, 30, 170);
  float carried = gap / 2;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 a = points[i], b = points[i + 1];
    const float length = distance(a, b);
    if (carried >= length) {  // no mark on this short piece
      carried -= length;
      continue;
    }
    const Vec2 d = (b - a) * (1 / length), n{-d.y, d.x};
    for (float at = carried; at < length; at += gap) {
      const Vec2 p = a + d * at;
      if (warm) {
        const SDL_FPoint chevron[] = {toScreen(v, p - d * half + n * half), toScreen(v, p + d * half),
                                      toScreen(v, p - d * half - n * half)};
        SDL_RenderDrawLinesF(renderer_, chevron, 3);
      } else {
        const SDL_FPoint c1 = toScreen(v, p - (d + n) * half), c2 = toScreen(v, p + (d + n) * half);
        const SDL_FPoint c3 = toScreen(v, p - (d - n) * half), c4 = toScreen(v, p + (d - n) * half);
        SDL_RenderDrawLineF(renderer_, c1.x, c1.y, c2.x, c2.y);
        SDL_RenderDrawLineF(renderer_, c3.x, c3.y, c4.x, c4.y);
      }
      carried = at + gap - length;
    }
  }
}

}  // namespace ef

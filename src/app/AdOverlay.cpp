/*
 * Paints the advertising SDK's view with plain rectangles, cached text and two character pictures.
 * draw chooses between the full-screen advertisement and the banner, and both are built from fill,
 * label and picture. Sizes are fractions of the banner's or the output's height and width, so the
 * layout scales with them. No state is kept between frames: countdown, reward and close button
 * come from the view, and movement comes from the time passed in.
 */
#include "app/AdOverlay.hpp"

#include <algorithm>
#include <cmath>

#include "ads/AdSdk.hpp"
#include "app/TextureCache.hpp"

namespace ef {

namespace {

constexpr SDL_Color kNight{18, 16, 34, 255};
constexpr SDL_Color kEmber{255, 132, 40, 255};
constexpr SDL_Color kFrost{110, 200, 255, 255};
constexpr SDL_Color kGold{255, 220, 120, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kGrey{150, 150, 165, 255};

SDL_FRect toSdl(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

// `over` seen through `c`, as blending `c` over it would paint it.
SDL_Color blendOver(SDL_Color c, SDL_Color over) {
  // Integer source-over blending, rounded down. Ember at alpha 28 over the night colour gives red
  // (255 * 28 + 18 * 227) / 255 = 44, and the whole colour becomes (44, 28, 34).
  auto mix = [&](Uint8 a, Uint8 b) { return Uint8((a * c.a + b * (255 - c.a)) / 255); };
  return {mix(c.r, over.r), mix(c.g, over.g), mix(c.b, over.b), 255};
}

}  // namespace

// Has to stay the same test as the first one in draw, since callers may skip drawing the game on
// the strength of it.
bool AdOverlay::coversScreen(const game::AdView& view) { return view.fullScreen != game::AdScreen::None; }

void AdOverlay::fill(const SDL_FRect& r, SDL_Color c) {
  // An opaque colour is written without blending: much faster in software.
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &r);
}

// Draws text with y as its vertical middle; x is the middle too when centred, else the left edge.
// The size is raised to at least 1 because a tiny banner can round it down to 0, and text without
// a texture is skipped.
void AdOverlay::label(const std::string& text, float x, float y, int size, SDL_Color c, bool centred) {
  SDL_Texture* t = textures_.text(text, std::max(1, size));
  if (!t) return;
  const SDL_Point px = TextureCache::size(t);
  const SDL_FRect r{centred ? x - px.x / 2.0f : x, y - px.y / 2.0f, float(px.x), float(px.y)};
  // The text is requested without a colour, so the tint is applied here. The modulation stays on
  // the texture, which is why both colour and alpha are set before every copy.
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
  SDL_RenderCopyF(renderer_, t, nullptr, &r);
}

// Asks for the sprite at the pixel size it will be drawn at, at least 1 by 1, and draws nothing
// when there is no texture.
void AdOverlay::picture(const char* sprite, const SDL_FRect& r) {
  SDL_Texture* t = textures_.sprite(sprite, std::max(1, int(r.w)), std::max(1, int(r.h)));
  if (t) SDL_RenderCopyF(renderer_, t, nullptr, &r);
}

void AdOverlay::draw(const game::AdView& view, int width, int height, double seconds) {
  // A full-screen advertisement wins over the banner: the two are not drawn together.
  if (view.fullScreen != game::AdScreen::None)
    drawFullScreen(view, width, height, seconds);
  else if (view.banner)
    drawBanner(view);
}

void AdOverlay::drawBanner(const game::AdView& view) {
  const SDL_FRect r = toSdl(view.bannerRect);
  fill(r, kNight);
  // The edge lines are 4% of the height but at least one pixel: 2 pixels on a banner 50 high, and
  // 1 rather than 0.8 on one 20 high.
  fill({r.x, r.y, r.w, std::max(1.0f, r.h * 0.04f)}, kEmber);
  fill({r.x, r.y + r.h - std::max(1.0f, r.h * 0.04f), r.w, std::max(1.0f, r.h * 0.04f)}, kFrost);
  const float icon = r.h * 0.8f;
  // The factors 0.86 and 0.73 are the width-to-height ratios used for the two heads, here and in
  // the full-screen picture.
  picture("fire.head", {r.x + r.h * 0.1f, r.y + r.h * 0.1f, icon * 0.86f, icon});
  picture("ice.head", {r.x + r.w - r.h * 0.1f - icon * 0.73f, r.y + r.h * 0.1f, icon * 0.73f, icon});
  label("Emberfrost", r.x + r.w / 2, r.y + r.h * 0.36f, int(r.h * 0.34f), kGold);
  label("50 levels of fire and ice", r.x + r.w / 2, r.y + r.h * 0.74f, int(r.h * 0.22f), kWhite);
  label("Ad", r.x + r.h * 0.1f + icon, r.y + r.h * 0.22f, int(r.h * 0.18f), kGrey, false);
}

void AdOverlay::drawFullScreen(const game::AdView& f, int width, int height, double seconds) {
  const float w = float(width), h = float(height);
  const bool video = f.fullScreen == game::AdScreen::Rewarded;
  // The house advertisement: the two characters on their own colours (the
  // night tinted with each, opaque, so the ad hides the whole game); in the
  // video a band of light sweeps between them while it plays.
  const float half = std::floor(w / 2);
  // The halves meet on a whole pixel because the left one is rounded down and the right one takes
  // the rest: a width of 1281 splits into 640 and 641. A gap here would let the game show through
  // and break what coversScreen promises.
  fill({0, 0, half, h}, blendOver(SDL_Color{kEmber.r, kEmber.g, kEmber.b, 28}, kNight));
  fill({half, 0, w - half, h}, blendOver(SDL_Color{kFrost.r, kFrost.g, kFrost.b, 28}, kNight));
  const float ch = h * 0.42f;
  float bob = 0;
  // Once the reward is earned the movement stops, with the heads back at their resting height.
  if (video && !f.pays) {
    bob = float(std::sin(seconds * 3.0)) * h * 0.02f;
    // Runs from 0 to 1, which puts the band's left edge between 10% and 80% of the width; being
    // 10% wide, it stays on the screen.
    const float sweep = float(0.5 + 0.5 * std::sin(seconds * 1.5));
    fill({w * (0.1f + 0.7f * sweep), 0, w * 0.1f, h}, SDL_Color{255, 255, 255, 14});
  }
  // Each head is shifted left by half its width, which centres them at 30% and 70% of the screen;
  // the opposite signs of bob move one up while the other goes down.
  picture("fire.head", {w * 0.3f - ch * 0.43f, h * 0.24f + bob, ch * 0.86f, ch});
  picture("ice.head", {w * 0.7f - ch * 0.37f, h * 0.24f - bob, ch * 0.73f, ch});
  label("Emberfrost", w / 2, h * 0.72f, int(h * 0.1f), kGold);
  label("One player, two characters, fifty levels.", w / 2, h * 0.82f, int(h * 0.045f), kWhite);
  label(video ? "Rewarded video" : "Advertisement", h * 0.04f, h * 0.05f, int(h * 0.035f), kGrey, false);

  // The countdown, then the close button (for the video: the reward once it has played).
  const int left = int(std::ceil(f.secondsLeft));
  if (video) {
    const float bar = w * 0.8f, x = w * 0.1f, y = h * 0.92f;
    const double length = f.videoLength;
    // The share already played: 7.5 s left of 30 s gives 0.75. A length of zero counts as
    // finished, which avoids the division, and the clamp below keeps the bar within its track.
    const float done = length > 0 ? float(1.0 - f.secondsLeft / length) : 1.0f;
    fill({x, y, bar, h * 0.012f}, SDL_Color{80, 80, 100, 255});
    fill({x, y, bar * std::clamp(done, 0.0f, 1.0f), h * 0.012f}, kGold);
    // The seconds were rounded up, so 4.2 s left reads 5, and 0 appears only when no time is left.
    label(f.pays ? "Reward earned: close to come back to life" : "Reward in " + std::to_string(left) + " s", w / 2,
          h * 0.965f, int(h * 0.035f), f.pays ? kGold : kWhite);
  }
  const SDL_FRect close = toSdl(f.closeButton);
  if (f.canClose) {
    // Grey marks a video that can be closed before its reward is earned; an interstitial or an
    // earned reward gets gold. Until closing is allowed, the same place shows the seconds left.
    fill(close, f.pays || !video ? kGold : SDL_Color{90, 90, 110, 255});
    label("X", close.x + close.w / 2, close.y + close.h / 2, int(close.h * 0.6f), kNight);
  } else {
    label(std::to_string(left), close.x + close.w / 2, close.y + close.h / 2, int(close.h * 0.6f), kWhite);
  }
}

}  // namespace ef

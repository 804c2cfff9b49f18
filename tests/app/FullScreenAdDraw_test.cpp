// A full-screen advertisement (the interstitial, the rewarded video) hides
// the whole game, so a frame under it draws the advertisement alone: the
// level and its user interface are not drawn beneath it. Every pixel of the
// advertisement is opaque, so nothing beneath could show; once it closes the
// game is drawn again.

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "ads/SimulatedAdSdk.hpp"
#include "app/EngineSetup.hpp"
#include "app/GameSession.hpp"
#include "app/Renderer.hpp"
#include "app/SceneStart.hpp"
#include "platform/core/Engine.hpp"

namespace ef {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
using Screen = game::SimulatedAdSdk::Screen;

game::AdSettings closableAtOnce() {
  game::AdSettings s = *game::AdSettings::forMode("fill");
  s.interstitialCountdown = 0;
  return s;
}

class FullScreenAd : public ::testing::Test {
 protected:
  void SetUp() override {
    ef::GameSession::resetClassWide();
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    engine.input().setScreenSize({float(kWidth), float(kHeight)});
    ASSERT_TRUE(prepareEngine(engine));
    ASSERT_TRUE(startFirstScene(engine, "1"));
    renderer = std::make_unique<Renderer>(sdl);
    // Played with the keys: the user-interface pass draws the top bar's chip.
    renderer->hud().setControls(DesktopHud::Controls::Keyboard);
    // The level start asks for the interstitial, which comes a second later.
    for (int f = 0; f < 120; ++f) engine.frame(1.0 / 60);
    ASSERT_EQ(sdk.fullScreen().kind, Screen::Interstitial);
  }
  void TearDown() override {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    ef::GameSession::resetClassWide();
  }
  // The frame drawn over a target painted `under` first.
  std::vector<Uint32> drawOver(SDL_Color under) {
    SDL_SetRenderDrawColor(sdl, under.r, under.g, under.b, 255);
    SDL_RenderClear(sdl);
    renderer->draw(engine, kWidth, kHeight);
    SDL_RenderPresent(sdl);
    const auto* p = static_cast<const Uint32*>(surface->pixels);
    return {p, p + kWidth * kHeight};
  }
  void closeTheAd() {
    sdk.key(Key::Escape, true);
    sdk.key(Key::Escape, false);
  }

  Engine engine;
  game::SimulatedAdSdk sdk{closableAtOnce(), [this] { return engine.time().realTime(); }};
  game::ScopedAdSdk installed{&sdk};
  std::unique_ptr<Renderer> renderer;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
};

TEST_F(FullScreenAd, UnderItOnlyTheAdvertisementIsDrawn) {
  for (Screen kind : {Screen::Interstitial, Screen::Rewarded}) {
    SCOPED_TRACE(kind == Screen::Interstitial ? "interstitial" : "rewarded video");
    if (kind == Screen::Rewarded) {
      closeTheAd();
      sdk.showRewarded();
      engine.frame(1.0 / 60);
      ASSERT_EQ(sdk.fullScreen().kind, Screen::Rewarded);
    }
    const std::vector<Uint32> overWhite = drawOver({255, 255, 255, 255});
    EXPECT_FALSE(renderer->drawnChip()) << "the level's user interface is drawn beneath the advertisement";
    EXPECT_EQ(drawOver({0, 0, 0, 255}), overWhite) << "a pixel of the advertisement lets what lies beneath show";
  }
  closeTheAd();
  engine.frame(1.0 / 60);
  ASSERT_EQ(sdk.fullScreen().kind, Screen::None);
  drawOver({0, 0, 0, 255});
  EXPECT_TRUE(renderer->drawnChip()) << "the game is drawn again once the advertisement closed";
}

}  // namespace
}  // namespace ef

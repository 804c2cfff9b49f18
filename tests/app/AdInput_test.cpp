// The front end meets the advertising SDK through its interface only, so any
// SDK works: the window draws what the SDK says it shows, and the player's
// input goes to the SDK first, from the window and from an input script alike.

#include "app/AdInput.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include "ads/AdSdk.hpp"
#include "app/DesktopInput.hpp"
#include "app/InputScript.hpp"
#include "app/Renderer.hpp"
#include "platform/core/Engine.hpp"

namespace ef {
namespace {

// An SDK of its own (not the simulated one): a banner strip over the top
// quarter of the screen that takes the presses on it, and every key.
class StripSdk : public game::AdSdk {
 public:
  // The loads and shows do nothing and nothing ever counts as loaded, so what these tests see
  // comes from view() and the input methods below.
  void setConsent(game::AdConsent) override {}
  int createBanner(const std::string&, game::AdSize, game::AdPosition) override { return 0; }
  void loadBanner(int, const game::AdRequest&) override {}
  void showBanner(int) override {}
  void hideBanner(int) override {}
  int createInterstitial(const std::string&) override { return 0; }
  void loadInterstitial(int, const game::AdRequest&) override {}
  bool isInterstitialLoaded(int) const override { return false; }
  void showInterstitial(int) override {}
  void destroyInterstitial(int) override {}
  void loadRewarded(const game::AdRequest&, const std::string&) override {}
  bool isRewardedLoaded() const override { return false; }
  void showRewarded() override {}

  // The banner shows from the start, with no load or show call. Its height has to match the limit
  // in pointerDown(): on a 720 high screen both are 180.
  game::AdView view(Vec2 screen) const override {
    game::AdView v;
    v.banner = true;
    v.bannerRect = {0, 0, screen.x, screen.y / 4};
    return v;
  }
  // y grows downwards and the strip spans the full width, so only y decides: 100 is taken, 600 is
  // left to the game. One pointer is remembered at a time.
  bool pointerDown(int id, Vec2 at, Vec2 screen) override {
    if (at.y >= screen.y / 4) return false;
    held_ = id;
    return true;
  }
  // Goes by the pointer's id, not its place, and forgets it, so a second release of the same id is
  // refused. -1 means that no pointer is held.
  bool pointerUp(int id) override {
    const bool mine = id == held_;
    if (mine) held_ = -1;
    return mine;
  }
  bool key(Key, bool) override { return true; }

 private:
  int held_ = -1;
};

// Fills the union's button member, so it suits button presses and releases only, not motion
// events.
SDL_Event mouseEvent(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

TEST(AdInput, AnySdkTakesTheWindowsInputFirst) {
  Engine engine;
  StripSdk sdk;
  // Declared after `sdk`, so it is destroyed first and the installed SDK outlives its
  // installation.
  game::ScopedAdSdk installed(&sdk);
  DesktopInput input(engine);
  input.setScreen(1280, 720, 1.0f);
  input.beginFrame(0, 1.0 / 60);
  SDL_Event right{};
  right.type = SDL_KEYDOWN;
  right.key.keysym.sym = SDLK_RIGHT;
  input.handle(right);
  EXPECT_FALSE(engine.input().key(Key::Right)) << "the SDK took the key";
  input.handle(mouseEvent(SDL_MOUSEBUTTONDOWN, 640, 100));
  EXPECT_FALSE(engine.input().pointerHeld()) << "and the click on its banner";
  input.handle(mouseEvent(SDL_MOUSEBUTTONUP, 640, 100));
  input.handle(mouseEvent(SDL_MOUSEBUTTONDOWN, 640, 600));
  EXPECT_TRUE(engine.input().pointerHeld()) << "a click below the banner is the game's";
}

TEST(AdInput, AnySdkTakesAScriptsInputFirst) {
  Engine engine;
  engine.input().setScreenSize({1280, 720});
  StripSdk sdk;
  game::ScopedAdSdk installed(&sdk);
  InputScript script;
  // Neither event sets a frame, and this one sets no kind: the test leans on ScriptEvent's
  // defaults to have both happen at frame 0.
  ScriptEvent key;
  key.key = Key::Right;
  ScriptEvent press;
  press.kind = ScriptEvent::Kind::PointerDown;
  press.position = {640, 100};
  press.hasPosition = true;
  script.events = {key, press};
  std::string error;
  ASSERT_TRUE(applyScriptFrame(script, 0, engine, error)) << error;
  EXPECT_FALSE(engine.input().key(Key::Right));
  EXPECT_FALSE(engine.input().pointerHeld());
}

TEST(AdInput, TheWindowDrawsWhatAnySdkShows) {
  constexpr int w = 320, h = 180;
  // A software renderer on a surface needs no window, and its pixels can be read straight from
  // memory.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  // Draws an engine with no scene loaded and returns the middle pixel of the top row. Row 0 starts
  // at the surface's first pixel, so the pitch does not matter. The Renderer is local, so it is
  // gone before the SDL renderer is destroyed.
  auto topRow = [&] {
    Engine engine;
    Renderer renderer(sdl);
    renderer.draw(engine, w, h);
    // SDL may queue drawing commands; presenting carries them out, and without it the pixel read
    // next could be an old one.
    SDL_RenderPresent(sdl);
    const Uint32 p = static_cast<const Uint32*>(surface->pixels)[w / 2];
    return SDL_Color{Uint8(p >> 16), Uint8(p >> 8), Uint8(p), 255};
  };
  // Taken before the SDK is installed, so the two pictures differ only by what view() reports.
  const SDL_Color without = topRow();
  SDL_Color with{};
  {
    StripSdk sdk;
    game::ScopedAdSdk installed(&sdk);
    with = topRow();
  }
  EXPECT_LT(without.r, 100) << "no SDK: the game's dark background";
  EXPECT_GT(with.r, 200) << "the banner's ember edge along its top";
  // The renderer goes first because it draws into the surface.
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace ef

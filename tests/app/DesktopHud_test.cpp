// The desktop HUD on level "1": the on-screen hold buttons are not drawn while
// the player uses keys or a controller, yet the keys still press them; the
// control indicator then shows in the top bar's chip, never alone in the level;
// a touch or a mouse press brings the buttons back.

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "app/DesktopInput.hpp"
#include "app/EngineSetup.hpp"
#include "app/Renderer.hpp"
#include "app/SceneStart.hpp"
#include "gameplay/InputManager.hpp"
#include "gameplay/touchButton.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiSystem.hpp"

namespace ef {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

SDL_Event event(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

SDL_Event keyEvent(Uint32 type, SDL_Keycode sym) {
  SDL_Event e = event(type);
  e.key.keysym.sym = sym;
  return e;
}

class Hud : public ::testing::Test {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(prepareEngine(engine));
    ASSERT_TRUE(startFirstScene(engine, "1"));
    input.setScreen(kWidth, kHeight, 1.0f);
    renderer = std::make_unique<Renderer>(sdl);
    run(20);
  }
  void TearDown() override {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  void run(int frames) {
    for (int f = 0; f < frames; ++f, ++frame) {
      input.beginFrame(frame, 1.0 / 60);
      engine.frame(1.0 / 60);
    }
  }
  // Draws as the window does: the HUD follows the device used last.
  std::vector<Uint32> draw() {
    return drawWith(input.touchControlsShown()                               ? DesktopHud::Controls::Touch
                    : input.lastDevice() == DesktopInput::Device::Controller ? DesktopHud::Controls::Controller
                                                                             : DesktopHud::Controls::Keyboard);
  }
  std::vector<Uint32> drawWith(DesktopHud::Controls controls) {
    renderer->hud().setControls(controls);
    renderer->draw(engine, kWidth, kHeight);
    SDL_RenderPresent(sdl);
    const auto* p = static_cast<const Uint32*>(surface->pixels);
    return {p, p + kWidth * kHeight};
  }
  // Screen pixels of a canvas rectangle (y up) that differ between two pictures.
  static int changed(const std::vector<Uint32>& a, const std::vector<Uint32>& b, const Rect& box) {
    int n = 0;
    for (int y = int(kHeight - (box.y + box.h) * kHeight / 1080); y < int(kHeight - box.y * kHeight / 1080); ++y)
      for (int x = int(box.x * kWidth / 1920); x < int((box.x + box.w) * kWidth / 1920); ++x)
        n += a[y * kWidth + x] != b[y * kWidth + x];
    return n;
  }
  Rect rectOf(const char* name) {
    SceneObject* o = engine.find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->getComponent<UiRect>()->canvasRect() : Rect{};
  }
  const SceneObject* indicator() const {
    const game::InputManager* m = game::InputManager::IM.get();
    return m ? (game::InputManager::fire ? m->ImaRed.get() : m->ImaBlue.get()) : nullptr;
  }

  Engine engine;
  DesktopInput input{engine};
  std::unique_ptr<Renderer> renderer;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  int frame = 0;
};

TEST_F(Hud, KeysHideTheButtonsAndMoveTheIndicatorIntoTheTopBar) {
  input.handle(keyEvent(SDL_KEYDOWN, SDLK_RIGHT));
  run(1);
  const std::vector<Uint32> keys = draw();
  ASSERT_FALSE(renderer->hud().touchControlsShown());
  const auto chip = renderer->drawnChip();
  // The indicator left its place beside the swap button for the chip.
  ASSERT_NE(indicator(), nullptr);
  EXPECT_TRUE(renderer->hud().hides(*indicator()));
  const std::vector<Uint32> touch = drawWith(DesktopHud::Controls::Touch);  // the same moment with the buttons
  for (const char* name : {"BtnLeft", "BtnRight", "BtnJump", "BtnSwap"}) {
    const Rect r = rectOf(name);
    EXPECT_GT(changed(touch, keys, r), int(r.w * r.h * 0.1f * kWidth / 1920 * kHeight / 1080))
        << name << " still drawn";
  }
  // Not drawn, but still pressed by the key, so the character walks as by finger.
  EXPECT_TRUE(engine.find("BtnRight")->getComponent<game::touchButton>()->pressedDown);
  EXPECT_TRUE(engine.find("BtnRight")->activeInScene());
  ASSERT_TRUE(chip);
  EXPECT_FALSE(renderer->drawnChip()) << "no chip beside the buttons";
  EXPECT_EQ(chip->indicator, indicator()->getComponent<Image>());
  EXPECT_EQ(chip->hint, "S: swap");
  EXPECT_GT(changed(touch, keys, chip->icon), 200) << "the chip's indicator is not drawn";
  const Rect beside = indicator()->getComponent<UiRect>()->canvasRect();
  EXPECT_GT(changed(touch, keys, beside), 200) << "the indicator still floats beside the hidden swap button";
}

TEST_F(Hud, AControllerHidesTheButtonsAndAMousePressBringsThemBack) {
  SDL_Event a = event(SDL_CONTROLLERBUTTONDOWN);
  a.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  input.handle(a);
  run(1);
  draw();
  EXPECT_FALSE(renderer->hud().touchControlsShown());
  ASSERT_TRUE(renderer->drawnChip());
  EXPECT_EQ(renderer->drawnChip()->hint, "LB / RB: swap");
  a.type = SDL_CONTROLLERBUTTONUP;
  input.handle(a);
  run(60);  // the jump is over

  SDL_Event press = event(SDL_MOUSEBUTTONDOWN);
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 640;
  press.button.y = 200;
  input.handle(press);
  press.type = SDL_MOUSEBUTTONUP;
  input.handle(press);
  run(1);
  const std::vector<Uint32> back = draw();
  EXPECT_TRUE(renderer->hud().touchControlsShown());
  EXPECT_FALSE(renderer->drawnChip());
  const std::vector<Uint32> hidden = drawWith(DesktopHud::Controls::Keyboard);
  for (const char* name : {"BtnLeft", "BtnRight", "BtnJump", "BtnSwap"}) {
    const Rect r = rectOf(name);
    EXPECT_GT(changed(back, hidden, r), int(r.w * r.h * 0.1f * kWidth / 1920 * kHeight / 1080)) << name << " not drawn";
  }
}

TEST_F(Hud, TheChipStaysUnderThePausePopup) {
  input.handle(keyEvent(SDL_KEYDOWN, SDLK_RIGHT));
  input.handle(keyEvent(SDL_KEYUP, SDLK_RIGHT));
  run(1);
  const std::vector<Uint32> playing = draw();
  const auto chip = renderer->drawnChip();
  ASSERT_TRUE(chip);
  game::InputManager::IM->btnPause();
  run(1);
  const std::vector<Uint32> paused = draw();
  // The popup's dark cover lies over the chip.
  EXPECT_GT(changed(playing, paused, chip->icon), 200);
  game::InputManager::IM->btnResume();
}

}  // namespace
}  // namespace ef

// Every text of every scene file fits where it is drawn: measured with the
// font the front end draws with (DejaVu Sans through SDL_ttf, at the pixel
// size the renderer picks for the window), each line fits the text's own
// rectangle, and a button's label stays inside the button, clear of its rim.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/EngineSetup.hpp"
#include "app/SceneStart.hpp"
#include "app/TextureCache.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Paths.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiSystem.hpp"

namespace ef {
namespace {

namespace fs = std::filesystem;

// How far a label keeps from its button's edges, canvas pixels: the rim of the
// button's picture and a little air.
constexpr float kButtonRim = 14;

// The fonts the renderer uses, on a software renderer of its own.
class Fonts {
 public:
  Fonts() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (renderer_) cache_ = std::make_unique<TextureCache>(renderer_);
  }
  ~Fonts() {
    cache_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  TTF_Font* font(int pixelSize) { return cache_ ? cache_->font(pixelSize) : nullptr; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextureCache> cache_;
};

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(text.substr(start, nl - start));
  lines.push_back(text.substr(start));
  return lines;
}

// The size a text takes on the screen, in canvas pixels, as the renderer draws
// it at `canvasScale` screen pixels per canvas pixel: each line at the rounded
// pixel size, with its shadow 2 screen pixels down and right, lines 1.15 sizes apart.
Vec2 drawnSize(Fonts& fonts, const Text& text, float canvasScale) {
  const int pixelSize = std::max(1, int(std::lround(text.fontSize * canvasScale)));
  TTF_Font* font = fonts.font(pixelSize);
  if (!font) return {};
  const std::vector<std::string> lines = linesOf(text.text);
  float width = 0;
  for (const std::string& line : lines) {
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) width = std::max(width, float(w + 2));
  }
  const float height = pixelSize * 1.15f * float(lines.size() - 1) + float(TTF_FontHeight(font) + 2);
  return {width / canvasScale, height / canvasScale};
}

// The button a label belongs to: the nearest enclosing object with a Button.
const SceneObject* buttonOf(const SceneObject& o) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (t->object().getComponent<Button>()) return &t->object();
  return nullptr;
}

std::vector<std::string> sceneFiles() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(EMBERFROST_SOURCE_DIR) / "data" / "scenes"))
    if (entry.path().extension() == ".tmj") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SceneTexts, EveryLabelOfEverySceneFitsItsRectangleAndItsButton) {
  Fonts fonts;
  ASSERT_NE(fonts.font(36), nullptr) << "DejaVu Sans is needed to measure the texts (fonts-dejavu-core)";
  const std::vector<std::string> scenes = sceneFiles();
  ASSERT_GT(scenes.size(), 3u);
  int measured = 0;
  // The canvas at its own size, scaled down for the 1280 x 720 window of the
  // screenshots, and at half size, where hinting rounds small letters wider.
  for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{1280, 720}, Vec2{960, 540}}) {
    for (const std::string& scene : scenes) {
      Engine engine;
      engine.input().setScreenSize(screen);
      ASSERT_TRUE(prepareEngine(engine));
      ASSERT_TRUE(startFirstScene(engine, scene)) << scene;
      const float scale = engine.system<UiSystem>()->canvasScale();
      for (const auto& o : engine.objects()) {
        const Text* text = o->getComponent<Text>();
        const UiRect* rect = o->getComponent<UiRect>();
        if (!text || !rect || text->text.empty()) continue;
        ++measured;
        const Vec2 size = drawnSize(fonts, *text, scale);
        const Rect own = rect->canvasRect();
        const std::string what = scene + ": " + o->name() + " \"" + text->text + "\" at " +
                                 std::to_string(int(text->fontSize)) + " px, window " + std::to_string(int(screen.x)) +
                                 " wide";
        EXPECT_LE(size.x, own.w) << what << " is " << size.x << " wide in " << own.w;
        EXPECT_LE(size.y, own.h) << what << " is " << size.y << " high in " << own.h;
        if (const SceneObject* button = buttonOf(*o)) {
          const Rect b = button->getComponent<UiRect>()->canvasRect();
          // The text is drawn centred (or aligned) in its own rectangle: where it
          // lies must stay inside the button less its rim.
          float left = own.x;
          if (text->alignment == TextAlign::Center) left = own.x + (own.w - size.x) / 2;
          if (text->alignment == TextAlign::Right) left = own.x + own.w - size.x;
          const float bottom = own.y + (own.h - size.y) / 2;
          EXPECT_GE(left, b.x + kButtonRim) << what << " reaches the left rim of " << button->name();
          EXPECT_LE(left + size.x, b.x + b.w - kButtonRim) << what << " reaches the right rim of " << button->name();
          EXPECT_GE(bottom, b.y) << what << " sticks out below " << button->name();
          EXPECT_LE(bottom + size.y, b.y + b.h) << what << " sticks out above " << button->name();
        }
      }
    }
  }
  EXPECT_GT(measured, 100) << "the scenes' texts were not found";
}

// The measurement itself: a label known to be too long for its box is caught.
TEST(SceneTexts, AnOverlongLabelIsMeasuredWiderThanItsBox) {
  Fonts fonts;
  ASSERT_NE(fonts.font(38), nullptr);
  Engine engine;
  SceneObject& o = engine.createObject("Label");
  Text& text = o.addComponent<Text>();
  text.text = "Watch video";
  text.fontSize = 38;
  const Vec2 size = drawnSize(fonts, text, 1.0f);
  EXPECT_GT(size.x, 200.0f) << "eleven letters at 38 px";
  EXPECT_LT(size.x, 260.0f);
  EXPECT_GT(size.y, 38.0f);
  text.text = "Watch\nvideo";
  const Vec2 two = drawnSize(fonts, text, 1.0f);
  EXPECT_LT(two.x, size.x);
  EXPECT_GT(two.y, size.y + 38.0f) << "a second line adds its height";
}

}  // namespace
}  // namespace ef

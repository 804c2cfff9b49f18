// Level "1" drawn into windows of every common shape: the whole rectangle that
// the level's camera is meant to show is on screen, both doors and both
// characters are drawn where the camera's conversion puts them, and the
// letterboxed on-screen buttons are drawn where the pointer presses them.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>

#include "app/EngineSetup.hpp"
#include "app/Renderer.hpp"
#include "app/SceneStart.hpp"
#include "gameplay/InputManager.hpp"
#include "gameplay/touchButton.hpp"
#include "platform/core/Camera.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiSystem.hpp"

namespace ef {
namespace {

struct Shape {
  const char* name;
  int width, height;
};

constexpr Shape kShapes[] = {{"4:3", 1024, 768}, {"16:10", 1152, 720}, {"16:9", 1280, 720}, {"21:9", 1680, 720}};

class Window {
 public:
  explicit Window(Shape s) : shape_(s) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    EXPECT_TRUE(prepareEngine(engine));
    EXPECT_TRUE(startFirstScene(engine, "1"));
    engine.input().setScreenSize({float(s.width), float(s.height)});
    picture = std::make_unique<Renderer>(renderer_);
    for (int f = 0; f < 30; ++f) engine.frame(1.0 / 60);
  }
  ~Window() {
    picture.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  void draw() {
    picture->draw(engine, shape_.width, shape_.height);
    SDL_RenderPresent(renderer_);
  }
  Uint32 pixel(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
  }
  bool inside(Vec2 p) const { return p.x >= 0 && p.y >= 0 && p.x < shape_.width && p.y < shape_.height; }
  // Pixels within `radius` of `at` that differ between the picture with the
  // object and without it.
  int pixelsOf(SceneObject& object, Vec2 at, int radius) {
    draw();
    std::vector<Uint32> with;
    for (int y = -radius; y <= radius; ++y)
      for (int x = -radius; x <= radius; ++x) with.push_back(pixelAt(at, x, y));
    object.setActive(false);
    draw();
    object.setActive(true);
    int changed = 0, i = 0;
    for (int y = -radius; y <= radius; ++y)
      for (int x = -radius; x <= radius; ++x) changed += pixelAt(at, x, y) != with[i++];
    return changed;
  }

  // Mean brightness of the rows from y0 to y1, after drawing.
  float brightness(int y0, int y1) {
    draw();
    double sum = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < shape_.width; ++x) {
        const Uint32 p = pixel(x, y);
        sum += ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255);
      }
    return float(sum / (3.0 * shape_.width * (y1 - y0)));
  }

  Engine engine;
  std::unique_ptr<Renderer> picture;

 private:
  Uint32 pixelAt(Vec2 at, int dx, int dy) const {
    const int x = std::clamp(int(at.x) + dx, 0, shape_.width - 1), y = std::clamp(int(at.y) + dy, 0, shape_.height - 1);
    return pixel(x, y);
  }
  Shape shape_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST(WindowShape, TheCamerasWholeRectangleIsOnScreen) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    Window w(s);
    const Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    const Vec3 eye = cam->transform().position();
    const float hw = cam->orthographicSize * Camera::designAspect, hh = cam->orthographicSize;
    for (float sx : {-1.0f, 1.0f})
      for (float sy : {-1.0f, 1.0f}) {
        const Vec2 p = cam->worldToScreen({eye.x + sx * hw * 0.999f, eye.y + sy * hh * 0.999f, 0});
        EXPECT_TRUE(w.inside(p)) << "corner (" << sx << ", " << sy << ") at " << p.x << ", " << p.y;
      }
    // The view is no larger than it needs to be: one of its sides is the rectangle's.
    const Vec2 size{float(s.width), float(s.height)};
    EXPECT_TRUE(std::fabs(cam->halfWidth(size) - hw) < 1e-3f || std::fabs(cam->halfHeight(size) - hh) < 1e-3f);
    // A screen point and back is the same point.
    const Vec3 world = cam->screenToWorld({s.width * 0.2f, s.height * 0.7f}, 10);
    const Vec2 back = cam->worldToScreen(world);
    EXPECT_NEAR(back.x, s.width * 0.2f, 0.01f);
    EXPECT_NEAR(back.y, s.height * 0.7f, 0.01f);
  }
}

TEST(WindowShape, DoorsAndCharactersAreDrawnWhereTheCameraSeesThem) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    Window w(s);
    const Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    for (const char* name : {"DoorFire", "DoorIce"}) {
      SceneObject* o = w.engine.find(name);
      ASSERT_NE(o, nullptr) << name;
      const Vec2 at = cam->worldToScreen(o->transform().position());
      EXPECT_TRUE(w.inside(at)) << name << " at " << at.x << ", " << at.y;
      EXPECT_GT(w.pixelsOf(*o, at, 3), 10) << name << " is not drawn at " << at.x << ", " << at.y;
    }
    for (const char* tag : {"Player", "PlayerIce"}) {
      SceneObject* o = w.engine.findWithTag(tag);
      ASSERT_NE(o, nullptr) << tag;
      const Vec2 at = cam->worldToScreen(o->transform().position());
      EXPECT_TRUE(w.inside(at)) << tag << " at " << at.x << ", " << at.y;
      EXPECT_GT(w.pixelsOf(*o, at, 3), 10) << tag << " is not drawn at " << at.x << ", " << at.y;
    }
  }
}

TEST(WindowShape, TheOnScreenButtonsAreDrawnWhereThePointerPressesThem) {
  for (const Shape& s : {kShapes[0], kShapes[3]}) {
    SCOPED_TRACE(s.name);
    Window w(s);
    UiSystem* ui = w.engine.system<UiSystem>();
    ASSERT_NE(ui, nullptr);
    int id = 1;
    for (const char* name : {"BtnLeft", "BtnRight", "BtnJump", "BtnSwap"}) {
      SCOPED_TRACE(name);
      SceneObject* o = w.engine.find(name);
      ASSERT_NE(o, nullptr);
      const Vec2 at = ui->canvasToScreen(o->getComponent<UiRect>()->canvasCenter());
      ASSERT_TRUE(w.inside(at));
      EXPECT_GT(w.pixelsOf(*o, at, 4), 10) << "not drawn at " << at.x << ", " << at.y;
      // A pointer at that spot presses it, and lifting it lets go.
      const game::touchButton* button = o->getComponent<game::touchButton>();
      ASSERT_NE(button, nullptr);
      w.engine.input().pointerDown(++id, at);
      w.engine.frame(1.0 / 60);
      EXPECT_TRUE(button->pressedDown);
      w.engine.input().pointerUp(id, at);
      w.engine.frame(1.0 / 60);
      EXPECT_FALSE(button->pressedDown);
    }
  }
}

TEST(WindowShape, APopupsShadeCoversTheLetterboxBarsToo) {
  // In 4:3 the canvas leaves bars above and below; the world shows in them.
  Window w(kShapes[0]);
  const int bar = int((768 - 1024 * 9 / 16) / 2);
  const float top = w.brightness(0, bar - 2), bottom = w.brightness(768 - bar + 2, 768);
  ASSERT_TRUE(game::InputManager::IM);
  game::InputManager::IM->btnPause();
  w.engine.frame(1.0 / 60);
  EXPECT_LT(w.brightness(0, bar - 2), top * 0.8f) << "the top bar is not shaded";
  EXPECT_LT(w.brightness(768 - bar + 2, 768), bottom * 0.8f) << "the bottom bar is not shaded";
  game::InputManager::IM->btnResume();
}

}  // namespace
}  // namespace ef

// Drawn motion between physics steps: a walking character advances by a steady
// amount every drawn frame at any display rate, a placed body does not streak,
// and smoothing never changes the simulation.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "app/DesktopInput.hpp"
#include "app/EngineSetup.hpp"
#include "app/MotionSmoothing.hpp"
#include "app/Renderer.hpp"
#include "app/SceneStart.hpp"
#include "gameplay/InputManager.hpp"
#include "platform/core/Engine.hpp"
#include "platform/physics/Body.hpp"

namespace ef {
namespace {

struct SoftwareTarget {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~SoftwareTarget() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

SDL_Event key(Uint32 type, SDL_Keycode sym) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  return e;
}

struct Walk {
  std::vector<float> drawn, simulated;  // x of the character after every frame
};

// The drawn and the simulated x of the character in control of level "1",
// every frame of `seconds` of holding Right at `hz` frames per second.
Walk drawnWalk(double hz, double seconds) {
  Engine engine;
  EXPECT_TRUE(prepareEngine(engine));
  EXPECT_TRUE(startFirstScene(engine, "1"));
  SoftwareTarget target;
  Renderer renderer(target.renderer);
  MotionSmoothing smoothing(engine);
  renderer.setSmoothing(&smoothing);
  DesktopInput input(engine);
  SceneObject* walker = engine.findWithTag(game::InputManager::fire ? "Player" : "PlayerIce");
  EXPECT_NE(walker, nullptr);
  Walk walk;
  const int settle = int(0.5 * hz), frames = settle + int(seconds * hz);
  for (int f = 0; f < frames && walker; ++f) {
    input.beginFrame(f, 1 / hz);
    if (f == settle) input.handle(key(SDL_KEYDOWN, SDLK_RIGHT));
    engine.frame(1 / hz);
    if (f > settle) {
      walk.drawn.push_back(renderer.drawnPosition(*walker).x);
      walk.simulated.push_back(walker->transform().position().x);
    }
  }
  return walk;
}

TEST(MotionSmoothing, AWalkingCharacterAdvancesSteadilyEveryDrawnFrame) {
  for (double hz : {60.0, 144.0}) {
    SCOPED_TRACE(hz);
    const Walk walk = drawnWalk(hz, 0.9);
    const std::vector<float>& xs = walk.drawn;
    // Past the first steps of the walk (the controls act a frame late, the
    // first step may start mid-way), on the flat floor.
    const std::size_t from = std::size_t(0.15 * hz), to = std::size_t(0.55 * hz);
    ASSERT_GT(xs.size(), to);
    float smallest = 1e9f, largest = 0;
    for (std::size_t i = from; i < to; ++i) {
      const float step = xs[i + 1] - xs[i];
      smallest = std::min(smallest, step);
      largest = std::max(largest, step);
    }
    ASSERT_GT(smallest, 0) << "the drawn character stood still in a frame";
    EXPECT_LE(largest / smallest, 1.2f) << "smallest " << smallest << ", largest " << largest;
    // The picture keeps up with the simulation, which moves in whole steps:
    // as far in the same time, and behind it by less than one step's walk.
    const float perStep = (xs[to] - xs[from]) / float(to - from) * float(hz) * Time::fixedStep;
    EXPECT_NEAR(xs[to] - xs[from], walk.simulated[to] - walk.simulated[from], perStep * 1.05f);
    for (std::size_t i = from; i <= to; ++i) {
      EXPECT_LE(xs[i], walk.simulated[i] + 1e-4f);
      EXPECT_GE(xs[i], walk.simulated[i] - perStep * 1.05f);
    }
  }
}

// A scene with one free box: dropped, then placed far away.
void boxScene(Engine& e) {
  e.scenes().addScene("box", [](Engine& eng) {
    SceneObject& box = eng.createObject("box");
    box.addComponent<Body>().setCanSleep(false);
    eng.createObject("child", &box).transform().setLocalPosition({0, 1, 0});
    return true;
  });
}

TEST(MotionSmoothing, FallingIsDrawnBetweenStepsAndAPlacedBodyDoesNotStreak) {
  Engine engine;
  boxScene(engine);
  ASSERT_TRUE(engine.start("box"));
  MotionSmoothing smoothing(engine);
  SceneObject& box = *engine.find("box");
  SceneObject& child = *engine.find("child");
  for (int f = 0; f < 30; ++f) engine.frame(1.0 / 60);
  // Falling: drawn a little above where physics has it, by at most one step's
  // fall, and the child keeps its place under the body.
  const float alpha = smoothing.alpha();
  ASSERT_GT(alpha, 0);
  ASSERT_LT(alpha, 1);
  const Vec2 drawn = smoothing.drawnPosition(box);
  const float speed = -box.getComponent<Body>()->velocity().y;
  EXPECT_GT(drawn.y, box.transform().position().y);
  EXPECT_LE(drawn.y - box.transform().position().y, speed * Time::fixedStep * (1 - alpha) * 1.05f + 1e-4f);
  EXPECT_FLOAT_EQ(smoothing.drawnPosition(child).y - drawn.y, 1.0f);

  box.getComponent<Body>()->place({40, 0, 0});
  for (int f = 0; f < 2; ++f) {
    engine.frame(1.0 / 60);
    EXPECT_NEAR(smoothing.drawnPosition(box).x, 40, 1e-4) << "frame " << f << " after the placement";
  }
}

TEST(MotionSmoothing, ChangesNothingInTheRun) {
  // The same walk through level "1" with and without smoothing ends in the same transforms.
  auto walk = [](bool smooth) {
    Engine engine;
    EXPECT_TRUE(prepareEngine(engine));
    EXPECT_TRUE(startFirstScene(engine, "1"));
    std::unique_ptr<MotionSmoothing> smoothing;
    if (smooth) smoothing = std::make_unique<MotionSmoothing>(engine);
    for (int f = 0; f < 240; ++f) {
      if (f == 10) engine.input().pressKey(Key::Right);
      if (f == 60) engine.input().pressKey(Key::Up);
      if (f == 62) engine.input().releaseKey(Key::Up);
      engine.frame(f % 3 ? 1.0 / 144 : 1.0 / 50);
    }
    return engine.transformHash();
  };
  EXPECT_EQ(walk(false), walk(true));
}

}  // namespace
}  // namespace ef

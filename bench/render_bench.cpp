// Drawing cost of the desktop front end, with SDL's software renderer at
// 1280 x 720: one frame of every level "1" to "20" (in the middle of its
// winning replay when it has one, else just after the start), with the camera
// moving up or down a little at every frame as it does when it follows a
// character, and the time from nothing to the first drawn frame (engine,
// scene load, art, first draw). And a field of boxes that all turn at every
// frame: 200 of them fill the view (20 x 10, a unit wide and a unit apart, with
// the camera 6 units high), 800 and 3,200 carry the field on beyond it at the
// same spacing; only what is in the view costs much. And a frame of level "1"
// at 1920 x 1080 as it plays and under each full-screen advertisement.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "ads/SimulatedAdSdk.hpp"
#include "app/EngineSetup.hpp"
#include "app/GameSession.hpp"
#include "app/InputScript.hpp"
#include "app/Renderer.hpp"
#include "app/SceneStart.hpp"
#include "platform/core/Camera.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Paths.hpp"
#include "platform/core/Sprite.hpp"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kLevels = 50;

struct Target {
  explicit Target(int width = kWidth, int height = kHeight)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {}
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  ~Target() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

// Plays the first half of the level's replay (or 30 idle frames without one).
bool playToMiddle(ef::Engine& engine, const std::string& level) {
  const std::filesystem::path file = ef::assetDir() / "replays" / (level + ".json");
  std::string error;
  const std::optional<ef::InputScript> script =
      std::filesystem::exists(file) ? ef::readInputScript(file, error) : std::nullopt;
  engine.input().setScreenSize(script ? script->screen : ef::Vec2{float(kWidth), float(kHeight)});
  if (!ef::startFirstScene(engine, level)) return false;
  const int frames = script && script->frames > 0 ? script->frames / 2 : 30;
  for (int f = 0; f < frames; ++f) {
    if (script && !ef::applyScriptFrame(*script, f, engine, error)) return false;
    engine.frame(script && f < int(script->steps.size()) ? script->steps[f] : 1.0 / 60);
  }
  engine.input().setScreenSize({float(kWidth), float(kHeight)});
  return true;
}

void DrawLevelFrame(benchmark::State& state) {
  const std::string level = std::to_string(state.range(0));
  Target target;
  ef::GameSession::resetClassWide();
  ef::Engine engine;
  if (!ef::prepareEngine(engine) || !playToMiddle(engine, level)) {
    state.SkipWithError(("level " + level + " does not load or its replay does not run").c_str());
    return;
  }
  ef::Renderer renderer(target.renderer);
  renderer.draw(engine, kWidth, kHeight);  // rasterises and paints every picture once
  ef::Camera* camera = ef::Camera::main();
  const ef::Vec3 eye = camera ? camera->transform().position() : ef::Vec3{};
  int frame = 0;
  for (auto _ : state) {
    // A tenth of a unit up and down: the wall behind moves by a few pixels.
    if (camera) camera->transform().setPosition(eye + ef::Vec3{0, 0.1f * float(++frame % 2), 0});
    renderer.draw(engine, kWidth, kHeight);
    SDL_RenderPresent(target.renderer);
  }
}
BENCHMARK(DrawLevelFrame)->DenseRange(1, kLevels)->Unit(benchmark::kMillisecond);

void StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Target target;
    ef::Engine engine;
    engine.input().setScreenSize({float(kWidth), float(kHeight)});
    ef::prepareEngine(engine);
    ef::startFirstScene(engine, "1");
    engine.frame(1.0 / 60);
    ef::Renderer renderer(target.renderer);
    renderer.draw(engine, kWidth, kHeight);
    SDL_RenderPresent(target.renderer);
  }
}
void DrawTurningBoxes(benchmark::State& state) {
  const int count = int(state.range(0));
  Target target;
  ef::Engine engine;
  engine.input().setScreenSize({float(kWidth), float(kHeight)});
  ef::prepareEngine(engine);
  ef::SceneObject& eye = engine.createObject("camera");
  eye.setTag("MainCamera");
  eye.addComponent<ef::Camera>().orthographicSize = 6;
  // Rows of 20 across the view, more rows above and below it when there are more boxes.
  std::vector<ef::SceneObject*> boxes;
  constexpr float kGap = 1;
  const int rows = count / 20;
  for (int i = 0; i < count; ++i) {
    const int col = i % 20, row = i / 20;
    ef::SceneObject& b = engine.createObject("box");
    b.transform().setPosition({(float(col) - 9.5f) * kGap, (float(row) - float(rows - 1) / 2) * kGap, 0});
    b.transform().setRotation(float(i * 37 % 360));
    auto& sprite = b.addComponent<ef::Sprite>();
    sprite.sprite = "box";
    sprite.size = {1, 1};
    boxes.push_back(&b);
  }
  engine.frame(1.0 / 60);
  ef::Renderer renderer(target.renderer);
  renderer.draw(engine, kWidth, kHeight);
  for (auto _ : state) {
    // Each box turns by its own speed, from half a degree to 3 degrees a frame.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      ef::Transform& t = boxes[i]->transform();
      t.setRotation(t.rotation() + 0.5f + float(i % 6) * 0.5f);
    }
    renderer.draw(engine, kWidth, kHeight);
    SDL_RenderPresent(target.renderer);
  }
}
BENCHMARK(DrawTurningBoxes)->Arg(200)->Arg(800)->Arg(3200)->Unit(benchmark::kMillisecond);

BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// A frame of level "1" at 1920 x 1080 (the software renderer, as the window
// without a GPU has it): as it plays (0), under the interstitial (1) and
// under the rewarded video (2), which both cover the whole screen.
void DrawLevelAt1080p(benchmark::State& state) {
  constexpr int kW = 1920, kH = 1080;
  const int covered = int(state.range(0));
  Target target(kW, kH);
  ef::GameSession::resetClassWide();
  ef::Engine engine;
  game::AdSettings settings = *game::AdSettings::forMode("fill");
  settings.interstitialCountdown = 0;
  game::SimulatedAdSdk sdk(settings, [&engine] { return engine.time().realTime(); });
  game::ScopedAdSdk installed(&sdk);
  engine.input().setScreenSize({float(kW), float(kH)});
  if (!ef::prepareEngine(engine) || !ef::startFirstScene(engine, "1")) {
    state.SkipWithError("level 1 does not load");
    return;
  }
  // The level start asks for the interstitial; it comes a second later.
  for (int f = 0; f < 120; ++f) engine.frame(1.0 / 60);
  if (covered != 1) sdk.key(ef::Key::Escape, true), sdk.key(ef::Key::Escape, false);
  if (covered == 2) sdk.showRewarded();
  const auto kind = sdk.fullScreen().kind;
  using Screen = game::SimulatedAdSdk::Screen;
  if (kind != (covered == 0 ? Screen::None : covered == 1 ? Screen::Interstitial : Screen::Rewarded)) {
    state.SkipWithError("the advertisement asked for is not on screen");
    return;
  }
  ef::Renderer renderer(target.renderer);
  renderer.draw(engine, kW, kH);
  for (auto _ : state) {
    engine.frame(1.0 / 60);
    renderer.draw(engine, kW, kH);
    SDL_RenderPresent(target.renderer);
  }
}
BENCHMARK(DrawLevelAt1080p)->ArgName("ad")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

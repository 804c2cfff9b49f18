// Drawing cost of the desktop front end, with SDL's software renderer at
// 1280 x 720: one frame of every level "1" to "20" (in the middle of its
// winning replay when it has one, else just after the start), with the camera
// moving up or down a little at every frame as it does when it follows a
// character, and the time from nothing to the first drawn frame (engine,
// scene load, art, first draw). And a field of boxes that all turn at every
// frame: 200 of them fill the view (20 x 10, a unit wide and a unit apart, with
// the camera 6 units high), 800 and 3,200 carry the field on beyond it at the
// same spacing; only what is in the view costs much.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "app/EngineSetup.hpp"
#include "app/InputScript.hpp"
#include "app/Renderer.hpp"
#include "app/SceneStart.hpp"
#include "platform/core/Camera.hpp"
#include "app/ClassWide.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Paths.hpp"
#include "platform/core/Sprite.hpp"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kLevels = 50;

struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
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
  game::resetClassWide();
  ef::Engine engine;
  if (!ef::prepareEngine(engine) || !playToMiddle(engine, level)) {
    state.SkipWithError(("level " + level + " does not load or its replay does not run").c_str());
    return;
  }
  ef::Renderer renderer(target.renderer);
  renderer.draw(engine, kWidth, kHeight);   // rasterises and paints every picture once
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

}  // namespace

BENCHMARK_MAIN();

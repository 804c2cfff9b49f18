// Drawing cost of the desktop front end, with SDL's software renderer at
// 1280 x 720: one frame of level "1", and the time from nothing to the first
// drawn frame (engine, scene load, art painted, first draw).

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include "app/EngineSetup.hpp"
#include "app/Renderer.hpp"
#include "app/SceneStart.hpp"
#include "platform/Engine.hpp"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~Target() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

void DrawLevel1Frame(benchmark::State& state) {
  Target target;
  ef::Engine engine;
  engine.input().setScreenSize({float(kWidth), float(kHeight)});
  if (!ef::prepareEngine(engine) || !ef::startFirstScene(engine, "1")) {
    state.SkipWithError("level 1 does not load");
    return;
  }
  ef::Renderer renderer(target.renderer);
  for (int i = 0; i < 30; ++i) engine.frame(1.0 / 60);
  renderer.draw(engine, kWidth, kHeight);   // paints every sprite once
  for (auto _ : state) {
    renderer.draw(engine, kWidth, kHeight);
    SDL_RenderPresent(target.renderer);
  }
}
BENCHMARK(DrawLevel1Frame)->Unit(benchmark::kMillisecond);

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
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();

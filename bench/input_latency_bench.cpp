// Input-to-screen delay of the desktop front end: frames from the frame in
// which a key event is read (the Right arrow, fed through DesktopInput) to the
// first drawn frame in which the walking character's drawn position moves,
// over every phase of the display's frames against the 50 physics steps a
// second. Counters: the largest and the mean delay, at 60 and 144 Hz, with the
// window's motion smoothing (second argument 1) and without it (0, the
// character drawn where physics left it). The frame that reads the event
// counts as 0, the one after it as 1.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "app/DesktopInput.hpp"
#include "app/EngineSetup.hpp"
#include "app/MotionSmoothing.hpp"
#include "app/Renderer.hpp"
#include "app/SceneStart.hpp"
#include "gameplay/InputManager.hpp"
#include "platform/core/Engine.hpp"

namespace {

struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~Target() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

// Frames from reading the key event to the first drawn move, the event coming
// after `phase` frames of standing; -1 when nothing moved within a second.
int delayAt(double hz, int phase, bool smooth) {
  ef::Engine engine;
  if (!ef::prepareEngine(engine) || !ef::startFirstScene(engine, "1")) return -1;
  Target target;
  ef::Renderer renderer(target.renderer);
  ef::MotionSmoothing smoothing(engine);
  if (smooth) renderer.setSmoothing(&smoothing);
  ef::DesktopInput input(engine);
  const ef::SceneObject* walker = engine.findWithTag(game::InputManager::fire ? "Player" : "PlayerIce");
  if (!walker) return -1;
  const int settle = int(hz / 2) + phase;
  float shown = 0;
  for (int f = 0; f < settle + int(hz); ++f) {
    input.beginFrame(f, 1 / hz);
    if (f == settle) {
      SDL_Event e{};
      e.type = SDL_KEYDOWN;
      e.key.keysym.sym = SDLK_RIGHT;
      input.handle(e);
    }
    engine.frame(1 / hz);
    const float x = renderer.drawnPosition(*walker).x;
    if (f >= settle && x != shown) return f - settle;
    shown = x;
  }
  return -1;
}

void InputToScreen(benchmark::State& state) {
  const double hz = double(state.range(0));
  // The pattern of steps per frame repeats after this many frames.
  const int period = int(hz) / std::gcd(int(hz), 50);
  std::vector<int> delays;
  for (auto _ : state) {
    delays.clear();
    for (int phase = 0; phase < period; ++phase) delays.push_back(delayAt(hz, phase, state.range(1) != 0));
  }
  if (std::find(delays.begin(), delays.end(), -1) != delays.end()) {
    state.SkipWithError("the character did not move");
    return;
  }
  state.counters["max_frames"] = *std::max_element(delays.begin(), delays.end());
  state.counters["mean_frames"] = std::accumulate(delays.begin(), delays.end(), 0.0) / double(delays.size());
  state.counters["max_ms"] = *std::max_element(delays.begin(), delays.end()) * 1000 / hz;
}
BENCHMARK(InputToScreen)
    ->ArgsProduct({{60, 144}, {1, 0}})
    ->ArgNames({"hz", "smooth"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

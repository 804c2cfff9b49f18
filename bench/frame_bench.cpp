// The cost of the frame loop per component hook call, with 10,000 components
// spread over 1,000 objects, every one overriding its per-frame hooks.

#include <benchmark/benchmark.h>

#include "platform/core/Engine.hpp"

namespace {

std::uint64_t hookCalls = 0;

class Busy : public ef::Component {
 public:
  void update() override { ++hookCalls; }
  void fixedUpdate() override { ++hookCalls; }
  void lateUpdate() override { ++hookCalls; }
  void onGui() override { ++hookCalls; }
};

void FrameWith10000Components(benchmark::State& state) {
  ef::Engine engine;
  for (int i = 0; i < 1000; ++i) {
    ef::SceneObject& o = engine.createObject("o" + std::to_string(i));
    for (int k = 0; k < 10; ++k) o.addComponent<Busy>();
  }
  engine.frame(1.0 / 60);  // starts
  hookCalls = 0;
  for (auto _ : state) engine.frame(1.0 / 60);
  state.counters["hooks_per_frame"] = double(hookCalls) / double(state.iterations());
  state.counters["ns_per_hook"] =
      benchmark::Counter(double(hookCalls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameWith10000Components)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

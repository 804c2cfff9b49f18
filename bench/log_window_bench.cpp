// The cost of the on-screen log window: one frame with the window open after
// 10 to 100,000 lines were logged (it keeps the newest 2,000 lines and 256 KiB),
// and the cost of logging one more line into a full window; beside them, the
// cost of measuring a whole text of as many lines in one pass.

#include <benchmark/benchmark.h>

#include <string>

#include "diagnostics/DebuggerWindow.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/Gui.hpp"

namespace {

game::DebuggerWindow& openWindow(ef::Engine& engine) {
  engine.input().setScreenSize({1280, 720});
  game::DebuggerWindow& w = engine.createObject("log").addComponent<game::DebuggerWindow>();
  w.ShowWindow = true;
  return w;
}

std::string line(std::int64_t i) { return "line " + std::to_string(i) + ": KeyValueStore: saved to progress.sqlite"; }

void FrameWithTheLogWindowOpen(benchmark::State& state) {
  ef::Engine engine;
  game::DebuggerWindow& w = openWindow(engine);
  engine.frame(1.0 / 60);
  for (std::int64_t i = 0; i < state.range(0); ++i) ef::Log::write(line(i));
  engine.frame(1.0 / 60);  // the kept lines are measured once
  for (auto _ : state) engine.frame(1.0 / 60);
  state.counters["lines_logged"] = double(state.range(0));
  state.counters["lines_kept"] = double(w.lineCount());
}
BENCHMARK(FrameWithTheLogWindowOpen)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A frame in which one new line arrives at the full window: the line is
// measured, the oldest goes.
void FrameWithOneNewLine(benchmark::State& state) {
  ef::Engine engine;
  game::DebuggerWindow& w = openWindow(engine);
  for (std::int64_t i = 0; i < state.range(0); ++i) ef::Log::write(line(i));
  engine.frame(1.0 / 60);
  std::int64_t next = state.range(0);
  for (auto _ : state) {
    ef::Log::write(line(next++));
    engine.frame(1.0 / 60);
  }
  state.counters["lines_kept"] = double(w.lineCount());
}
BENCHMARK(FrameWithOneNewLine)->Arg(100000)->Unit(benchmark::kMicrosecond);

// For comparison: measuring a whole text of that many lines in one GUI pass,
// as a window that measured its text every pass and kept every line would.
void MeasureTheWholeText(benchmark::State& state) {
  ef::Engine engine;
  const ef::Gui& gui = *engine.system<ef::Gui>();
  std::string text;
  for (std::int64_t i = 0; i < state.range(0); ++i) text += line(i) + "\n";
  const ef::GuiStyle style;
  for (auto _ : state) {
    const float widest = gui.calcMinMaxWidth(text, style).y;
    benchmark::DoNotOptimize(gui.calcHeight(text, widest, style));
  }
}
BENCHMARK(MeasureTheWholeText)->Arg(10)->Arg(2000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

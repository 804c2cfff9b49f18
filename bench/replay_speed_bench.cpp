// Speed of the headless game: every winning replay data/replays/N.json played
// from the level's start to its last frame, as the headless runner plays it,
// on one core. The counter frames/s is game frames simulated per second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "app/EngineSetup.hpp"
#include "app/GameSession.hpp"
#include "app/InputScript.hpp"
#include "app/SceneStart.hpp"
#include "app/Summary.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Paths.hpp"

namespace {

void PlayReplay(benchmark::State& state, const std::filesystem::path& file) {
  std::string error;
  const std::optional<ef::InputScript> script = ef::readInputScript(file, error);
  if (!script) {
    state.SkipWithError(error.c_str());
    return;
  }
  const int frames = std::max(script->frames, 0);
  std::int64_t played = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Progress is kept in memory only and the game's class-wide values start
    // afresh, so every run starts alike.
    ef::GameSession::resetClassWide();
    ef::Engine engine(ef::EngineConfig{{}, script->seed});
    engine.input().setScreenSize(script->screen);
    if (!ef::prepareEngine(engine) || !ef::startFirstScene(engine, script->scene)) {
      state.SkipWithError("the level does not load");
      return;
    }
    state.ResumeTiming();
    for (int f = 0; f < frames; ++f) {
      if (!ef::applyScriptFrame(*script, f, engine, error)) {
        state.SkipWithError(error.c_str());
        return;
      }
      engine.frame(f < int(script->steps.size()) ? script->steps[f] : 1.0 / 60);
    }
    played += frames;
    // A replay that no longer wins measures another game: say so.
    state.PauseTiming();
    const auto fields = ef::summaryFields(engine, frames);
    const bool won =
        std::any_of(fields.begin(), fields.end(), [](const auto& f) { return f.first == "won" && f.second == "true"; });
    state.ResumeTiming();
    if (!won) {
      state.SkipWithError(("the replay does not win: " + ef::summaryLine(fields)).c_str());
      return;
    }
  }
  state.counters["frames/s"] = benchmark::Counter(double(played), benchmark::Counter::kIsRate);
}

// The winning replays: files whose name is a level number, in level order.
std::vector<std::filesystem::path> replays() {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(ef::assetDir() / "replays", ec)) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".json" && !stem.empty() &&
        std::all_of(stem.begin(), stem.end(), [](unsigned char c) { return std::isdigit(c); }))
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return std::stoi(a.stem().string()) < std::stoi(b.stem().string()); });
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  for (const std::filesystem::path& file : replays())
    benchmark::RegisterBenchmark(("PlayReplay/" + file.stem().string()).c_str(),
                                 [file](benchmark::State& s) { PlayReplay(s, file); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

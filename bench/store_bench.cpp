// What the key-value store costs the frame loop: one write followed by an explicit
// save (one SQLite transaction), a read, and the end of a frame without writes.
#include "platform/store/KeyValueStore.hpp"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// A fresh folder under the system temporary folder, removed at the end of the benchmark.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& name)
      : path_(fs::temp_directory_path() / ("ef-store-bench-" + std::to_string(getpid()) + "-" + name)) {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  ~ScratchDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A store holding `count` keys like the saved progress of a game ("level.N.best").
void fill(ef::KeyValueStore& store, int count) {
  for (int i = 0; i < count; ++i) store.setInt("level." + std::to_string(i) + ".best", i);
  store.save();
}

void BM_WriteAndSave(benchmark::State& state) {
  const ScratchDir dir("write");
  ef::KeyValueStore store(dir.path() / "prefs.db");
  fill(store, static_cast<int>(state.range(0)));
  std::int32_t value = 0;
  for (auto _ : state) {
    store.setInt("level.7.best", ++value);  // a new value each time, so every save writes
    store.save();
  }
  state.counters["transactions"] = static_cast<double>(store.transactionCount());
}
BENCHMARK(BM_WriteAndSave)->Arg(16)->Arg(1024);

void BM_Read(benchmark::State& state) {
  const ScratchDir dir("read");
  ef::KeyValueStore store(dir.path() / "prefs.db");
  const int count = static_cast<int>(state.range(0));
  fill(store, count);
  const std::string key = "level." + std::to_string(count / 2) + ".best";
  for (auto _ : state) benchmark::DoNotOptimize(store.getInt(key));
}
BENCHMARK(BM_Read)->Arg(16)->Arg(1024);

void BM_QuietEndOfFrame(benchmark::State& state) {
  const ScratchDir dir("quiet");
  ef::KeyValueStore store(dir.path() / "prefs.db");
  fill(store, 16);
  for (auto _ : state) store.endOfFrame();
}
BENCHMARK(BM_QuietEndOfFrame);

}  // namespace

BENCHMARK_MAIN();

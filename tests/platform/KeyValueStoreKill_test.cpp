// The saved progress survives the game being killed: the winning replays run
// through the binary on a few stores and are killed with SIGKILL at random
// moments, most of them while the level is being won and its progress saved.
// After every kill the store is opened: it must be backed by its file (nothing
// moved aside as damaged) and hold at least every value that an earlier run's
// summary reported as saved. Progress only grows, so a later run may raise a
// value but never lower it.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/store/KeyValueStore.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Stores that runs use side by side, and the kills on each.
constexpr int kStores = 3;
constexpr int kKillsPerStore = 70;
// The summary fields that hold saved progress, with the value the summary shows
// for a key the store does not hold.
const std::map<std::string, std::int32_t> kProgressKeys = {
    {"LevelPassed", 0}, {"saveScence", 1}, {"saveScenceEasy", 21}};

struct Level {
  std::string name;
  double seconds = 0;         // how long a whole run took
  double summarySeconds = 0;  // when its summary line had been written
};

// A run of the binary on `level`'s winning replay, on the store in `dir`.
class GameRun {
 public:
  GameRun(const std::string& level, const fs::path& dir) : out_(dir / "out.txt") {
    const std::string binary = EMBERFROST_BINARY;
    const std::string replay = std::string(EMBERFROST_SOURCE_DIR) + "/data/replays/" + level + ".json";
    // The replay's own length: the run ends soon after the win and its save.
    std::vector<std::string> args = {binary,    "--headless", "--scene",    level,
                                     "--input", replay,       "--data-dir", dir.string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    spawned_ = posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
  }

  bool spawned() const { return spawned_; }

  // Waits for the end, noting when the first output (the summary) appeared;
  // true if the run ended by itself with status 0.
  bool wait(const Clock::time_point begin, Level& level) {
    int status = 0;
    level.summarySeconds = 0;
    while (waitpid(pid_, &status, WNOHANG) != pid_) {
      std::error_code ec;
      if (level.summarySeconds == 0 && fs::file_size(out_, ec) > 0 && !ec)
        level.summarySeconds = std::chrono::duration<double>(Clock::now() - begin).count();
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    level.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    if (level.summarySeconds == 0) level.summarySeconds = level.seconds;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  // Kills the run after `delay` unless it ended before: then returns true and
  // sets how long it took and whether it ended with status 0.
  bool endedBeforeKill(std::chrono::microseconds delay, double& seconds, bool& ok) {
    const auto begin = Clock::now();
    const auto deadline = begin + delay;
    int status = 0;
    while (Clock::now() < deadline) {
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return true;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return false;
    seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return true;
  }

  // The progress values of the summary line, when it says they were saved.
  std::map<std::string, std::int32_t> savedProgress() const {
    std::ifstream in(out_);
    std::string line, word;
    std::map<std::string, std::int32_t> values;
    while (std::getline(in, line)) {
      if (line.rfind("scene=", 0) != 0 || in.eof()) continue;  // a line cut short by the kill has no end
      std::istringstream words(line);
      while (words >> word) {
        const auto eq = word.find('=');
        if (eq == std::string::npos) continue;
        const std::string name = word.substr(0, eq), value = word.substr(eq + 1);
        if (name == "saved" && value != "true") return {};
        if (kProgressKeys.count(name)) values[name] = std::stoi(value);
      }
    }
    return values;
  }

 private:
  fs::path out_;
  pid_t pid_ = -1;
  bool spawned_ = false;
};

std::vector<Level> winningLevels() {
  std::vector<Level> levels;
  for (const auto& entry : fs::directory_iterator(fs::path(EMBERFROST_SOURCE_DIR) / "data" / "replays")) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".json" && !stem.empty() &&
        std::all_of(stem.begin(), stem.end(), [](unsigned char ch) { return std::isdigit(ch); }))
      levels.push_back({stem, 0});
  }
  std::sort(levels.begin(), levels.end(),
            [](const Level& a, const Level& b) { return std::stoi(a.name) < std::stoi(b.name); });
  return levels;
}

// What is wrong with the store in `dir` after a kill, given what summaries reported saved; empty if nothing.
std::string checkStore(const fs::path& dir, const std::map<std::string, std::int32_t>& saved) {
  // The log is one for the process: the stores are checked one at a time, so
  // each check hears only its own store's lines.
  static std::mutex checking;
  const std::lock_guard<std::mutex> lock(checking);
  std::vector<std::string> errors;
  const int id = ef::Log::subscribe([&errors](const std::string& text, const std::string&, ef::LogType kind) {
    if (kind == ef::LogType::Error) errors.push_back(text);
  });
  std::string problem;
  {
    ef::KeyValueStore store(dir / "progress.sqlite");
    if (!store.isPersistent()) problem = "the store works in memory only";
    for (const auto& [key, value] : saved) {
      const std::int32_t now = store.getInt(key, kProgressKeys.at(key));
      if (now < value)
        problem +=
            " " + key + " reads " + std::to_string(now) + ", a summary reported " + std::to_string(value) + " saved;";
    }
  }
  ef::Log::unsubscribe(id);
  for (const std::string& e : errors) problem += " log: " + e + ";";
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().find(".damaged-") != std::string::npos)
      problem += " moved aside as damaged: " + entry.path().filename().string() + ";";
  return problem;
}

TEST(KeyValueStoreKill, NothingReportedSavedIsLostWhenTheGameIsKilled) {
  std::vector<Level> levels = winningLevels();
  ASSERT_FALSE(levels.empty());
  const fs::path root = fs::temp_directory_path() / ("ef-store-kill-" + std::to_string(getpid()));
  fs::remove_all(root);

  // One whole run of each level (on a store of its own) tells how long a run
  // lasts and when it reports, so that kills land anywhere in it, the win and
  // its save included.
  for (Level& level : levels) {
    const fs::path dir = root / ("timing-" + level.name);
    fs::create_directories(dir);
    const auto begin = Clock::now();
    GameRun run(level.name, dir);
    ASSERT_TRUE(run.spawned()) << EMBERFROST_BINARY;
    ASSERT_TRUE(run.wait(begin, level)) << "level " << level.name << " did not win";
  }

  std::atomic<int> killed{0}, completed{0};
  std::vector<std::string> failures(kStores);
  std::vector<std::thread> stores;
  for (int s = 0; s < kStores; ++s) {
    stores.emplace_back([&, s] {
      std::mt19937 random(20261223u + static_cast<unsigned>(s));
      const fs::path dir = root / ("store-" + std::to_string(s));
      fs::create_directories(dir);
      std::map<std::string, std::int32_t> saved;
      // The machine's load changes while the test runs: a run that ends before
      // its kill tells how long that level's runs take now.
      std::vector<Level> timed = levels;
      int kills = 0;
      for (int i = 0; kills < kKillsPerStore && i < 10 * kKillsPerStore; ++i) {
        Level& level = timed[random() % timed.size()];
        // A third of the kills anywhere in the run and a little beyond (so some
        // runs end and report), a third near its end, where the level is won and
        // saved, and a third after the summary has been written, while the game
        // shuts down: what it reported saved must be in the file by then.
        const double from[] = {0.0, 0.7 * level.seconds, 0.9 * level.summarySeconds};
        std::uniform_real_distribution<double> moment(from[random() % 3], level.seconds * 1.1);
        GameRun run(level.name, dir);
        if (!run.spawned()) {
          failures[s] = "cannot start " EMBERFROST_BINARY;
          return;
        }
        double took = 0;
        bool ok = false;
        if (run.endedBeforeKill(std::chrono::microseconds(static_cast<long>(moment(random) * 1e6)), took, ok)) {
          if (!ok) {
            failures[s] = "level " + level.name + " did not win on store " + std::to_string(s);
            return;
          }
          ++completed;
          if (took > 0) {
            level.summarySeconds *= took / level.seconds;
            level.seconds = took;
          }
        } else {
          ++kills;
        }
        // A killed run may have written its summary before the kill: it counts as well.
        for (const auto& [key, value] : run.savedProgress()) saved[key] = std::max(saved[key], value);
        const std::string problem = checkStore(dir, saved);
        if (!problem.empty()) {
          failures[s] = "store " + std::to_string(s) + ", after run " + std::to_string(i) + " (level " + level.name +
                        "):" + problem;
          return;
        }
      }
      killed += kills;
    });
  }
  for (std::thread& t : stores) t.join();
  for (const std::string& f : failures) EXPECT_EQ(f, "");
  EXPECT_EQ(killed.load(), kStores * kKillsPerStore) << completed.load() << " runs ended before their kill";
  fs::remove_all(root);
}

}  // namespace

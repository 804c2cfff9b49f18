#pragma once
// Runs a program of this build as a test would from a shell: the game's binary
// without a display or sound (runGame), the replay finder (runFinder), or any
// shell command line (runCommand), and gives back its exit status and what it
// printed. The arguments are a shell's words: quote paths that may hold
// spaces (quoted).

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "support/TempDir.hpp"

namespace ef::testutil {

/// What a run printed, and how it ended: its exit status, 128 + the signal
/// when a signal ended it, -1 when it could not be started.
struct Outcome {
  int status = -1;
  std::string out;  ///< stdout; with Output::Merged stdout and stderr as they came
  std::string err;  ///< stderr, with Output::Separate
};

enum class Output {
  Merged,    ///< stderr into `out` with stdout
  Separate,  ///< stdout into `out`, stderr into `err`
  Stdout,    ///< stdout into `out`; stderr goes to the test's own stderr
  Stderr,    ///< stderr into `out`; stdout is dropped
};

inline std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

/// A command that runs while the test does something else: start it, then finish it.
class Started {
 public:
  explicit Started(const std::string& command, Output how = Output::Merged) : how_(how) {
    std::string line = command;
    if (how == Output::Merged) line += " 2>&1";
    if (how == Output::Stderr) line += " 2>&1 >/dev/null";
    if (how == Output::Separate) {
      errDir_ = std::make_unique<TempDir>("run-stderr");
      line += " 2>" + quoted(*errDir_ / "stderr");
    }
    pipe_ = popen(line.c_str(), "r");
  }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;
  ~Started() {
    if (pipe_) pclose(pipe_);
  }

  /// Waits for the end of the command and gives what it printed.
  Outcome finish() {
    Outcome o;
    if (!pipe_) return o;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe_)) > 0;) o.out.append(buf, n);
    const int status = pclose(pipe_);
    pipe_ = nullptr;
    if (status == -1) return o;
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    if (errDir_) {
      std::ifstream in(*errDir_ / "stderr", std::ios::binary);
      o.err.assign(std::istreambuf_iterator<char>(in), {});
    }
    return o;
  }

 private:
  Output how_;
  std::unique_ptr<TempDir> errDir_;
  FILE* pipe_ = nullptr;
};

/// Runs a shell command line and waits for its end.
inline Outcome runCommand(const std::string& command, Output how = Output::Merged) {
  return Started(command, how).finish();
}

/// The command line of the game's binary with `args`, without a display or sound.
inline std::string gameCommand(const std::string& args) {
  return "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + quoted(EMBERFROST_BINARY) + " " + args;
}

/// Runs the game's binary with `args`, without a display or sound.
inline Outcome runGame(const std::string& args, Output how = Output::Merged) {
  return runCommand(gameCommand(args), how);
}

/// What the game's binary with `args` printed on stdout (its summary line
/// among it); its stderr goes to the test's.
inline std::string gameStdout(const std::string& args) { return runGame(args, Output::Stdout).out; }

#ifdef REPLAY_FINDER_BINARY
/// The command line of the replay finder with `args`.
inline std::string finderCommand(const std::string& args) { return quoted(REPLAY_FINDER_BINARY) + " " + args; }

/// Runs the replay finder with `args`.
inline Outcome runFinder(const std::string& args, Output how = Output::Merged) {
  return runCommand(finderCommand(args), how);
}
#endif

}  // namespace ef::testutil

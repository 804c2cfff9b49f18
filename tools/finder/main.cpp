// replay_finder: searches for an input script that wins a level, on the
// headless engine in this process, and writes it as an input script.
//
//   replay_finder 1 --out found/1.json
//   replay_finder 1 2 3 --out-dir found --seconds 120 --jobs 6
//
// Exit status: 0 a winning script for every level asked for, 1 some level
// not solved in its time, 2 bad arguments or a level that cannot be searched.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "BeamSearch.hpp"

namespace {

// The stream is a parameter because requested help goes to stdout, while help after a mistake goes
// to stderr.
void usage(std::ostream& out) {
  out << "usage: replay_finder LEVEL... [--out FILE | --out-dir DIR] [--seconds S] [--jobs N]\n"
         "                     [--beam W] [--seed N] [--max-frames N] [--verbose]\n"
         "  LEVEL          a level's scene name or build index (\"1\" to \"50\")\n"
         "  --out FILE     write the script found (one level only); without it, stdout\n"
         "  --out-dir DIR  write the script of level N as DIR/N.json\n"
         "  --seconds S    time budget of each level (default 120)\n"
         "  --jobs N       moves played at the same time (default: the cores, at most 6)\n"
         "  --beam W       states kept per layer of the search (default 48)\n"
         "  --seed N       the engine's random seed (default 1)\n"
         "  --max-frames N the longest script tried (default 7200)\n"
         "  --verbose      a line per layer of the search, and the moves found, on stderr\n";
}

// The whole text must be the number: "12x", an empty text, a leading space or a value out of the
// type's range all fail. `value` may already be overwritten when this returns false, as with
// "12x", so callers stop on failure.
template <class T>
bool number(const std::string& text, T& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Reads all arguments and checks that they fit together before any search starts, then takes the
// levels one after another. An unsolved or failing level does not stop those after it; only an
// interrupted search does.
int main(int argc, char** argv) {
  std::vector<std::string> levels;
  std::filesystem::path out, outDir;
  bool verbose = false;
  finder::SearchOptions options;
  // hardware_concurrency() may return 0 when the count is unknown, hence the lower bound of 1. A
  // machine with 16 cores gets 6 jobs.
  options.jobs = static_cast<int>(std::min(6u, std::max(1u, std::thread::hardware_concurrency())));
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument and moves `i` past it, so the loop does not read it again as an
    // option or level. Whatever follows is taken, even if it starts with a dash.
    auto value = [&](const char* what) -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "replay_finder: " << a << " needs " << what << "\n";
        std::exit(2);
      }
      return argv[++i];
    };
    // Exits on a bad number instead of returning, so the option branches need no check of their
    // own.
    auto count = [&](int& into, int least) {
      const std::string v = value("a number");
      if (!number(v, into) || into < least) {
        std::cerr << "replay_finder: " << a << ": \"" << v << "\" is not a whole number from " << least << "\n";
        std::exit(2);
      }
    };
    if (a == "--out") {
      out = value("a file");
    } else if (a == "--out-dir") {
      outDir = value("a folder");
    } else if (a == "--seconds") {
      const std::string v = value("seconds");
      if (!number(v, options.timeLimit) || options.timeLimit <= 0) {
        std::cerr << "replay_finder: --seconds: \"" << v << "\" is not a time above 0\n";
        return 2;
      }
    } else if (a == "--jobs") {
      count(options.jobs, 1);
    } else if (a == "--beam") {
      count(options.beamWidth, 1);
    } else if (a == "--max-frames") {
      count(options.maxFrames, 1);
    } else if (a == "--seed") {
      // Read as a signed int with a least value of 0, so the conversion to unsigned below cannot
      // change it.
      int seed = 0;
      count(seed, 0);
      options.seed = static_cast<std::uint32_t>(seed);
    } else if (a == "--verbose") {
      verbose = true;
    } else if (a == "--help" || a == "-h") {
      usage(std::cout);
      return 0;
    } else if (!a.empty() && a[0] == '-') {
      std::cerr << "replay_finder: unknown option " << a << "\n";
      usage(std::cerr);
      return 2;
    } else {
      // Any other word counts as a level name; whether it exists only shows when findReplay runs.
      levels.push_back(a);
    }
  }
  if (levels.empty()) {
    usage(std::cerr);
    return 2;
  }
  // Also refuses --out together with --out-dir, even for a single level.
  if (!out.empty() && (levels.size() > 1 || !outDir.empty())) {
    std::cerr << "replay_finder: --out takes the script of one level; use --out-dir for several\n";
    return 2;
  }
  // Without this the scripts of several levels would run together on stdout.
  if (out.empty() && outDir.empty() && levels.size() > 1) {
    std::cerr << "replay_finder: several levels need --out-dir DIR\n";
    return 2;
  }

  // Keeps the worst outcome over all levels: 2 outranks 1, and 1 outranks 0.
  int status = 0;
  for (const std::string& level : levels) {
    // Progress goes to stderr, so stdout carries nothing but the script and can be piped.
    const finder::SearchResult r = finder::findReplay(level, options, verbose ? &std::cerr : nullptr);
    if (!r.error.empty()) {
      std::cerr << "replay_finder: level \"" << level << "\": " << r.error << "\n";
      // Follows the shell convention for a process ended by a signal: 2 (SIGINT) gives 130. The
      // remaining levels are not tried, but scripts already written stay.
      if (r.interruptedBy) return 128 + r.interruptedBy;
      status = 2;
      continue;
    }
    char line[200];
    if (!r.found) {
      std::snprintf(line, sizeof line, "level %s: not solved (%s after %.1f s, %d layers, %ld moves played)\n",
                    level.c_str(), r.timedOut ? "out of time" : "nothing left to try", r.seconds, r.layers,
                    r.states);
      std::cerr << line;
      // The test keeps an earlier 2 from being lowered to 1.
      if (status == 0) status = 1;
      continue;
    }
    std::snprintf(line, sizeof line, "level %s: won at frame %d in %.1f s (%zu moves, %d layers, %ld moves played)\n",
                  level.c_str(), r.winFrame, r.seconds, r.moves.size(), r.layers, r.states);
    std::cerr << line;
    if (verbose) {
      std::cerr << "moves:";
      for (const finder::Macro m : r.moves) std::cerr << " " << finder::macroName(m);
      std::cerr << "\n";
    }
    const std::string text = ef::writeInputScript(r.script);
    // An empty path stands for stdout. With --out-dir found, level 7 goes to found/7.json.
    const std::filesystem::path file = !out.empty() ? out : !outDir.empty() ? outDir / (level + ".json") : "";
    if (file.empty()) {
      std::cout << text;
      continue;
    }
    if (file.has_parent_path()) {
      std::error_code ec;
      // The error code is ignored here because a folder that could not be made shows up as a
      // failed open below.
      std::filesystem::create_directories(file.parent_path(), ec);
    }
    // Binary mode keeps line ends as they are in the text on every platform.
    std::ofstream f(file, std::ios::binary);
    f << text;
    // A stream that failed to open stays in its failed state through the write, so this test
    // catches that as well.
    if (!f) {
      std::cerr << "replay_finder: cannot write " << file.string() << "\n";
      status = 2;
    }
  }
  return status;
}

// replay_finder: searches for an input script that wins a level, on the
// headless engine in this process, and writes it as an input script.
//
//   replay_finder 1 --out found/1.json
//   replay_finder 1 2 3 --out-dir found --seconds 120 --jobs 6
//   replay_finder 7 --solo fire        can the fire character reach its opened door alone?
//
// Exit status: 0 a winning script for every level asked for, 1 some level
// not solved in its time, 2 bad arguments or a level that cannot be searched.
// Alone (--solo): 0 the character reached its opened door in every level, 1 it
// did not in some level within the budget (layers, beam, frames), 3 the wall
// time ran out before the budget was spent (no verdict).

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

// The budget of a search for one character alone. It counts moves and frames,
// never seconds, so a level gets the same verdict on any machine at any load;
// the wall time is only a safety net, far above what the budget takes
// (docs/levels/solo-search.md says how these were chosen).
constexpr int kSoloBeam = 32;
constexpr int kSoloLayers = 30;
constexpr int kSoloMaxFrames = 5400;
constexpr double kSoloSeconds = 1200;

// Exit status of a level alone whose wall time ran out before its budget was spent.
constexpr int kNoVerdict = 3;

void usage(std::ostream& out) {
  out << "usage: replay_finder LEVEL... [--out FILE | --out-dir DIR] [--seconds S] [--jobs N]\n"
         "                     [--beam W] [--seed N] [--max-frames N] [--layers N] [--solo fire|ice] [--verbose]\n"
         "  LEVEL          a level's scene name or build index (\"1\" to \"50\"), or a level's .tmj file\n"
         "  --out FILE     write the script found (one level only); without it, stdout\n"
         "  --out-dir DIR  write the script of level N as DIR/N.json\n"
         "  --seconds S    time budget of each level (default 120)\n"
         "  --jobs N       moves played at the same time (default: the cores, at most 6)\n"
         "  --beam W       states kept per layer of the search (default 48)\n"
         "  --seed N       the engine's random seed (default 1)\n"
         "  --max-frames N the longest script tried (default 7200; alone 5400)\n"
         "  --layers N     layers of moves searched at most (default no limit; alone 30)\n"
         "  --solo WHO     steer only the fire or the ice character, the other gets no input;\n"
         "                 searches for a way of it into its opened door (beam 32, 30 layers,\n"
         "                 5400 frames; 1200 s of wall time as a safety limit)\n"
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

int main(int argc, char** argv) {
  std::vector<std::string> levels;
  std::filesystem::path out, outDir;
  bool verbose = false;
  finder::SearchOptions options;
  bool beamGiven = false, framesGiven = false, layersGiven = false, secondsGiven = false;
  options.jobs = static_cast<int>(std::min(6u, std::max(1u, std::thread::hardware_concurrency())));
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](const char* what) -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "replay_finder: " << a << " needs " << what << "\n";
        std::exit(2);
      }
      return argv[++i];
    };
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
      secondsGiven = true;
    } else if (a == "--jobs") {
      count(options.jobs, 1);
    } else if (a == "--beam") {
      count(options.beamWidth, 1);
      beamGiven = true;
    } else if (a == "--max-frames") {
      count(options.maxFrames, 1);
      framesGiven = true;
    } else if (a == "--layers") {
      count(options.maxLayers, 1);
      layersGiven = true;
    } else if (a == "--solo") {
      const std::string v = value("fire or ice");
      const auto solo = finder::soloFromName(v);
      if (!solo) {
        std::cerr << "replay_finder: --solo: \"" << v << "\" is neither fire nor ice\n";
        return 2;
      }
      options.solo = *solo;
    } else if (a == "--seed") {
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
      levels.push_back(a);
    }
  }
  if (levels.empty()) {
    usage(std::cerr);
    return 2;
  }
  if (!out.empty() && (levels.size() > 1 || !outDir.empty())) {
    std::cerr << "replay_finder: --out takes the script of one level; use --out-dir for several\n";
    return 2;
  }
  if (out.empty() && outDir.empty() && levels.size() > 1) {
    std::cerr << "replay_finder: several levels need --out-dir DIR\n";
    return 2;
  }

  const bool alone = options.solo != finder::Solo::None;
  if (alone) {
    if (!beamGiven) options.beamWidth = kSoloBeam;
    if (!layersGiven) options.maxLayers = kSoloLayers;
    if (!framesGiven) options.maxFrames = kSoloMaxFrames;
    if (!secondsGiven) options.timeLimit = kSoloSeconds;
  }
  const std::string who = "the " + std::string(finder::soloName(options.solo)) + " character";

  // The worst outcome decides: bad arguments or a level that cannot be searched
  // (2), then no verdict (3), then a level not solved (1).
  int status = 0;
  auto note = [&status](int s) {
    auto rank = [](int v) { return v == 2 ? 3 : v == kNoVerdict ? 2 : v; };
    if (rank(s) > rank(status)) status = s;
  };
  for (const std::string& level : levels) {
    char line[400];
    if (alone) {
      std::snprintf(
          line, sizeof line,
          "level %s, %s alone: budget beam %d, %d layers, %d frames, seed %d (wall-time safety limit %g s, %d jobs)\n",
          level.c_str(), who.c_str(), options.beamWidth, options.maxLayers, options.maxFrames,
          static_cast<int>(options.seed), options.timeLimit, options.jobs);
      std::cerr << line << std::flush;
    }
    const finder::SearchResult r = finder::findReplay(level, options, verbose ? &std::cerr : nullptr);
    if (!r.error.empty()) {
      std::cerr << "replay_finder: level \"" << level << "\": " << r.error << "\n";
      if (r.interruptedBy) return 128 + r.interruptedBy;
      note(2);
      continue;
    }
    if (alone && !r.found) {
      if (r.timedOut) {
        std::snprintf(line, sizeof line,
                      "level %s: NO VERDICT: the wall-time limit of %g s ran out before the budget was spent "
                      "(%d of %d layers, %ld moves played); %s may or may not reach its door alone\n",
                      level.c_str(), options.timeLimit, r.layers, options.maxLayers, r.states, who.c_str());
        note(kNoVerdict);
      } else {
        std::snprintf(line, sizeof line,
                      "level %s: %s did not reach its opened door alone (%s: %d layers, %ld moves played, %.1f s)\n",
                      level.c_str(), who.c_str(), r.budgetSpent ? "budget spent" : "nothing left to try", r.layers,
                      r.states, r.seconds);
        note(1);
      }
      std::cerr << line;
      continue;
    }
    if (!r.found) {
      std::snprintf(line, sizeof line, "level %s: not solved (%s after %.1f s, %d layers, %ld moves played)\n",
                    level.c_str(), r.timedOut ? "out of time" : "nothing left to try", r.seconds, r.layers, r.states);
      std::cerr << line;
      note(1);
      continue;
    }
    if (alone)
      std::snprintf(
          line, sizeof line,
          "level %s: %s reached its opened door alone at frame %d in %.1f s (%zu moves, %d layers, %ld moves played)\n",
          level.c_str(), who.c_str(), r.winFrame, r.seconds, r.moves.size(), r.layers, r.states);
    else
      std::snprintf(line, sizeof line, "level %s: won at frame %d in %.1f s (%zu moves, %d layers, %ld moves played)\n",
                    level.c_str(), r.winFrame, r.seconds, r.moves.size(), r.layers, r.states);
    std::cerr << line;
    if (verbose || alone) {
      std::cerr << "moves:";
      for (const finder::Macro m : r.moves) std::cerr << " " << finder::macroName(m);
      std::cerr << "\n";
    }
    const std::string text = ef::writeInputScript(r.script);
    const std::filesystem::path file = !out.empty() ? out
                                       : !outDir.empty()
                                           ? outDir / (std::filesystem::path(level).stem().string() + ".json")
                                           : "";
    if (file.empty()) {
      std::cout << text;
      continue;
    }
    if (file.has_parent_path()) {
      std::error_code ec;
      std::filesystem::create_directories(file.parent_path(), ec);
    }
    std::ofstream f(file, std::ios::binary);
    f << text;
    if (!f) {
      std::cerr << "replay_finder: cannot write " << file.string() << "\n";
      note(2);
    }
  }
  return status;
}

#pragma once
// The replay finder's search: a beam search over moves (MacroActions) from the
// start of a level, with progressScore as its guide and stateKey to visit each
// state of the level once. Steering one character alone (SearchOptions::solo),
// it looks for a way of that character into its opened door instead, guided by
// soloScore and soloStateKey; the partner gets no input at all (the fire
// character takes control with one swap at the start).
//
// Each state of the search is a live process: the level is loaded once, and a
// state is expanded by forking its process and playing one move in the child,
// so no move is ever played twice and states cost no copies of the engine.
// The children of a layer run in parallel (`jobs` at a time) and report their
// samples on a pipe; the coordinator keeps the best `beamWidth` new states of
// each layer and ends the rest. What it keeps depends only on the samples,
// never on the order in which children report, so the same level and seed give
// the same script on any machine and with any number of jobs.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "MacroActions.hpp"
#include "app/InputScript.hpp"

namespace finder {

struct SearchOptions {
  std::uint32_t seed = 1;  ///< the engine's random seed
  int beamWidth = 48;      ///< states kept per layer
  int jobs = 6;            ///< moves played at the same time
  double timeLimit = 120;  ///< seconds of wall time; the search gives up after them
  int maxFrames = 7200;    ///< a state later than this is dropped
  int maxLayers = 0;       ///< layers of moves searched at most (0: no limit)
  int marginFrames = 60;   ///< frames the written script runs on after the win
  Solo solo = Solo::None;  ///< steer this character alone, into its own door
};

struct SearchResult {
  bool found = false;        ///< a win found (alone: the character in its opened door)
  std::string error;         ///< why the search could not run (empty when it ran)
  ef::InputScript script;    ///< the winning script, when found
  std::vector<Macro> moves;  ///< its moves, in order
  int winFrame = -1;         ///< the frame in which the level was won (alone: the door reached)
  int layers = 0;            ///< layers searched
  long states = 0;           ///< moves played
  double seconds = 0;        ///< wall time
  bool timedOut = false;     ///< the wall time ran out first
  bool budgetSpent = false;  ///< every layer of maxLayers was searched
  int interruptedBy = 0;     ///< the signal (SIGINT, SIGTERM) that stopped the search, if any
};

/// Searches for a winning input script of `scene` (a level's name or build
/// index, or the path of a level's .tmj file outside the build list). Writes a
/// line per layer to `log` when given. A script it finds has been played once
/// more from the start of the level, as a headless run plays it, and won there
/// without a death (alone: brought its character into its opened door without
/// a death, at the frame the search found).
SearchResult findReplay(const std::string& scene, const SearchOptions& options, std::ostream* log = nullptr);

}  // namespace finder

#pragma once
// The states of the replay finder's search, each a live process. A state's
// process holds the level as its move left it; asked for a move, it forks, and
// the child plays the move and becomes the new state. The coordinator (the
// search, BeamSearch.cpp) talks to them over pipes: a command pipe per state
// (Command) and one report pipe that every state writes its sample to
// (Report). Nothing of a state is copied but by fork, and no move is played
// twice.

#include <sys/types.h>

#include <climits>
#include <csignal>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "LevelGoals.hpp"
#include "MacroActions.hpp"
#include "SoloGoals.hpp"

namespace ef {
class Engine;
}  // namespace ef

namespace finder {

// Changes of input one move may make: it releases what the move before held,
// and presses and releases its own keys a few times at most.
constexpr int kMaxChanges = 24;

// Moves in one stream at most (MoveStream).
constexpr int kMaxStream = 4;

// What the coordinator asks of a state's process: fork, and play `macro` in
// the child, which becomes state `id`; or, with `stream` not negative, play
// the moves of that stream (of NodeContext::streams) in the child as one walk
// of frames, the state after move i being state ids[i]. The child reports
// every one of them and stays as the state of the move that ends last; the
// others have no process (their reports say pid 0) until the coordinator
// keeps one and asks for it again on its own.
struct Command {
  std::int32_t macro = 0;
  std::int32_t id = 0;
  std::int32_t stream = -1;
  std::int32_t ids[kMaxStream] = {};
};

// What a state's process tells the coordinator once its move is played. One
// write of at most PIPE_BUF bytes, so reports of many processes never mix.
struct Report {
  std::int32_t id = 0;
  std::int32_t pid = 0;
  std::int32_t failed = 0;
  std::int32_t changeCount = 0;
  LevelSample sample;
  InputChange changes[kMaxChanges];
  char error[160] = {};
};
static_assert(sizeof(Report) <= PIPE_BUF, "a report must reach the pipe in one piece");
static_assert(sizeof(Command) <= PIPE_BUF, "a command must reach the pipe in one piece");

// An interrupt or a termination of the coordinator: the search stops at its
// next wait for a report and ends every state on the way out.
extern volatile sig_atomic_t interruptedBy;

/// A signal handler that notes the signal in interruptedBy.
void noteInterrupt(int sig);

// Every state's process, with what the coordinator needs to reach it. The
// processes share one process group, led by a small process that lives as
// long as the search, so that ending the group ends every state.
class States {
 public:
  States() = default;
  States(const States&) = delete;
  States& operator=(const States&) = delete;
  ~States() { stop(); }

  std::string dir;                                   // the states' command pipes
  pid_t group = 0;                                   // the process group of the states
  int reportRead = -1, reportWrite = -1;             // the report pipe
  std::unordered_map<int, int> commandFds;           // state id -> write end of its command pipe
  int crashed = 0;                                   // the signal that ended a state (not a kill), if any
  const std::vector<MoveStream>* streams = nullptr;  // the streams the states may be asked to play

  // Makes the folder of the command pipes, the report pipe and the group's leader.
  bool open(std::string& error);
  // Ends every state and removes the pipes.
  void stop();

  // Makes state `id` in a new child of this process: it joins the states'
  // group and plays `changes` from the start of the level up to `frame`, then
  // the move `firstMove` when one is given (-1: none).
  bool startFromTheBeginning(ef::Engine& engine, const LevelGoals& goals, Solo solo, int id,
                             const std::vector<InputChange>& changes, int frame, std::string& error,
                             int firstMove = -1);

  // Ends a state that will not be expanded.
  void drop(int id, pid_t pid);

  // Opens the command pipe of a state that stays in the beam.
  bool keep(int id);

  // A state's command pipe closes: its process ends once it has read what it was sent.
  void release(int id);

  // Asks state `parent` for move `macro`, which makes state `id`. Again for a
  // state that a stream reported without a process: its command pipe is there.
  bool ask(int parent, int macro, int id, bool again = false);

  // Asks state `parent` for the moves of stream `stream`, which make the states `ids`.
  bool askStream(int parent, int stream, const std::vector<int>& ids);

  // The next report; false when none came within `seconds` (or the pipe broke).
  bool report(Report& r, double seconds);

 private:
  bool send(int parent, const Command& c);
  static bool fail(std::string& error, const char* call);
};

}  // namespace finder

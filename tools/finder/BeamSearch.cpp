#include "BeamSearch.hpp"

#include "StateProcesses.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "app/GameSession.hpp"
#include "app/SceneStart.hpp"
#include "gameplay/InputManager.hpp"
#include "gameplay/PlayerCharacter.hpp"
#include "mechanisms/OpenDoor.hpp"
#include "mechanisms/openDoorIce.hpp"
#include "platform/core/Engine.hpp"
#include "platform/scenefile/SceneFile.hpp"

namespace finder {
namespace {

constexpr double kFrameTime = 1.0 / 60.0;

struct Candidate {
  int id = 0;
  int parent = -1;
  Macro macro = Macro::Count;
  LevelSample sample;
  double score = 0;
  pid_t pid = 0;
  std::vector<InputChange> changes;
};

// The order of the beam: the higher score first, then the earlier frame, then
// the state asked for first (ids follow the order of the requests).
bool better(const Candidate& a, const Candidate& b) {
  if (a.score != b.score) return a.score > b.score;
  if (a.sample.frame != b.sample.frame) return a.sample.frame < b.sample.frame;
  return a.id < b.id;
}

// What the search is after and how it weighs a state: a win, scored by
// progressScore and told apart by stateKey; or one character alone, by its own goals.
struct Guide {
  const LevelGoals& goals;
  Solo solo;
  std::uint64_t mayTake = soloDiamonds(goals, solo == Solo::Fire);

  bool fire() const { return solo == Solo::Fire; }
  bool reached(const LevelSample& s) const { return solo == Solo::None ? s.won : soloReached(s, fire()); }
  double score(const LevelSample& s) const {
    return solo == Solo::None ? progressScore(goals, s) : soloScore(goals, s, fire());
  }
  std::uint64_t key(const LevelSample& s) const {
    return solo == Solo::None ? stateKey(s) : soloStateKey(s, fire(), mayTake);
  }
};

Candidate fromReport(const Report& r, const Guide& guide) {
  Candidate c;
  c.id = r.id;
  c.pid = r.pid;
  c.sample = r.sample;
  c.score = guide.score(r.sample);
  c.changes.assign(r.changes, r.changes + std::clamp(r.changeCount, 0, kMaxChanges));
  return c;
}

// Plays the script from the start of the level in a child of the loaded but
// not yet started engine, as a headless run of the binary plays it: it must
// win without a death (alone: have the character in its opened door after
// `reachFrame` frames, without a death).
bool winsFromTheStart(ef::Engine& engine, const ef::InputScript& script, Solo solo, int reachFrame,
                      std::string& error) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    error = std::string("fork: ") + std::strerror(errno);
    return false;
  }
  if (child == 0) {
    const int frames = solo == Solo::None ? script.frames : reachFrame;
    for (int f = 0; f < frames; ++f) {
      std::string why;
      if (!ef::applyScriptFrame(script, f, engine, why)) _exit(3);
      engine.frame(kFrameTime);
    }
    const game::InputManager* im = game::InputManager::IM.get();
    const bool reached = solo == Solo::None   ? im && im->win
                         : solo == Solo::Fire ? game::OpenDoor::openFire
                                              : game::openDoorIce::openIce;
    _exit(reached && game::PlayerCharacter::deaths == 0 ? 0 : 1);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) {
      error = std::string("waitpid: ") + std::strerror(errno);
      return false;
    }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  error = solo == Solo::None
              ? "the script found did not win when played again from the start"
              : "the script found did not bring the character into its door when played again from the start";
  return false;
}

// Every fork adds to the kernel's bookkeeping of the memory that a process
// shares with its ancestors, and a fork costs more with every generation. Every
// this many layers the states of the beam are made again from the beginning of
// the level (their moves played again in new children of the coordinator).
constexpr int kRebuildEvery = 3;

// Starts `scene`: a scene of the build list, or a level's .tmj file outside it
// (the file's name without ".tmj" names the scene, added to the build list).
bool startLevel(ef::Engine& engine, const std::string& scene, std::string& why) {
  const std::filesystem::path file(scene);
  std::error_code ec;
  if (file.extension() == ".tmj" && std::filesystem::is_regular_file(file, ec)) {
    const std::string name = file.stem().string();
    ef::SceneBuilder build = ef::sceneFileFinder(file.parent_path())(name, why);
    if (!build) return false;
    engine.scenes().addScene(name, std::move(build));
    return ef::startFirstScene(engine, name, &why);
  }
  return ef::startFirstScene(engine, scene, &why);
}

// The keys still held at the end of `changes`, let go at `frame`.
std::vector<InputChange> letGo(const std::vector<InputChange>& changes, int frame) {
  bool left = false, right = false, up = false;
  for (const InputChange& c : changes) switch (c.what) {
      case InputChange::LeftDown: left = true; break;
      case InputChange::LeftUp: left = false; break;
      case InputChange::RightDown: right = true; break;
      case InputChange::RightUp: right = false; break;
      case InputChange::UpDown: up = true; break;
      case InputChange::UpUp: up = false; break;
      default: break;
    }
  std::vector<InputChange> ups;
  if (left) ups.push_back({frame, InputChange::LeftUp});
  if (right) ups.push_back({frame, InputChange::RightUp});
  if (up) ups.push_back({frame, InputChange::UpUp});
  return ups;
}

}  // namespace

SearchResult findReplay(const std::string& scene, const SearchOptions& options, std::ostream* log) {
  using Clock = std::chrono::steady_clock;
  const auto t0 = Clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - t0).count(); };
  SearchResult result;

  // The level starts as in a run of the binary: the game's class-wide values
  // afresh, no data folder (the progress stays in memory).
  ef::SessionOptions sessionOptions;
  sessionOptions.seed = options.seed;
  sessionOptions.screen = ef::InputScript{}.screen;
  std::ostringstream sessionErrors;
  ef::GameSession session(std::move(sessionOptions), sessionErrors);
  if (!session.ready()) {
    result.error = session.problem().empty() ? sessionErrors.str() : session.problem();
    return result;
  }
  ef::Engine& engine = session.engine();
  std::string why;
  if (!startLevel(engine, scene, why)) {
    result.error = why;
    return result;
  }
  LevelGoals goals;
  if (!readLevelGoals(engine, goals, why)) {
    result.error = why;
    return result;
  }
  const Guide guide{goals, options.solo};
  const Solo solo = options.solo;

  interruptedBy = 0;
  struct sigaction quit {
  }, oldInt{}, oldTerm{};
  quit.sa_handler = noteInterrupt;  // no SA_RESTART: the wait for a report ends at once
  sigaction(SIGINT, &quit, &oldInt);
  sigaction(SIGTERM, &quit, &oldTerm);
  struct RestoreSignals {
    struct sigaction i, t;
    ~RestoreSignals() {
      sigaction(SIGINT, &i, nullptr);
      sigaction(SIGTERM, &t, nullptr);
    }
  } restore{oldInt, oldTerm};
  States states;
  if (!states.open(result.error)) return result;

  // The next report, until the time is out.
  auto nextReport = [&](Report& r) {
    for (;;) {
      if (interruptedBy) {
        result.interruptedBy = interruptedBy;
        result.error = std::string("interrupted (") + strsignal(interruptedBy) + ")";
        return false;
      }
      const double left = options.timeLimit - elapsed();
      if (left <= 0) {
        result.timedOut = true;
        return false;
      }
      const bool got = states.report(r, std::min(left, 1.0));
      if (states.crashed) {
        result.error = std::string("the game crashed in a state of the search (signal ") +
                       std::to_string(states.crashed) + ": " + strsignal(states.crashed) + ")";
        return false;
      }
      if (got) {
        if (!r.failed) return true;
        result.error = r.error;
        return false;
      }
    }
  };
  auto finish = [&] {
    result.seconds = elapsed();
    return result;
  };

  struct Step {
    int parent;
    Macro macro;
    std::vector<InputChange> changes;
  };
  std::unordered_map<int, Step> history{{0, {-1, Macro::Count, {}}}};
  // The changes of input of the first state: the fire character alone takes
  // control with a swap before anything else; otherwise none.
  std::vector<InputChange> startChanges;
  // Every change of input on the way to state `id`, in order.
  auto changesTo = [&](int id) {
    std::vector<const Step*> path;
    for (const Step* s = &history.at(id); s->parent >= 0; s = &history.at(s->parent)) path.push_back(s);
    std::vector<InputChange> all = startChanges;
    for (auto it = path.rbegin(); it != path.rend(); ++it)
      all.insert(all.end(), (*it)->changes.begin(), (*it)->changes.end());
    return all;
  };

  const std::vector<Macro> tried = searchMoves(solo);
  // Moves that begin alike are played as one stream from each state: fewer
  // processes and fewer frames, the same states.
  const std::vector<MoveStream> streams = moveStreams(tried);
  std::vector<int> streamOf(kMacroCount, -1);
  for (std::size_t i = 0; i < streams.size(); ++i)
    for (const Macro m : streams[i].moves) streamOf[static_cast<int>(m)] = static_cast<int>(i);
  states.streams = &streams;
  const int firstMove = solo == Solo::Fire ? static_cast<int>(Macro::Swap) : -1;
  if (!states.startFromTheBeginning(engine, goals, solo, 0, {}, 0, result.error, firstMove)) return finish();
  Report first;
  if (!nextReport(first)) return finish();
  Candidate start = fromReport(first, guide);
  startChanges = start.changes;
  if (!states.keep(start.id)) {
    result.error = "the first state's command pipe cannot be opened";
    return finish();
  }
  std::vector<Candidate> beam{start};
  std::unordered_set<std::uint64_t> seen{guide.key(start.sample)};
  int nextId = 1;
  const int jobs = std::max(1, options.jobs);
  const std::size_t width = static_cast<std::size_t>(std::max(1, options.beamWidth));
  std::vector<Candidate> winners;

  for (int layer = 1; !beam.empty() && winners.empty(); ++layer) {
    if (options.maxLayers > 0 && layer > options.maxLayers) {
      result.budgetSpent = true;
      break;
    }
    result.layers = layer;
    struct Task {
      std::size_t from;
      int macro;
    };
    std::vector<Task> tasks;
    // Move by move over the beam, so that the moves played at the same time
    // come from different states and their processes fork side by side.
    for (const Macro m : tried)
      for (std::size_t b = 0; b < beam.size(); ++b) {
        // Two swaps in a row hand control back: nothing new.
        if (m == Macro::Swap && beam[b].macro == Macro::Swap) continue;
        tasks.push_back({b, static_cast<int>(m)});
      }

    // Task k makes state firstId + k, whichever process plays it.
    const int firstId = nextId;
    nextId += static_cast<int>(tasks.size());
    std::map<std::pair<std::size_t, int>, std::size_t> taskOf;  // (beam place, move) -> task
    for (std::size_t k = 0; k < tasks.size(); ++k) taskOf[{tasks[k].from, tasks[k].macro}] = k;
    std::vector<bool> asked(tasks.size(), false);

    std::map<int, Candidate> pool;                 // this layer's candidates by id
    std::unordered_map<std::uint64_t, int> byKey;  // state key -> candidate id
    auto worse = [&](int a, int b) { return better(pool.at(a), pool.at(b)); };
    std::set<int, decltype(worse)> ranked(worse);  // the best first
    std::unordered_map<int, int> processOf;        // state id -> the process (index) that reports it
    std::vector<int> reportsLeft;                  // of each process, the reports still to come
    std::size_t next = 0;
    int running = 0;
    while (next < tasks.size() || running > 0) {
      while (running < jobs && next < tasks.size()) {
        const std::size_t k = next++;
        if (asked[k]) continue;
        const Task& t = tasks[k];
        std::vector<std::size_t> group{k};
        const int stream = streamOf[static_cast<std::size_t>(t.macro)];
        if (stream >= 0 && static_cast<int>(streams[stream].moves.front()) == t.macro) {
          group.clear();
          for (const Macro m : streams[stream].moves) {
            auto it = taskOf.find({t.from, static_cast<int>(m)});
            if (it != taskOf.end() && !asked[it->second]) group.push_back(it->second);
          }
        }
        std::vector<int> ids;
        for (const std::size_t g : group) {
          asked[g] = true;
          const int id = firstId + static_cast<int>(g);
          ids.push_back(id);
          Candidate c;
          c.id = id;
          c.parent = beam[t.from].id;
          c.macro = static_cast<Macro>(tasks[g].macro);
          pool.emplace(id, c);
          processOf[id] = static_cast<int>(reportsLeft.size());
        }
        reportsLeft.push_back(static_cast<int>(ids.size()));
        const bool sent = ids.size() > 1 ? states.askStream(beam[t.from].id, stream, ids)
                                         : states.ask(beam[t.from].id, t.macro, ids.front());
        if (!sent) {
          result.error = "a state could not be asked for a move";
          return finish();
        }
        ++running;
      }
      Report r;
      if (!nextReport(r)) return finish();
      if (auto p = processOf.find(r.id); p != processOf.end() && --reportsLeft[p->second] == 0) --running;
      ++result.states;
      auto slot = pool.find(r.id);
      if (slot == pool.end()) continue;
      Candidate c = fromReport(r, guide);
      c.parent = slot->second.parent;
      c.macro = slot->second.macro;
      if (guide.reached(c.sample)) {
        winners.push_back(c);
        pool.erase(slot);
        continue;
      }
      const std::uint64_t key = guide.key(c.sample);
      if (c.sample.fireDead || c.sample.iceDead || c.sample.frame > options.maxFrames || seen.count(key)) {
        states.drop(c.id, c.pid);
        pool.erase(slot);
        continue;
      }
      slot->second = c;
      if (auto same = byKey.find(key); same != byKey.end()) {
        const int loser = better(pool.at(same->second), c) ? c.id : same->second;
        if (loser == same->second) {
          ranked.erase(loser);
          same->second = c.id;
          ranked.insert(c.id);
        }
        states.drop(loser, pool.at(loser).pid);
        pool.erase(loser);
      } else {
        byKey[key] = c.id;
        ranked.insert(c.id);
      }
      if (ranked.size() > width) {
        const int last = *std::prev(ranked.end());
        ranked.erase(std::prev(ranked.end()));
        byKey.erase(guide.key(pool.at(last).sample));
        states.drop(last, pool.at(last).pid);
        pool.erase(last);
      }
    }

    if (winners.empty() && layer % kRebuildEvery != 0) {
      // States of the new beam that a stream reported without a process are
      // asked for again, each on its own from its parent (which is still
      // there); each must come out as the stream reported it. (A layer that
      // remakes the beam from the beginning of the level makes them there.)
      std::vector<int> again;
      for (const int id : ranked)
        if (pool.at(id).pid == 0) again.push_back(id);
      std::size_t started = 0;
      int waiting = 0;
      while (started < again.size() || waiting > 0) {
        while (waiting < jobs && started < again.size()) {
          const Candidate& c = pool.at(again[started++]);
          if (!states.ask(c.parent, static_cast<int>(c.macro), c.id, true)) {
            result.error = "a state could not be asked for a move";
            return finish();
          }
          ++waiting;
        }
        Report r;
        if (!nextReport(r)) return finish();
        auto it = pool.find(r.id);
        if (it == pool.end() || it->second.pid != 0) continue;
        --waiting;
        Candidate& c = it->second;
        if (r.sample.frame != c.sample.frame || guide.key(r.sample) != guide.key(c.sample)) {
          result.error = "move " + std::string(macroName(c.macro)) + " played alone differs from its stream at frame " +
                         std::to_string(c.sample.frame) + ": the level is not deterministic";
          return finish();
        }
        c.pid = r.pid;
      }
    }
    for (const Candidate& b : beam) states.release(b.id);
    beam.clear();
    for (const int id : ranked) {
      Candidate& c = pool.at(id);
      seen.insert(guide.key(c.sample));
      history[c.id] = {c.parent, c.macro, c.changes};
      beam.push_back(c);
    }
    if (!winners.empty()) {
      for (const Candidate& c : beam) states.drop(c.id, c.pid);
      break;
    }
    if (layer % kRebuildEvery == 0) {
      // The beam's states again, each from the beginning of the level; each
      // must come out as it was, or the level does not play the same twice.
      std::unordered_map<int, std::size_t> remade;  // new id -> place in the beam
      std::size_t started = 0;
      int waiting = 0;
      while (started < beam.size() || waiting > 0) {
        while (waiting < jobs && started < beam.size()) {
          Candidate& c = beam[started];
          const int id = nextId++;
          if (!states.startFromTheBeginning(engine, goals, solo, id, changesTo(c.id), c.sample.frame, result.error))
            return finish();
          history[id] = history.at(c.id);
          remade[id] = started++;
          ++waiting;
        }
        Report r;
        if (!nextReport(r)) return finish();
        --waiting;
        auto place = remade.find(r.id);
        if (place == remade.end()) continue;
        Candidate& old = beam[place->second];
        if (r.sample.frame != old.sample.frame || guide.key(r.sample) != guide.key(old.sample)) {
          result.error = "the level played differently from its beginning at frame " +
                         std::to_string(old.sample.frame) + ": it is not deterministic";
          return finish();
        }
        states.drop(old.id, old.pid);
        old.id = r.id;
        old.pid = r.pid;
      }
    }
    for (const Candidate& c : beam)
      if (!states.keep(c.id)) {
        result.error = "a state's command pipe cannot be opened";
        return finish();
      }
    if (log && !beam.empty()) {
      const Candidate& best = beam.front();
      int taken = 0;
      for (std::size_t i = 0; i < goals.diamonds.size(); ++i) taken += (best.sample.taken >> i) & 1;
      char line[240];
      std::snprintf(
          line, sizeof line,
          "layer %d: %zu states, best %.2f at frame %d (fire %.2f,%.2f ice %.2f,%.2f, %d/%zu diamonds), %.1f s\n",
          layer, beam.size(), best.score, best.sample.frame, best.sample.fire.x, best.sample.fire.y, best.sample.ice.x,
          best.sample.ice.y, taken, goals.diamonds.size(), elapsed());
      *log << line << std::flush;
    }
  }
  states.stop();
  if (winners.empty()) return finish();

  const Candidate& win = *std::min_element(winners.begin(), winners.end(), [](const Candidate& a, const Candidate& b) {
    return a.sample.frame != b.sample.frame ? a.sample.frame < b.sample.frame : a.id < b.id;
  });
  history[win.id] = {win.parent, win.macro, win.changes};
  std::vector<Macro> moves;
  for (const Step* s = &history.at(win.id); s->parent >= 0; s = &history.at(s->parent)) moves.push_back(s->macro);
  result.moves.assign(moves.rbegin(), moves.rend());
  ef::InputScript& script = result.script;
  script.scene = engine.scenes().activeName();
  script.seed = options.seed;
  script.frames = win.sample.frame + options.marginFrames;
  std::vector<InputChange> changes = changesTo(win.id);
  if (solo != Solo::None) {
    // The character stops in its door: every key goes up in the frame after it arrived.
    const std::vector<InputChange> ups = letGo(changes, win.sample.frame);
    changes.insert(changes.end(), ups.begin(), ups.end());
  }
  for (const InputChange& c : changes) script.events.push_back(scriptEvent(c));
  script.expect = {{"deaths", "0"}};
  if (solo == Solo::None) script.expect["won"] = "true";
  result.winFrame = win.sample.frame;
  if (!winsFromTheStart(engine, script, solo, win.sample.frame, result.error)) return finish();
  result.found = true;
  return finish();
}

}  // namespace finder

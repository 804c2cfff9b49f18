#include "StateProcesses.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace finder {

volatile sig_atomic_t interruptedBy = 0;

void noteInterrupt(int sig) { interruptedBy = sig; }

namespace {

bool writeAll(int fd, const void* data, std::size_t n) {
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    const ssize_t w = write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

bool readAll(int fd, void* data, std::size_t n) {
  char* p = static_cast<char*>(data);
  while (n > 0) {
    const ssize_t r = read(fd, p, n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    p += r;
    n -= static_cast<std::size_t>(r);
  }
  return true;
}

struct NodeContext {
  std::string dir;    // where the states' command pipes are
  int resultFd = -1;  // the write end of the report pipe
  pid_t coordinator = 0;
  Solo solo = Solo::None;
  const std::vector<MoveStream>* streams = nullptr;  // the streams a command may name
};

std::string commandPipe(const std::string& dir, int id) { return dir + "/" + std::to_string(id); }

// A state that is never expanded: the level won, a character dead, or (alone)
// the character in its opened door.
bool finished(const LevelSample& s, Solo solo) {
  if (s.won || s.fireDead || s.iceDead) return true;
  return solo != Solo::None && soloReached(s, solo == Solo::Fire);
}

// The states this state's process forked, by process id.
std::unordered_map<pid_t, int>& children() {
  static std::unordered_map<pid_t, int> forked;
  return forked;
}

// Reaps the children that ended; one that crashed (not ended by the
// coordinator, which kills) is reported as a failed state.
void reapChildren(const NodeContext& ctx) {
  int status = 0;
  pid_t pid;
  while ((pid = waitpid(-1, &status, WNOHANG)) > 0) {
    auto it = children().find(pid);
    if (it == children().end()) continue;
    if (WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL) {
      Report failed;
      failed.id = it->second;
      failed.failed = 1;
      std::snprintf(failed.error, sizeof failed.error, "the game crashed (signal %d: %s) in state %d", WTERMSIG(status),
                    strsignal(WTERMSIG(status)), it->second);
      writeAll(ctx.resultFd, &failed, sizeof failed);
    }
    children().erase(it);
  }
}

// Tells the coordinator that move `macro` (-1: none) made state `id`, with
// the changes of input it made; `pid` is the state's process (0: none).
// False when the state is never expanded (failed or finished).
bool report(const NodeContext& ctx, MacroDriver& driver, int id, int macro, pid_t pid, bool failed,
            const std::vector<InputChange>& changes, std::string error) {
  Report r;
  r.id = id;
  r.pid = pid;
  r.failed = failed;
  if (!r.failed && changes.size() > static_cast<std::size_t>(kMaxChanges)) {
    r.failed = 1;
    error = "move " + std::string(macroName(static_cast<Macro>(macro))) + " changed the input too often";
  }
  if (r.failed) std::snprintf(r.error, sizeof r.error, "%s", error.c_str());
  r.changeCount = static_cast<std::int32_t>(std::min<std::size_t>(changes.size(), kMaxChanges));
  std::copy_n(changes.begin(), r.changeCount, r.changes);
  r.sample = driver.sample();
  if (!writeAll(ctx.resultFd, &r, sizeof r)) _exit(1);
  return !r.failed && !finished(r.sample, ctx.solo);
}

[[noreturn]] void serveState(const NodeContext& ctx, MacroDriver& driver, int id);

// The life of a state's process: play its move, report, then fork a child for
// every move the coordinator asks for, until the coordinator closes the
// state's command pipe (or is gone).
[[noreturn]] void runState(const NodeContext& ctx, MacroDriver& driver, int id, int macro) {
  std::vector<InputChange> changes;
  std::string error;
  const bool failed = macro >= 0 && !driver.play(static_cast<Macro>(macro), changes, error);
  if (!report(ctx, driver, id, macro, getpid(), failed, changes, error)) _exit(0);  // never expanded
  serveState(ctx, driver, id);
}

// The same for a stream of moves (Command::stream): every move's state is
// reported as it ends, and the process stays as the state of the last.
[[noreturn]] void runStream(const NodeContext& ctx, MacroDriver& driver, const Command& c) {
  const MoveStream& stream = ctx.streams->at(static_cast<std::size_t>(c.stream));
  std::size_t left = stream.moves.size();
  int last = -1;
  bool expand = false;
  std::string error;
  const bool played = driver.playStream(stream, error, [&](std::size_t i, const std::vector<InputChange>& changes) {
    const bool isLast = --left == 0;
    const int macro = static_cast<int>(stream.moves[i]);
    const bool more = report(ctx, driver, c.ids[i], macro, isLast ? getpid() : 0, false, changes, "");
    if (isLast) {
      last = c.ids[i];
      expand = more;
    }
  });
  if (!played) {
    report(ctx, driver, c.ids[0], static_cast<int>(stream.moves[0]), getpid(), true, {}, error);
    _exit(0);
  }
  if (!expand) _exit(0);
  serveState(ctx, driver, last);
}

[[noreturn]] void serveState(const NodeContext& ctx, MacroDriver& driver, int id) {
  const int fd = open(commandPipe(ctx.dir, id).c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) _exit(1);
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    const int n = poll(&p, 1, 1000);
    reapChildren(ctx);
    if (n < 0) {
      if (errno == EINTR) continue;
      _exit(1);
    }
    if (n == 0) {
      // Nobody wrote for a while: end with the coordinator, should it be gone.
      if (kill(ctx.coordinator, 0) != 0 && errno == ESRCH) _exit(0);
      continue;
    }
    if (p.revents & POLLIN) {
      Command c;
      const ssize_t got = read(fd, &c, sizeof c);
      if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      if (got != static_cast<ssize_t>(sizeof c)) _exit(0);  // closed (or a broken command)
      const pid_t child = fork();
      if (child == 0) {
        close(fd);
        children().clear();
        if (c.stream >= 0) runStream(ctx, driver, c);
        runState(ctx, driver, c.id, c.macro);
      }
      if (child > 0) children()[child] = c.id;
      if (child < 0) {
        Report failed;
        failed.id = c.id;
        failed.failed = 1;
        std::snprintf(failed.error, sizeof failed.error, "fork: %s", std::strerror(errno));
        if (!writeAll(ctx.resultFd, &failed, sizeof failed)) _exit(1);
      }
      continue;
    }
    if (p.revents & (POLLHUP | POLLERR)) _exit(0);
  }
}

// Where the states' command pipes go: $TMPDIR when set, else /dev/shm when
// there is one, else the system's temporary folder. A search makes and removes
// a pipe for every move it plays, which on a disk's file system costs more
// than playing the move (it searches for a free inode among the many just
// freed); in memory it costs next to nothing.
std::filesystem::path pipesFolder() {
  std::error_code ec;
  if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp) return tmp;
  if (std::filesystem::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
  std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
  return ec ? std::filesystem::path("/tmp") : dir;
}

}  // namespace

bool States::open(std::string& error) {
  std::string pattern = (pipesFolder() / "replay-finder-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return fail(error, "mkdtemp");
  dir = pattern;
  int fds[2];
  if (pipe(fds) != 0) return fail(error, "pipe");
  reportRead = fds[0];
  reportWrite = fds[1];
  std::fflush(nullptr);
  // States whose parent state has ended come to this process, which reaps them.
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  const pid_t coordinator = getpid();
  const pid_t leader = fork();
  if (leader < 0) return fail(error, "fork");
  if (leader == 0) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != coordinator) _exit(0);
    for (;;) pause();
  }
  setpgid(leader, leader);
  group = leader;
  return true;
}

void States::stop() {
  if (group > 0) {
    kill(-group, SIGKILL);
    // Every state is a child of this process once its parent is gone.
    while (waitpid(-group, nullptr, 0) > 0 || errno == EINTR) {
    }
    group = 0;
    prctl(PR_SET_CHILD_SUBREAPER, 0);
  }
  for (auto& [id, fd] : commandFds) close(fd);
  commandFds.clear();
  for (int* fd : {&reportRead, &reportWrite})
    if (*fd >= 0) {
      close(*fd);
      *fd = -1;
    }
  if (!dir.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    dir.clear();
  }
}

bool States::startFromTheBeginning(ef::Engine& engine, const LevelGoals& goals, Solo solo, int id,
                                   const std::vector<InputChange>& changes, int frame, std::string& error,
                                   int firstMove) {
  if (mkfifo(commandPipe(dir, id).c_str(), 0600) != 0) return fail(error, "mkfifo");
  std::fflush(nullptr);
  const pid_t coordinator = getpid();
  const pid_t child = fork();
  if (child < 0) return fail(error, "fork");
  if (child != 0) {
    // Both sides set the group, so that the child is in it before either goes
    // on: a stop right after this fork must reach it too.
    setpgid(child, group);
    return true;
  }
  setpgid(0, group);
  signal(SIGINT, SIG_DFL);
  signal(SIGTERM, SIG_DFL);
  // Only the coordinator may hold the command pipes: a state ends once its pipe closes.
  for (auto& [other, fd] : commandFds) close(fd);
  close(reportRead);
  MacroDriver driver(engine, goals, solo);
  unsigned held = 0;
  bool swapDown = false;
  std::vector<InputChange> made;
  auto next = changes.begin();
  for (int f = 0; f < frame; ++f) {
    for (; next != changes.end() && next->frame == f; ++next) switch (next->what) {
        case InputChange::LeftDown: held |= MacroDriver::kLeft; break;
        case InputChange::LeftUp: held &= ~MacroDriver::kLeft; break;
        case InputChange::RightDown: held |= MacroDriver::kRight; break;
        case InputChange::RightUp: held &= ~MacroDriver::kRight; break;
        case InputChange::UpDown: held |= MacroDriver::kUp; break;
        case InputChange::UpUp: held &= ~MacroDriver::kUp; break;
        case InputChange::SwapDown: swapDown = true; break;
        case InputChange::SwapUp: swapDown = false; break;
      }
    std::string why;
    if (!driver.frame(held, swapDown, made, why)) _exit(1);
  }
  runState({dir, reportWrite, coordinator, solo, streams}, driver, id, firstMove);
}

void States::drop(int id, pid_t pid) {
  if (pid > 0) kill(pid, SIGKILL);
  std::error_code ec;
  std::filesystem::remove(commandPipe(dir, id), ec);
}

bool States::keep(int id) {
  const int fd = ::open(commandPipe(dir, id).c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  commandFds[id] = fd;
  return true;
}

void States::release(int id) {
  auto it = commandFds.find(id);
  if (it == commandFds.end()) return;
  close(it->second);
  commandFds.erase(it);
  std::error_code ec;
  std::filesystem::remove(commandPipe(dir, id), ec);
}

bool States::ask(int parent, int macro, int id, bool again) {
  if (mkfifo(commandPipe(dir, id).c_str(), 0600) != 0 && !(again && errno == EEXIST)) return false;
  Command c;
  c.macro = macro;
  c.id = id;
  return send(parent, c);
}

bool States::askStream(int parent, int stream, const std::vector<int>& ids) {
  Command c;
  c.stream = stream;
  c.id = ids.front();
  for (std::size_t i = 0; i < ids.size() && i < static_cast<std::size_t>(kMaxStream); ++i) {
    if (mkfifo(commandPipe(dir, ids[i]).c_str(), 0600) != 0) return false;
    c.ids[i] = ids[i];
  }
  return send(parent, c);
}

bool States::send(int parent, const Command& c) {
  auto it = commandFds.find(parent);
  return it != commandFds.end() && writeAll(it->second, &c, sizeof c);
}

bool States::report(Report& r, double seconds) {
  pollfd p{reportRead, POLLIN, 0};
  for (;;) {
    const int n = poll(&p, 1, static_cast<int>(std::max(1.0, seconds * 1000)));
    if (n < 0 && errno == EINTR && !interruptedBy) continue;
    if (n <= 0) return false;
    const bool got = readAll(reportRead, &r, sizeof r);
    int status = 0;
    while (waitpid(-1, &status, WNOHANG) > 0)
      if (WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL) crashed = WTERMSIG(status);
    return got;
  }
}

bool States::fail(std::string& error, const char* call) {
  error = std::string(call) + ": " + std::strerror(errno);
  return false;
}

}  // namespace finder

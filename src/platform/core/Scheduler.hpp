#pragma once
// Runs the routines and delayed calls of components. Both belong to the
// component that started them and end with it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ObjectRef.hpp"
#include "platform/core/Routine.hpp"

namespace ef {

class Component;
class Time;

class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  /// Takes over a routine that has run up to its first wait (or finished).
  RoutineHandle start(Component& owner, Routine routine, const Time& now);
  /// Stops one routine; unknown or finished ones are ignored.
  void stop(RoutineHandle handle);
  /// Stops every routine of `owner`.
  void stopAll(const Component& owner);
  /// Calls `owner`'s operation `name` once scaled time reaches `dueTime` (seconds).
  void callLater(Component& owner, std::string name, double dueTime);
  /// Cancels pending calls of `owner` named `name` (every one when empty).
  void cancel(const Component& owner, std::string_view name);
  bool isPending(const Component& owner, std::string_view name) const;
  /// Drops every routine and call of `owner`, which is going.
  void forget(const Component& owner);

  /// Resumes the routines whose wait is over, then makes the delayed calls that are due.
  void run(const Time& now);

  /// Number of live routines (for tests and diagnostics).
  std::size_t routineCount() const { return routines_.size(); }

 private:
  struct Entry {
    std::uint64_t id;
    const Component* owner;
    Routine::Handle handle;
    double dueTime;          // scaled or real seconds, by the wait's kind
    std::uint64_t dueFrame;  // for next-frame waits
    RoutineWait::Kind kind;
    bool stopped = false;
  };
  struct Call {
    Component* owner;
    std::string name;
    double dueTime;
    bool cancelled = false;
  };

  void arm(Entry& e, const Time& now);
  bool isDue(const Entry& e, const Time& now) const;
  void sweep();

  std::vector<Entry> routines_;
  std::vector<Call> calls_;
  std::uint64_t nextId_ = 1;
  bool running_ = false;
};

}  // namespace ef

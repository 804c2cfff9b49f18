/*
 * Keeps one list of coroutines and one of delayed named calls; run() resumes the due coroutines
 * first, then makes the due calls. Stopping and cancelling mark entries and leave removal to
 * sweep(), which holds off while run() walks the lists. That keeps run()'s indexes valid and
 * avoids destroying a coroutine while it executes. arm() turns a routine's current wait into a due
 * frame and time, which isDue() tests.
 */
#include "platform/core/Scheduler.hpp"

#include <algorithm>

#include "platform/core/Component.hpp"
#include "platform/core/Time.hpp"

namespace ef {

Scheduler::~Scheduler() {
  for (Entry& e : routines_)
    if (e.handle) e.handle.destroy();
}

// Reads the wait from the promise, so it has to run again after each resume that leaves the
// routine unfinished. A wait of 0.5 scaled seconds armed in frame 10 at time 2.0 gives dueFrame 11
// and dueTime 2.5, and both must be reached.
void Scheduler::arm(Entry& e, const Time& now) {
  const RoutineWait w = e.handle.promise().wait;
  e.kind = w.kind;
  e.dueFrame = now.frameCount() + 1;
  switch (w.kind) {
    case RoutineWait::Kind::ScaledSeconds: e.dueTime = now.time() + w.seconds; break;
    case RoutineWait::Kind::RealSeconds: e.dueTime = now.realTime() + w.seconds; break;
    default: e.dueTime = 0; break;
  }
}

bool Scheduler::isDue(const Entry& e, const Time& now) const {
  // Every wait lasts at least until the next frame, as the host engines do.
  if (now.frameCount() < e.dueFrame) return false;
  switch (e.kind) {
    case RoutineWait::Kind::ScaledSeconds: return now.time() >= e.dueTime;
    case RoutineWait::Kind::RealSeconds: return now.realTime() >= e.dueTime;
    default: return true;
  }
}

RoutineHandle Scheduler::start(Component& owner, Routine routine, const Time& now) {
  // The scheduler owns the coroutine frame from here on, so one that has already finished is
  // destroyed at once instead of being listed.
  Routine::Handle h = routine.release();
  if (!h) return {};
  if (h.done()) {
    h.destroy();
    return {};
  }
  Entry e{nextId_++, &owner, h, 0, 0, RoutineWait::Kind::None};
  arm(e, now);
  routines_.push_back(e);
  return {e.id};
}

void Scheduler::stop(RoutineHandle handle) {
  for (Entry& e : routines_)
    if (e.id == handle.id) e.stopped = true;
  sweep();
}

void Scheduler::stopAll(const Component& owner) {
  for (Entry& e : routines_)
    if (e.owner == &owner) e.stopped = true;
  sweep();
}

void Scheduler::callLater(Component& owner, std::string name, double dueTime) {
  calls_.push_back({&owner, std::move(name), dueTime});
}

void Scheduler::cancel(const Component& owner, std::string_view name) {
  for (Call& c : calls_)
    if (c.owner == &owner && (name.empty() || c.name == name)) c.cancelled = true;
  sweep();
}

bool Scheduler::isPending(const Component& owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return !c.cancelled && c.owner == &owner && c.name == name; });
}

void Scheduler::forget(const Component& owner) {
  stopAll(owner);
  cancel(owner, {});
}

void Scheduler::sweep() {
  // While run() walks the lists, entries are only marked; run() removes them.
  if (running_) return;
  for (Entry& e : routines_)
    if (e.stopped && e.handle) {
      e.handle.destroy();
      // Emptied so that the erase below finds the entry and the destructor cannot destroy the
      // frame twice.
      e.handle = {};
    }
  std::erase_if(routines_, [](const Entry& e) { return !e.handle; });
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

void Scheduler::run(const Time& now) {
  running_ = true;
  // Routines and calls added while running wait for the next frame.
  const std::size_t routineCount = routines_.size();
  for (std::size_t i = 0; i < routineCount; ++i) {
    if (routines_[i].stopped || !isDue(routines_[i], now)) continue;
    Routine::Handle h = routines_[i].handle;
    h.resume();  // may start or stop routines: routines_ may grow, so index again below
    if (routines_[i].stopped) continue;
    if (h.done())
      routines_[i].stopped = true;
    else
      arm(routines_[i], now);
  }
  // Counted after the routines have run, so a call queued by a routine with its due time already
  // reached is made in this same run; one queued by another call waits.
  const std::size_t callCount = calls_.size();
  for (std::size_t i = 0; i < callCount; ++i) {
    if (calls_[i].cancelled || now.time() < calls_[i].dueTime) continue;
    // Marked before the call, so isPending() is already false inside the operation, which can
    // queue the same name again as a new entry.
    calls_[i].cancelled = true;
    Component* owner = calls_[i].owner;
    // Copied because the operation may queue calls and make calls_ reallocate.
    const std::string name = calls_[i].name;
    owner->callOperation(name);
  }
  running_ = false;
  sweep();
}

}  // namespace ef

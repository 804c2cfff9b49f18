#pragma once
// Routines: C++20 coroutines that a component starts and the engine resumes in
// the routine phase of each frame. A routine body waits with
//   co_await waitSeconds(1.0f);      // seconds of scaled time (stops at time scale 0)
//   co_await waitRealSeconds(5.0f);  // seconds of real time
//   co_await nextFrame();            // the next frame's routine phase
// and ends when it returns or when its owner stops it or goes.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace ef {

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, ScaledSeconds, RealSeconds, NextFrame };
  Kind kind = Kind::None;
  double seconds = 0;
};

/// The coroutine type of a routine. Create one by calling a function whose body
/// uses co_await and that returns Routine, then give it to Component::startRoutine.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    // The body runs at once, up to its first wait, like a plain call.
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  /// Hands the coroutine over (to the scheduler); this object becomes empty.
  Handle release() { return std::exchange(handle_, {}); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_{};
};

/// Identifies a started routine, for stopping it.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

/// Awaitable that records what the routine waits for and suspends it.
struct RoutineAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};

/// Waits `seconds` of scaled game time.
inline RoutineAwaiter waitSeconds(double seconds) { return {{RoutineWait::Kind::ScaledSeconds, seconds}}; }
/// Waits `seconds` of real time (not affected by the time scale).
inline RoutineAwaiter waitRealSeconds(double seconds) { return {{RoutineWait::Kind::RealSeconds, seconds}}; }
/// Waits until the next frame.
inline RoutineAwaiter nextFrame() { return {{RoutineWait::Kind::NextFrame, 0}}; }

}  // namespace ef

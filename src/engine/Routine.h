// Timed routines as C++20 coroutines. A routine function returns `Routine` and waits with
// `co_await WaitSeconds(s)`, `WaitRealtime(s)`, `NextFrame()`, `NextFixedStep()`, `EndOfFrame()`,
// `WaitUntil(pred)` or another `Routine` (which then runs to its end first).
// The scheduler resumes them once per frame after the behaviours' Update.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Behaviour;

enum class WaitKind { None, Seconds, Realtime, NextFrame, FixedStep, EndOfFrame, Until };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0;        // scaled time (Seconds) or real time (Realtime) at which the wait ends
  int64_t frame = 0;       // frame in which the wait began
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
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
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;

  explicit operator bool() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a child: the parent continues when the child ends.
  bool await_ready() const noexcept { return !handle_; }
  void await_suspend(std::coroutine_handle<promise_type> parent);
  void await_resume() noexcept {}

 private:
  Handle handle_;
};

/// Identifies a started routine; stays valid (and harmless) after the routine ends.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

struct WaitAwaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() noexcept {}
};

/// Waits the given seconds of scaled time; a time scale of 0 holds it.
WaitAwaiter WaitSeconds(float seconds);
/// Waits the given seconds of real time, whatever the time scale.
WaitAwaiter WaitRealtime(float seconds);
WaitAwaiter NextFrame();
WaitAwaiter NextFixedStep();
WaitAwaiter EndOfFrame();
WaitAwaiter WaitUntil(std::function<bool()> predicate);
/// Waits while the predicate holds.
WaitAwaiter WaitWhile(std::function<bool()> predicate);

struct RoutineEntry;

/// The scheduler of every routine; the engine's frame loop drives it.
///
/// Waiting routines are filed by what they wait for: scaled and real-time waits in two timer heaps, next
/// frame, fixed step, end of frame and predicates in lists. A pass touches only the routines that are due
/// (and polls every predicate), and resumes them in the order they were started. Each behaviour keeps
/// a list of its own routines, so stopping them costs what they are.
class RoutineScheduler {
 public:
  static RoutineHandle Start(Behaviour* owner, Routine routine);
  static void Stop(RoutineHandle handle);
  static void StopAll(const Behaviour* owner);
  static bool IsRunning(RoutineHandle handle);
  static size_t Count();
  /// Resumes the routines whose wait of one of these kinds is over.
  static void Resume(bool fixedPhase, bool endOfFramePhase);
  static void Clear();
};

}  // namespace engine

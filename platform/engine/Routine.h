#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;

// Where a running routine's bookkeeping lives: a slot of its scheduler.
struct RoutineSlotRef {
  RoutineScheduler* scheduler = nullptr;
  uint32_t slot = 0;
};

// A timed routine, written as a C++20 coroutine:
//   Routine Blink() { while (true) { co_await Wait(0.5f); ... } }
// Started through Component::StartRoutine, it runs at once up to its first wait.
// Another Routine can be awaited inside it and runs to its end first.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineSlotRef owner;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    [[noreturn]] void unhandled_exception() const noexcept;
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Awaiting a routine inside another runs it as part of the outer one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> outer) noexcept {
    handle_.promise().owner = outer.promise().owner;
    handle_.promise().continuation = outer;
    return handle_;
  }
  void await_resume() const noexcept {}

  Handle Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// A started routine, to stop it later. Empty when the start was refused.
struct RoutineHandle {
  uint32_t slot = UINT32_MAX;
  uint32_t generation = 0;
  explicit operator bool() const { return slot != UINT32_MAX; }
  bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind : uint8_t { None, NextFrame, GameTime, RealTime, Until };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
  std::function<bool()> predicate;
};

// Registers the suspended coroutine with its scheduler.
void SuspendRoutine(RoutineSlotRef owner, std::coroutine_handle<> top, WaitRequest request);

struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    SuspendRoutine(h.promise().owner, h, std::move(request));
  }
  void await_resume() const noexcept {}
};

// Waits this many seconds of game time (frozen while the time scale is 0).
inline WaitAwaiter Wait(double seconds) {
  return {{WaitKind::GameTime, seconds, {}}};
}
// Waits this many seconds of real time, whatever the time scale.
inline WaitAwaiter WaitRealtime(double seconds) {
  return {{WaitKind::RealTime, seconds, {}}};
}
// Waits until the next frame's routine phase.
inline WaitAwaiter NextFrame() {
  return {{WaitKind::NextFrame, 0, {}}};
}
// Checks the condition once a frame, from the next frame on.
inline WaitAwaiter Until(std::function<bool()> predicate) {
  return {{WaitKind::Until, 0, std::move(predicate)}};
}

}  // namespace engine

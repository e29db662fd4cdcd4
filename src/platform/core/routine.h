#pragma once
// Routines: C++20 coroutines owned by a behaviour.
//
//   Routine Behaviour::Flee() {
//     co_await Wait(2);          // scaled seconds: held while the game is paused
//     co_await WaitRealtime(1);  // real seconds
//     co_await NextFrame();
//     co_await OtherRoutine();   // nested: runs to its end, then this one goes on
//   }
//   StartCoroutine(Flee());
//
// A routine ends when its behaviour's object is deactivated or destroyed; its
// frame (and every nested frame) is freed then.
#include <coroutine>
#include <cstdint>
#include <exception>

namespace platform {

using RoutineId = std::uint64_t;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine runs it nested inside the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
  void await_resume() const noexcept {}

  // The scheduler takes ownership of a root routine's frame.
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

// Waits `seconds` of scaled game time (time scale 0 holds it).
struct Wait {
  double seconds;
  explicit Wait(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const noexcept;
  void await_resume() const noexcept {}
};

// Waits `seconds` of real time, whatever the time scale.
struct WaitRealtime {
  double seconds;
  explicit WaitRealtime(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes in the next frame's routine step.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace platform

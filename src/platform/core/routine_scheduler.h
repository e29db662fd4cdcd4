#pragma once
// Keeps the running routines and delayed calls of a scene and resumes them once
// per frame, after Update. Private to the engine.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/routine.h"

namespace platform {

class Behaviour;

class RoutineScheduler {
 public:
  enum class WaitKind { Frame, Scaled, Realtime };

  struct Slot {
    RoutineId id = 0;
    Behaviour* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> resumePoint;
    WaitKind kind = WaitKind::Frame;
    double wakeAt = 0;       // seconds on the clock that `kind` names
    long long frameSet = 0;  // frame in which the wait began (a frame wait resumes after it)
    bool running = false;
    bool cancelled = false;
  };

  struct DelayedCall {
    Behaviour* owner = nullptr;
    std::function<void()> call;
    std::string key;
    double dueAt = 0;  // scaled time
    bool cancelled = false;
  };

  ~RoutineScheduler();

  RoutineId Start(Behaviour* owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(Behaviour* owner);
  // Resumes every routine whose wait is over, then runs due delayed calls.
  void Tick();
  void Clear();
  std::size_t RunningCount() const;

  void AddDelayedCall(Behaviour* owner, std::function<void()> call, double seconds, std::string key);
  void CancelDelayedCalls(Behaviour* owner, const std::string* key);
  bool HasDelayedCall(const Behaviour* owner, const std::string* key) const;

  // The slot whose routine is executing right now (what Wait and friends attach to).
  static Slot* Current();

 private:
  void Resume(Slot& slot);
  void Free(Slot& slot);
  void Compact();

  std::vector<std::unique_ptr<Slot>> slots_;
  std::vector<DelayedCall> calls_;
  RoutineId nextId_ = 1;
  bool ticking_ = false;
};

}  // namespace platform

/*
 * Runs coroutines as routines that belong to an owner, along with callbacks that fire after a
 * delay. Start moves a routine's frame into a slot and runs it at once up to its first wait. The
 * awaiters reach that slot through the thread-local g_current, which Resume sets, and note there
 * where and when to go on. Tick later compares those notes with the clocks and resumes what is
 * due, then runs the due delayed calls. While ticking_ is set, slots and calls are only marked or
 * emptied, and the vectors shrink once the pass is over.
 */
#include "platform/core/routine_scheduler.h"

#include <algorithm>
#include <cassert>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace platform {
namespace {
// Null unless a Resume is on the stack of this thread, which is how a wait can tell that it runs
// outside a started routine.
thread_local RoutineScheduler::Slot* g_current = nullptr;
// Scaled waits compare with a little slack so that a wait of exactly n frames
// never slips a frame through rounding.
constexpr double kWakeSlack = 1e-9;

// The handle may belong to a routine nested deep inside the root. Storing it as resumePoint lets
// Tick continue the innermost coroutine directly, while root stays the frame that owns the chain.
void SuspendOn(std::coroutine_handle<> h, RoutineScheduler::WaitKind kind, double wakeAt) {
  RoutineScheduler::Slot* slot = RoutineScheduler::Current();
  assert(slot && "a routine must be started with StartCoroutine before it can wait");
  if (!slot) return;
  slot->resumePoint = h;
  slot->kind = kind;
  slot->wakeAt = wakeAt;
  // Tick skips a slot whose frameSet is not below the current frame, so even a wait of 0 seconds
  // begun in frame 10 resumes in frame 11 at the earliest.
  slot->frameSet = Time::frameCount;
}
}  // namespace

// --- Routine ---

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  // A finished nested routine hands control straight to the one awaiting it. A root has no
  // continuation, so the no-op handle returns control to Resume, which then finds the root done.
  if (auto next = h.promise().continuation) return next;
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    // The frame held so far has no other owner here and would leak if it were overwritten. The
    // self-assignment test keeps this from destroying the frame about to be kept.
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Notes who waits, then returns the child's handle so that the child starts at once on the same
// slot, with no extra frame in between.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) noexcept {
  handle_.promise().continuation = parent;
  return handle_;
}

void Wait::await_suspend(std::coroutine_handle<> h) const noexcept {
  SuspendOn(h, RoutineScheduler::WaitKind::Scaled, Time::time + seconds);
}

void WaitRealtime::await_suspend(std::coroutine_handle<> h) const noexcept {
  SuspendOn(h, RoutineScheduler::WaitKind::Realtime, Time::realtimeSinceStartup + seconds);
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const noexcept {
  SuspendOn(h, RoutineScheduler::WaitKind::Frame, 0);
}

// --- RoutineScheduler ---

RoutineScheduler::Slot* RoutineScheduler::Current() { return g_current; }

RoutineScheduler::~RoutineScheduler() { Clear(); }

// Takes the frame over from the routine. An empty routine gives 0, while real ids count up from 1.
RoutineId RoutineScheduler::Start(Behaviour* owner, Routine routine) {
  Routine::Handle root = routine.Release();
  if (!root) return 0;
  auto slot = std::make_unique<Slot>();
  slot->id = nextId_++;
  slot->owner = owner;
  slot->root = root;
  slot->resumePoint = root;
  Slot* raw = slot.get();
  // Copied first because Resume may compact the list and delete the slot before it returns.
  const RoutineId id = raw->id;
  slots_.push_back(std::move(slot));
  // A routine that ends before its first wait is freed inside Resume.
  Resume(*raw);
  return id;
}

void RoutineScheduler::Resume(Slot& slot) {
  // A running routine may start another, so resumes can nest. Restoring the outer slot lets the
  // outer routine's next wait attach to its own slot again.
  Slot* previous = g_current;
  g_current = &slot;
  slot.running = true;
  slot.resumePoint.resume();
  slot.running = false;
  g_current = previous;
  // Covers a routine that has finished and one that was stopped while it ran. After the Compact
  // that follows, the slot may be gone and must not be touched.
  if (slot.root && (slot.cancelled || slot.root.done())) Free(slot);
  if (!ticking_) Compact();
}

// A routine that stops itself, or an outer one that started it, cannot be destroyed while its code
// is on the stack. It runs on to its next suspension, and Resume frees it there.
void RoutineScheduler::Free(Slot& slot) {
  if (slot.running) {
    // It is our caller: free it once it has suspended.
    slot.cancelled = true;
    return;
  }
  if (slot.root) {
    // Destroying the root frame destroys every nested routine awaited inside it.
    Routine::Handle root = slot.root;
    // Emptied before the destroy, so that code run by the frame's destructors finds no root here
    // to destroy a second time.
    slot.root = {};
    root.destroy();
  }
  slot.owner = nullptr;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& s : slots_)
    if (s->id == id && s->root) Free(*s);
  if (!ticking_) Compact();
}

void RoutineScheduler::StopAll(Behaviour* owner) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = *slots_[i];
    if (s.owner == owner && s.root) Free(s);
  }
  if (!ticking_) Compact();
}

void RoutineScheduler::Tick() {
  ticking_ = true;
  const long long frame = Time::frameCount;
  // Indexed, with the size read anew, because a resumed routine may start others and grow the
  // vector. Slots live behind unique_ptr, so `s` stays valid when that happens.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = *slots_[i];
    if (!s.root || s.cancelled || s.frameSet >= frame) continue;
    bool due = false;
    switch (s.kind) {
      case WaitKind::Frame: due = true; break;
      case WaitKind::Scaled: due = Time::time + kWakeSlack >= s.wakeAt; break;
      case WaitKind::Realtime: due = Time::realtimeSinceStartup + kWakeSlack >= s.wakeAt; break;
    }
    if (due) Resume(s);
  }
  // Delayed calls added while running these wait at least until the next frame.
  const std::size_t n = calls_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (calls_[i].cancelled || Time::time + kWakeSlack < calls_[i].dueAt) continue;
    // Marked before it runs, so HasDelayedCall no longer counts it and the sweep below removes it.
    calls_[i].cancelled = true;
    // Moved to a local because the call may add delayed calls, and growing calls_ would move the
    // function while it executes.
    auto call = std::move(calls_[i].call);
    call();
  }
  std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
  ticking_ = false;
  Compact();
}

void RoutineScheduler::Compact() {
  std::erase_if(slots_, [](const std::unique_ptr<Slot>& s) { return !s->root; });
}

void RoutineScheduler::Clear() {
  for (auto& s : slots_) {
    s->running = false;
    if (s->root) {
      Routine::Handle root = s->root;
      s->root = {};
      root.destroy();
    }
  }
  slots_.clear();
  calls_.clear();
}

std::size_t RoutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(slots_.begin(), slots_.end(), [](auto& s) { return s->root != nullptr; }));
}

void RoutineScheduler::AddDelayedCall(Behaviour* owner, std::function<void()> call, double seconds, std::string key) {
  calls_.push_back({owner, std::move(call), std::move(key), Time::time + seconds, false});
}

void RoutineScheduler::CancelDelayedCalls(Behaviour* owner, const std::string* key) {
  // A null key matches all of the owner's calls. During a tick they are only marked, since erasing
  // would shift the indices Tick is walking.
  for (auto& c : calls_)
    if (c.owner == owner && (!key || c.key == *key)) c.cancelled = true;
  if (!ticking_) std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

bool RoutineScheduler::HasDelayedCall(const Behaviour* owner, const std::string* key) const {
  for (auto& c : calls_)
    if (!c.cancelled && c.owner == owner && (!key || c.key == *key)) return true;
  return false;
}

}  // namespace platform

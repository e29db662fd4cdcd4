// Routines and delayed calls, exact to the frame at every time scale.
#include <gtest/gtest.h>

#include "kit/test_game.h"

using namespace platform;

namespace {

// Behaviours start routines that record a frame number, a log line or a counter when they resume,
// and the tests step a simulated game at 60 frames a second to see exactly when that happens.
// StartCoroutine runs a routine at once up to its first wait; one started in Start therefore
// begins in frame 1. The engine's RunningCount and a count of live locals show whether finished or
// stopped routines were released.
class Waiter : public Behaviour {
 public:
  double seconds = 1;
  bool realtime = false;
  long long doneFrame = -1;
  void Start() override { StartCoroutine(Run()); }
  Routine Run() {
    if (realtime) co_await WaitRealtime(seconds);
    else co_await Wait(seconds);
    doneFrame = Time::frameCount;
  }
};

struct ScaleCase {
  float scale;
  double seconds;
  long long expectedFrame;  // the frame in which the wait ends (started in frame 1)
};

class RoutineScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(RoutineScaleTest, ScaledWaitEndsOnTheRightFrame) {
  testkit::TestGame game;
  const ScaleCase& c = GetParam();
  Time::timeScale = c.scale;
  auto* w = game.CreateWith<Waiter>("w");
  // Setting this after creation is early enough, because Start, which reads it, waits for the
  // first frame.
  w->seconds = c.seconds;
  game.Frames(static_cast<int>(c.expectedFrame) - 1);
  // One frame before the expected one the wait must still be pending, so ending early fails as
  // surely as ending late.
  EXPECT_EQ(w->doneFrame, -1);
  game.Frames(1);
  EXPECT_EQ(w->doneFrame, c.expectedFrame);
}

// The frame is 1 + seconds / scale * 60: one second at scale 0.25 takes four real seconds, 240
// frames, and ends in frame 241. A wait of zero still gives up the current frame and ends in frame
// 2.
INSTANTIATE_TEST_SUITE_P(Scales, RoutineScaleTest,
                         ::testing::Values(ScaleCase{1.0f, 1.0, 61}, ScaleCase{1.0f, 23.0, 1 + 23 * 60},
                                           ScaleCase{0.25f, 1.0, 241}, ScaleCase{1.0f, 0.0, 2}),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) {
                           // Test names may not contain a dot, so both numbers are scaled to
                           // integers: 0.25 and 1.0 become scale25_wait10.
                           return "scale" + std::to_string(static_cast<int>(info.param.scale * 100)) + "_wait" +
                                  std::to_string(static_cast<int>(info.param.seconds * 10));
                         });

TEST(Routine, TimeScaleZeroHoldsScaledWaitsButNotRealtimeOnes) {
  testkit::TestGame game;
  auto* scaled = game.CreateWith<Waiter>("s");
  auto* real = game.CreateWith<Waiter>("r");
  real->realtime = true;
  game.Frames(1);
  Time::timeScale = 0;
  game.Frames(600);
  EXPECT_EQ(scaled->doneFrame, -1);
  EXPECT_EQ(real->doneFrame, 61);
  Time::timeScale = 1;
  game.Frames(60);
  // One starting frame, 600 frames in which scaled time stood still, then the 60 frames of the
  // wait.
  EXPECT_EQ(scaled->doneFrame, 661);
}

TEST(Routine, TwentyThreeSecondsAreExactlyThatManyFrames) {
  testkit::TestGame game;
  game.Frames(23 * 60);
  // Compared without tolerance: 1/60 has no exact binary form, yet 1380 frames must not let the
  // clock drift.
  EXPECT_EQ(Time::time, 23.0);
}

class Nested : public Behaviour {
 public:
  std::vector<std::string> log;
  Routine Inner() {
    log.push_back("inner begins");
    co_await Wait(0.5);
    log.push_back("inner ends");
  }
  Routine Outer() {
    log.push_back("outer begins");
    co_await Inner();
    log.push_back("outer resumes");
    co_await NextFrame();
    log.push_back("outer ends");
  }
};

TEST(Routine, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
  testkit::TestGame game;
  auto* n = game.CreateWith<Nested>("n");
  n->StartCoroutine(n->Outer());
  EXPECT_EQ(n->log, (std::vector<std::string>{"outer begins", "inner begins"}));
  game.Seconds(0.5);
  // The inner routine's end and the outer one's resumption fall in the same frame; returning from
  // a nested routine costs no extra frame.
  EXPECT_EQ(n->log.size(), 4u);
  EXPECT_EQ(n->log[3], "outer resumes");
  game.Frames(1);
  EXPECT_EQ(n->log.back(), "outer ends");
  EXPECT_EQ(game.engine().routines().RunningCount(), 0u);
}

// Held as a local in a routine, it is destroyed with the routine's frame, so alive tells how many
// such frames exist.
struct Counted {
  static inline int alive = 0;
  Counted() { ++alive; }
  ~Counted() { --alive; }
};

class Forever : public Behaviour {
 public:
  int ticks = 0;
  Routine Inner() {
    Counted c;
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  }
  Routine Outer() {
    Counted c;
    co_await Inner();
  }
  void Start() override { StartCoroutine(Outer()); }
};

TEST(Routine, DeactivationAndDestructionEndRoutinesAndFreeTheirFrames) {
  testkit::TestGame game;
  auto* f = game.CreateWith<Forever>("f");
  game.Frames(3);
  EXPECT_EQ(Counted::alive, 2);
  EXPECT_EQ(f->ticks, 3);
  f->gameObject()->SetActive(false);
  // Checked without running a frame: deactivation frees the routines immediately, while Destroy
  // below needs the frame to end.
  EXPECT_EQ(Counted::alive, 0) << "both frames freed when the object goes inactive";
  game.Frames(3);
  EXPECT_EQ(f->ticks, 3);

  auto* g = game.CreateWith<Forever>("g");
  game.Frames(2);
  EXPECT_EQ(Counted::alive, 2);
  Destroy(g->gameObject());
  game.Frames(1);
  EXPECT_EQ(Counted::alive, 0);
}

TEST(Routine, ARoutineMayDeactivateItsOwnObject) {
  struct SelfStop : Behaviour {
    Routine Run() {
      co_await NextFrame();
      // The routine is executing here, and a coroutine may only be destroyed while suspended. It
      // has to survive this call and be dropped at the next wait.
      gameObject()->SetActive(false);
      co_await NextFrame();
      reachedAfter = true;
    }
    bool reachedAfter = false;
  };
  testkit::TestGame game;
  auto* s = game.CreateWith<SelfStop>("s");
  s->StartCoroutine(s->Run());
  game.Frames(5);
  EXPECT_FALSE(s->reachedAfter);
  EXPECT_EQ(game.engine().routines().RunningCount(), 0u);
}

TEST(Routine, ThousandsStartedInOneFrame) {
  struct Many : Behaviour {
    int finished = 0;
    Routine One() {
      co_await Wait(0.1);
      ++finished;
    }
    void Start() override {
      for (int i = 0; i < 5000; ++i) StartCoroutine(One());
    }
  };
  testkit::TestGame game;
  auto* m = game.CreateWith<Many>("m");
  game.Frames(1);
  EXPECT_EQ(game.engine().routines().RunningCount(), 5000u);
  game.Seconds(0.2);
  EXPECT_EQ(m->finished, 5000);
  EXPECT_EQ(game.engine().routines().RunningCount(), 0u);
}

TEST(Invoke, DelayedCallRunsOnceAtItsTimeAndCanBeCancelled) {
  struct Caller : Behaviour {
    int calls = 0, others = 0;
    void Hit() { ++calls; }
    void Other() { ++others; }
  };
  testkit::TestGame game;
  auto* c = game.CreateWith<Caller>("c");
  c->Invoke(&Caller::Hit, 2.0);
  c->Invoke(&Caller::Other, 1.0);
  EXPECT_TRUE(c->IsInvoking(&Caller::Hit));
  c->CancelInvoke(&Caller::Other);
  game.Frames(119);
  EXPECT_EQ(c->calls, 0);
  // Queued before the first frame, at time zero, the two-second call is due on frame 120. The 120
  // frames after that show it does not repeat.
  game.Frames(1);
  EXPECT_EQ(c->calls, 1);
  game.Frames(120);
  EXPECT_EQ(c->calls, 1);
  EXPECT_EQ(c->others, 0);
}

}  // namespace

namespace {

class Quick : public Behaviour {
 public:
  int ran = 0;
  Routine Run() {
    ++ran;
    // Without this the body would be an ordinary function that returns no Routine.
    co_return;
  }
};

// Started outside the frame loop (from a trigger, say), a routine that ends
// before its first wait is freed at once; starting it must not touch it after.
TEST(RoutineTest, ARoutineThatEndsBeforeItsFirstWaitIsStartedCleanly) {
  testkit::TestGame game;
  auto* q = game.CreateWith<Quick>("q");
  const RoutineId first = q->StartCoroutine(q->Run());
  const RoutineId second = q->StartCoroutine(q->Run());
  EXPECT_EQ(q->ran, 2);
  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);
  game.Frames(1);
}

}  // namespace

// The frame loop: physics steps taken in scaled time, and the order of the hooks.
#include <gtest/gtest.h>

#include "kit/test_game.h"

using namespace platform;

namespace {

struct StepCounter : Behaviour {
  int fixed = 0;
  void FixedUpdate() override { ++fixed; }
};

TEST(FrameLoop, PhysicsStepsFollowScaledTime) {
  struct Case {
    float scale;
    float fixedStep;
    int frames;
    int expectedSteps;
  };
  const Case cases[] = {
      {1.0f, 0.02f, 60, 50},                         // one second of 0.02 s steps
      {0.5f, 0.02f, 60, 25},  {0.0f, 0.02f, 60, 0},  // paused: no physics
      {0.1f, 0.002f, 60, 50},                        // slow motion with the step scaled alike
      {4.0f, 0.02f, 15, 50},
  };
  for (const Case& c : cases) {
    testkit::TestGame game;
    auto* counter = game.CreateWith<StepCounter>("c");
    Time::timeScale = c.scale;
    Time::fixedDeltaTime = c.fixedStep;
    game.Frames(c.frames);
    EXPECT_EQ(counter->fixed, c.expectedSteps) << "scale " << c.scale;
  }
}

TEST(FrameLoop, StepsPerFrameAreBounded) {
  testkit::TestGame game;
  auto* counter = game.CreateWith<StepCounter>("c");
  Time::timeScale = 100;
  game.Frames(1);
  EXPECT_LE(counter->fixed, game.engine().maxPhysicsStepsPerFrame);
  EXPECT_GT(counter->fixed, 0);
}

TEST(FrameLoop, HookOrderWithinAFrame) {
  static std::vector<std::string> order;
  struct Hooks : Behaviour {
    void FixedUpdate() override { order.push_back("FixedUpdate"); }
    void Update() override {
      order.push_back("Update");
      Invoke(&Hooks::Delayed, 0);
    }
    void Delayed() { order.push_back("Invoke"); }
    void LateUpdate() override { order.push_back("LateUpdate"); }
    void OnGUI() override { order.push_back("OnGUI"); }
  };
  testkit::TestGame game;
  game.CreateWith<Hooks>("h");
  Time::fixedDeltaTime = 1.0f / 60.0f;
  game.Frames(1);
  order.clear();
  game.Frames(1);
  // The call queued in the previous frame's Update runs after this frame's Update.
  EXPECT_EQ(order, (std::vector<std::string>{"FixedUpdate", "Update", "Invoke", "LateUpdate", "OnGUI"}));
}

}  // namespace

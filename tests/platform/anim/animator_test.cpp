// Animator parameters set and read by name, and the state machine they drive,
// as the dinosaurs' Patrol and flying controllers use them.
#include "platform/anim/anim.h"

#include <gtest/gtest.h>

#include "kit/test_game.h"

namespace {

using namespace platform;
using Mode = AnimatorCondition::Mode;

// A walking dinosaur: idle <-> walk by two bools, chase and die from anywhere.
std::shared_ptr<AnimatorController> DinoController() {
  // A transition lists its source, target, conditions, blend time in seconds and, where given, an
  // exit time as a fraction of the source clip. An empty source stands for any state.
  auto c = std::make_shared<AnimatorController>();
  // The third argument is the starting value, so IdleToWalk begins as true and the test of
  // starting values relies on it.
  c->AddParameter("IdleToWalk", AnimatorParameterType::Bool, 1)
      .AddParameter("WalkToIdle", AnimatorParameterType::Bool)
      .AddParameter("ToChase", AnimatorParameterType::Bool)
      .AddParameter("ToDie", AnimatorParameterType::Bool)
      .AddParameter("Roar", AnimatorParameterType::Trigger)
      .AddParameter("Speed", AnimatorParameterType::Float);
  // The number is the clip length in seconds. The false on "die" and "roar" makes them play
  // through once instead of looping.
  c->AddState("walk", 1.2f)
      .AddState("idle", 2.0f)
      .AddState("run", 0.6f)
      .AddState("die", 1.5f, false)
      .AddState("roar", 1.0f, false);
  c->defaultState = "walk";
  c->AddTransition({"walk", "idle", {{Mode::If, "WalkToIdle"}}, 0.5f});
  // Two conditions, so that with both bools true the machine rests in idle instead of bouncing
  // between the two states.
  c->AddTransition({"idle", "walk", {{Mode::If, "IdleToWalk"}, {Mode::IfNot, "WalkToIdle"}}, 0.5f});
  // ToDie is a bool and stays true after the switch; what keeps "die" from starting over is that
  // an any-state transition does not lead into the state already current.
  c->AddTransition({"", "die", {{Mode::If, "ToDie"}}, 0.2f});
  c->AddTransition({"walk", "run", {{Mode::If, "ToChase"}, {Mode::Greater, "Speed", 2}}, 0});
  c->AddTransition({"", "roar", {{Mode::If, "Roar"}}, 0});
  // There are no conditions here: the exit time alone holds the roar until 0.9 of its 1 s, then a
  // blend of 0.1 s leads to "run".
  c->AddTransition({"roar", "run", {}, 0.1f, 0.9f});
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    animator = game.CreateWith<Animator>("TRex");
    animator->runtimeAnimatorController = DinoController();
  }
  std::string State() { return animator->GetCurrentAnimatorStateInfo().name; }
  testkit::TestGame game;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersAreSetAndReadByName) {
  EXPECT_TRUE(animator->GetBool("IdleToWalk")) << "starting value of the controller";
  EXPECT_FALSE(animator->GetBool("ToChase"));
  animator->SetBool("ToChase", true);
  animator->SetFloat("Speed", 3.5f);
  animator->SetInteger("Lap", 3);
  EXPECT_TRUE(animator->GetBool("ToChase"));
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 3.5f);
  EXPECT_EQ(animator->GetInteger("Lap"), 3) << "undeclared ones are added";
  EXPECT_FALSE(animator->GetBool("Nothing"));
  EXPECT_EQ(animator->GetFloat("Nothing"), 0);
  // Setting an unknown name adds it, but the two reads above gave false and 0 without adding
  // anything.
  EXPECT_FALSE(animator->HasParameter("Nothing"));
  animator->SetTrigger("Roar");
  EXPECT_TRUE(animator->GetTrigger("Roar"));
  animator->ResetTrigger("Roar");
  EXPECT_FALSE(animator->GetTrigger("Roar"));

  // Without a controller the animator is a plain parameter store.
  auto* bare = game.CreateWith<Animator>("Pteranodon");
  bare->SetBool("FlightGrowl", true);
  bare->SetBool("Die", false);
  // Frames pass to show that updates without a controller leave the stored values alone and bring
  // no clips.
  game.Frames(5);
  EXPECT_TRUE(bare->GetBool("FlightGrowl"));
  EXPECT_FALSE(bare->GetBool("Die"));
  EXPECT_TRUE(bare->GetClipWeights().empty());
}

TEST_F(AnimatorTest, BoolsDriveTransitionsThatBlendOverTheirDuration) {
  EXPECT_EQ(State(), "walk");
  game.Frames(10);
  EXPECT_EQ(State(), "walk") << "IdleToWalk alone leads nowhere from walk";
  // Patrol at rest: IdleToWalk false, WalkToIdle true.
  animator->SetBool("IdleToWalk", false);
  animator->SetBool("WalkToIdle", true);
  // Conditions are looked at during a frame, so the blend begins with the first one after the
  // bools change.
  game.Frames(1);
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(animator->GetNextAnimatorStateInfo().name, "idle");
  game.Frames(15);  // a quarter second into a half-second blend
  auto weights = animator->GetClipWeights();
  ASSERT_EQ(weights.size(), 2u);
  EXPECT_EQ(weights[0].name, "walk");
  EXPECT_EQ(weights[1].name, "idle");
  // A frame is 1/30 of this blend, about 0.033, so the tolerance of 0.04 leaves room for the frame
  // that started it: 16/30 is 0.533.
  EXPECT_NEAR(weights[1].weight, 0.5f, 0.04f);
  EXPECT_NEAR(weights[0].weight + weights[1].weight, 1, 1e-6f);
  game.Frames(30);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(State(), "idle");
  // And back to walking when the rest is over.
  animator->SetBool("IdleToWalk", true);
  animator->SetBool("WalkToIdle", false);
  game.Seconds(1);
  EXPECT_EQ(State(), "walk");
  // A condition on a float: chasing needs speed.
  animator->SetBool("ToChase", true);
  // Speed has not been set and is not greater than 2, so the ToChase bool alone must not start the
  // run.
  game.Frames(3);
  EXPECT_EQ(State(), "walk");
  animator->SetFloat("Speed", 5);
  game.Frames(1);
  EXPECT_EQ(State(), "run") << "a zero-length transition switches at once";
  // From any state.
  animator->SetBool("ToDie", true);
  game.Seconds(0.5);
  EXPECT_EQ(State(), "die");
  // With the 0.5 s before, this is well past the 1.5 s clip, so a restart of "die" would show in
  // the values below.
  game.Seconds(3);
  EXPECT_EQ(State(), "die") << "no transition from a state into itself";
  auto last = animator->GetClipWeights();
  ASSERT_EQ(last.size(), 1u);
  EXPECT_FLOAT_EQ(last[0].time, 1.5f) << "a clip that does not loop holds its end";
  // The pose time stops at the clip's end while normalizedTime goes on counting, unlike a
  // play-once clip of Animation, which stays at 1.
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1);
}

TEST_F(AnimatorTest, TriggersAreSpentAndExitTimesWait) {
  animator->SetTrigger("Roar");
  game.Frames(1);
  EXPECT_EQ(State(), "roar");
  EXPECT_FALSE(animator->GetTrigger("Roar")) << "used up by the transition";
  // Just over 0.8 s into a 1 s roar, still short of the 0.9 exit. The next 0.3 s take it past 0.9
  // and through the 0.1 s blend.
  game.Seconds(0.8);
  EXPECT_EQ(State(), "roar") << "waits for 90 % of the roar";
  game.Seconds(0.3);
  EXPECT_EQ(State(), "run");
  // A disabled animator holds still; time scale 0 too.
  animator->SetEnabled(false);
  const float before = animator->GetCurrentAnimatorStateInfo().normalizedTime;
  game.Seconds(1);
  // Compared exactly, since no progress at all may be added while the animator is disabled.
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, before);
  // Enabled again before the pause is tested, so that the time scale alone holds the state in the
  // second check.
  animator->SetEnabled(true);
  Time::timeScale = 0;
  game.Seconds(1);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, before);
  Time::timeScale = 1;
  // Played directly.
  animator->Play("idle", 0.5f);
  // No frame has run since Play, so the switch is immediate. The 0.5 is a fraction of the clip,
  // not seconds.
  EXPECT_EQ(State(), "idle");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
}

}  // namespace

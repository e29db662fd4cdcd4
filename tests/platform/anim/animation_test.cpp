// The clip player as the game drives it: Play every frame, play-once clips read
// for "progress past 0.9", cross-fades, wrap modes, and scaled time.
#include "platform/anim/anim.h"

#include <gtest/gtest.h>

#include "kit/test_game.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace {

using namespace platform;

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    anim = game.CreateWith<Animation>("Stag");
    anim->playAutomatically = false;
    anim->AddClip("walk", 1.0f, WrapMode::Loop);
    anim->AddClip("idle", 2.0f, WrapMode::Loop);
    anim->AddClip("death", 1.5f, WrapMode::Once);
    anim->AddClip("bob", 1.0f, WrapMode::PingPong);
    anim->AddClip("lie", 1.0f, WrapMode::ClampForever);
  }
  // Frames of 1/60 s, as the headless game runs.
  void Seconds(double s) { game.Seconds(s); }

  testkit::TestGame game;
  Animation* anim = nullptr;
};

TEST_F(AnimationTest, PlayingAPlayingClipGoesOnAndStopsTheOthers) {
  ASSERT_TRUE(anim->Play("walk"));
  Seconds(0.5);
  // 45 frames are 0.75 s, which with the 0.5 s before makes 1.25 s on a 1 s clip: normalized 1.25,
  // local 0.25. Had Play rewound the clip, the time would be one frame at most.
  for (int frame = 0; frame < 45; ++frame) {
    anim->Play("walk");  // what a controller does every frame
    game.Frames(1);
  }
  EXPECT_NEAR(anim->GetState("walk")->time, 1.25f, 1e-3f) << "not rewound";
  EXPECT_NEAR(anim->GetState("walk")->normalizedTime(), 1.25f, 1e-3f) << "a loop keeps counting";
  EXPECT_NEAR(anim->GetState("walk")->localTime(), 0.25f, 2e-3f) << "and its pose wraps";

  ASSERT_TRUE(anim->Play("idle"));
  EXPECT_TRUE(anim->IsPlaying("idle"));
  EXPECT_FALSE(anim->IsPlaying("walk"));
  EXPECT_EQ(anim->GetState("walk")->weight, 0);
  EXPECT_EQ(anim->GetState("walk")->time, 0) << "a stopped clip is rewound";
  EXPECT_EQ(anim->GetState("idle")->weight, 1);
  EXPECT_TRUE(anim->isPlaying());
  anim->Stop();
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, OnceClipEndsAtOneAndStaysThereUntilPlayedAgain) {
  anim->Play("death");
  struct Step {
    double seconds;
    float normalized;
    bool playing;
  } steps[] = {{0.75, 0.5f, true}, {0.6, 0.9f, true}, {0.25, 1.0f, false}, {3.0, 1.0f, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "step " << (&s - steps));
    Seconds(s.seconds);
    EXPECT_NEAR(anim->GetState("death")->normalizedTime(), s.normalized, 2e-3f);
    EXPECT_EQ(anim->IsPlaying("death"), s.playing);
  }
  EXPECT_GT(anim->GetState("death")->normalizedTime(), 0.9f) << "a progress test polled late still fires";
  anim->Play("death");
  EXPECT_EQ(anim->GetState("death")->normalizedTime(), 0) << "played again: from the start";
  EXPECT_TRUE(anim->IsPlaying("death"));
}

TEST_F(AnimationTest, CrossFadeBlendsWeightsOverItsTime) {
  anim->Play("walk");
  Seconds(0.5);
  anim->CrossFade("idle", 0.5f);
  EXPECT_EQ(anim->GetState("idle")->time, 0) << "a clip faded in starts at its beginning";
  // The fade of 0.5 s is 30 frames and linear: after 6 frames idle has 6/30 = 0.2 and walk the
  // other 0.8. The entry at 60 frames shows that the weights stay put once the fade is over.
  struct Sample {
    int frames;  // since the fade began
    float walk, idle;
  } samples[] = {{0, 1, 0}, {6, 0.8f, 0.2f}, {15, 0.5f, 0.5f}, {24, 0.2f, 0.8f}, {30, 0, 1}, {60, 0, 1}};
  int done = 0;
  for (const Sample& s : samples) {
    // The table counts frames from the start of the fade, so only the difference to the previous
    // sample is stepped.
    game.Frames(s.frames - done);
    done = s.frames;
    SCOPED_TRACE(s.frames);
    EXPECT_NEAR(anim->GetState("walk")->weight, s.walk, 1e-3f);
    EXPECT_NEAR(anim->GetState("idle")->weight, s.idle, 1e-3f);
  }
  EXPECT_FALSE(anim->IsPlaying("walk")) << "faded out means stopped";
  // All 60 frames count, so the clip's clock runs at full rate while it is still fading in.
  EXPECT_NEAR(anim->GetState("idle")->time, 1.0f, 1e-3f);

  // Fading back while half way: each weight reaches its goal when the fade ends.
  anim->CrossFade("walk", 0.5f);
  // Half of a 30-frame fade, which leaves both clips at weight 0.5.
  game.Frames(15);
  anim->CrossFade("idle", 0.2f);
  // The new fade starts from the weight idle has now, not from 0: 6 of its 12 frames take it half
  // of the way from 0.5 to 1, which is 0.75.
  game.Frames(6);
  EXPECT_NEAR(anim->GetState("idle")->weight, 0.5f + 0.5f * 0.5f, 1e-3f);
  game.Frames(6);
  EXPECT_NEAR(anim->GetState("idle")->weight, 1, 1e-3f);
  EXPECT_FALSE(anim->IsPlaying("walk"));
  // A zero-length fade is a Play.
  anim->CrossFade("walk", 0);
  // Read with no frame in between, so the weights must change inside CrossFade.
  EXPECT_EQ(anim->GetState("walk")->weight, 1);
  EXPECT_FALSE(anim->IsPlaying("idle"));
}

TEST_F(AnimationTest, WrapModesShapeTheLocalTime) {
  // Walk wraps 2.25 to 0.25. Bob runs forth and back in 2 s, so 1.25 is 0.75 on the way back and
  // 2.5 is 0.5 on the way forth again. Both lie and death hold their last pose, but lie still
  // counts as playing and death does not.
  struct Case {
    const char* clip;
    double seconds;
    float local;
    bool playing;
  } cases[] = {
      {"walk", 2.25, 0.25f, true}, {"bob", 1.25, 0.75f, true},  {"bob", 2.5, 0.5f, true},
      {"lie", 3.0, 1.0f, true},    {"death", 2.0, 1.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    // Needed for the two bob cases in a row: Play does not rewind a playing clip, so without Stop
    // the second would stand at 3.75 s and read 0.25 instead of 0.5.
    anim->Stop();
    anim->Play(c.clip);
    Seconds(c.seconds);
    EXPECT_NEAR(anim->GetState(c.clip)->localTime(), c.local, 2e-3f);
    EXPECT_EQ(anim->IsPlaying(c.clip), c.playing);
  }
  // A clip of Default mode takes the component's mode.
  anim->wrapMode = WrapMode::Loop;
  anim->AddClip("graze", 1.0f);
  EXPECT_EQ(anim->GetState("graze")->wrapMode(), WrapMode::Loop);
}

TEST_F(AnimationTest, ScaledTimeAndSpeedMoveTheClock) {
  anim->Play("walk");
  Time::timeScale = 0;
  // Seconds counts frames at their unscaled length, so it still ends when the time scale is 0.
  Seconds(1);
  EXPECT_EQ(anim->GetState("walk")->time, 0) << "paused game, paused clips";
  Time::timeScale = 0.5f;
  Seconds(1);
  EXPECT_NEAR(anim->GetState("walk")->time, 0.5f, 2e-3f);
  Time::timeScale = 1;
  anim->GetState("walk")->speed = 2;
  // Speed works on top of the time already played: 0.5 s so far plus 1 s at speed 2 makes 2.5.
  Seconds(1);
  EXPECT_NEAR(anim->GetState("walk")->time, 2.5f, 2e-3f);
  anim->SetEnabled(false);
  Seconds(1);
  EXPECT_NEAR(anim->GetState("walk")->time, 2.5f, 2e-3f) << "a disabled player holds";
}

TEST_F(AnimationTest, DefaultClipPlaysAtStartAndMissingClipsAreSkipped) {
  std::vector<std::string> lines;
  // The lambda captures nothing and gets the vector through the context pointer, which it casts
  // back to the type passed in.
  Debug::SetSink(
      [](std::string_view line, void* ctx) { static_cast<std::vector<std::string>*>(ctx)->emplace_back(line); },
      &lines);
  auto* gun = game.CreateWith<Animation>("Rifle");
  gun->AddClip("Idle", 1, WrapMode::Loop);
  gun->AddClip("Bolt", 0.8f, WrapMode::Once);
  EXPECT_EQ(gun->clip()->name, "Idle") << "the first clip added";
  game.Frames(1);
  EXPECT_TRUE(gun->IsPlaying("Idle")) << "played automatically";
  // SetClip changes which clip a Play without a name starts.
  gun->SetClip("Bolt");
  EXPECT_EQ(gun->clip()->name, "Bolt");
  EXPECT_TRUE(gun->Play());
  EXPECT_TRUE(gun->IsPlaying("Bolt"));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(gun->Play("Reload"));
  gun->CrossFade("Reload", 0.5f);
  EXPECT_TRUE(gun->IsPlaying("Bolt")) << "a missing clip changes nothing";
  // The sink holds a pointer to the local vector, so it is taken out before the vector goes away.
  Debug::SetSink(nullptr, nullptr);
  int said = 0;
  // Three Play calls and one CrossFade asked for "Reload", yet one line may name it.
  for (auto& l : lines) said += l.find("Reload") != std::string::npos;
  EXPECT_EQ(said, 1) << "said once, not every frame";
}

// The rifle's bolt cycle as the rifle runs it: stop all, shoot, cross-fade to
// the bolt, and wait for its progress to pass 0.9.
TEST_F(AnimationTest, BoltProgressPassesNinetyPercentThenIdleTakesOver) {
  auto* gun = game.CreateWith<Animation>("Rifle");
  gun->AddClip("Idle", 1, WrapMode::Loop);
  gun->AddClip("Shoot", 0.3f, WrapMode::Once);
  gun->AddClip("Bolt", 0.8f, WrapMode::Once);
  game.Frames(1);
  gun->Stop();
  gun->Play("Shoot");
  // 0.5 s, longer than the 0.3 s shot, so Shoot has run out before the bolt starts.
  game.Frames(30);
  gun->SetClip("Bolt");
  gun->CrossFade("Bolt", 0.5f);
  int frames = 0;
  // The clip's clock starts with the fade, so the 0.5 s blend adds no delay: 43 frames give 0.896
  // and 44 give 0.917, about 0.73 s. The cap of 600 frames ends the loop if progress never gets
  // there, and the check below then fails.
  while (gun->GetState("Bolt")->normalizedTime() <= 0.9f && frames < 600) {
    game.Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0, 0.72, 0.02) << "0.9 of a 0.8 s clip";
  gun->CrossFade("Idle");
  // The fade before this names no time, so its default must be over within these 30 frames for the
  // weight to be exactly 1.
  game.Frames(30);
  EXPECT_TRUE(gun->IsPlaying("Idle"));
  EXPECT_EQ(gun->GetState("Idle")->weight, 1);
}

}  // namespace

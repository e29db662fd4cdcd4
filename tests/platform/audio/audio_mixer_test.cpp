// The limiter: voices that cannot add up past the ceiling are left alone;
// voices that can are lowered together, at once, just enough, and let back
// up slowly once the loud moment has passed. Distance counts, so a far voice
// takes less of the headroom than a near one.
#include <gtest/gtest.h>

#include <cmath>

#include "kit/test_game.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace {

using namespace platform;

// A clip at `level` for `seconds`, then silence for `quiet` seconds.
AudioClipPtr Burst(float level, float seconds, float quiet = 0, int rate = 8000) {
  std::vector<float> s(static_cast<std::size_t>((seconds + quiet) * static_cast<float>(rate)), 0.0f);
  for (std::size_t i = 0; i < static_cast<std::size_t>(seconds * static_cast<float>(rate)); ++i)
    s[i] = level * std::sin(2.0f * 3.14159265f * 300.0f * static_cast<float>(i) / static_cast<float>(rate));
  return AudioClip::Create("burst", std::move(s), rate);
}

class LimiterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallAudioModule();
    ear = game.Create("Ear")->AddComponent<AudioListener>();
  }
  AudioSource* Voice(const AudioClipPtr& clip, Vector3 at = {}, bool is3d = false) {
    GameObject* go = game.Create("Voice");
    go->transform()->SetPosition(at);
    auto* s = go->AddComponent<AudioSource>();
    s->spatialBlend = is3d ? 1.0f : 0.0f;
    s->minDistance = 10;
    s->PlayOneShot(clip);
    return s;
  }
  testkit::TestGame game;
  AudioListener* ear = nullptr;
};

TEST_F(LimiterTest, LowersTheMixJustEnoughWhenVoicesCouldAddUpPastTheCeiling) {
  struct Case {
    const char* name;
    int voices;
    float level;
    bool lowered;
  };
  // Flat voices count at 0.6 of their peak on the louder speaker.
  const Case cases[] = {
      {"one soft voice", 1, 0.5f, false},
      {"one voice at full scale", 1, 1.0f, false},
      {"two loud voices", 2, 0.9f, true},
      {"a pack of five", 5, 0.85f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioClipPtr clip = Burst(c.level, 1.0f);
    for (int i = 0; i < c.voices; ++i) Voice(clip);
    game.Frames(1);
    const float worst = AudioMixer::HeadroomNeeded();
    EXPECT_NEAR(worst, 0.6f * c.level * static_cast<float>(c.voices), 0.03f);
    EXPECT_EQ(AudioMixer::LimiterGain() < 1.0f, c.lowered);
    EXPECT_LE(worst * AudioMixer::LimiterGain(), AudioMixer::ceiling + 1e-4f);
    if (c.lowered) {
      EXPECT_NEAR(worst * AudioMixer::LimiterGain(), AudioMixer::ceiling, 1e-3f) << "lowered too far";
    }
    game.Seconds(4);  // all over, and the mix back up
    EXPECT_NEAR(AudioMixer::LimiterGain(), 1.0f, 1e-3f);
  }
}

TEST_F(LimiterTest, LetsTheMixBackUpSlowlyAfterTheLoudMoment) {
  AudioClipPtr loud = Burst(0.9f, 0.3f), bed = Burst(0.3f, 4.0f);
  Voice(bed);
  Voice(loud);
  Voice(loud);
  game.Frames(1);
  const float lowered = AudioMixer::LimiterGain();
  ASSERT_LT(lowered, 0.9f);
  // Past the burst the bed alone fits, but the gain rises over a few tenths
  // of a second rather than jumping back.
  game.Seconds(0.45);
  const float rising = AudioMixer::LimiterGain();
  EXPECT_GT(rising, lowered);
  EXPECT_LT(rising, 0.99f);
  game.Seconds(1.5);
  EXPECT_NEAR(AudioMixer::LimiterGain(), 1.0f, 0.01f);
}

TEST_F(LimiterTest, AFarVoiceTakesLessHeadroomThanANearOne) {
  AudioClipPtr clip = Burst(0.8f, 2.0f);
  // Straight ahead of the listener (its share on either speaker is the least).
  AudioSource* near = Voice(clip, {0, 0, 5}, true);
  game.Frames(1);
  const float nearNeed = AudioMixer::HeadroomNeeded();
  Destroy(near->gameObject());
  game.Frames(1);
  AudioSource* far = Voice(clip, {0, 0, 100}, true);
  far->rolloff = 0.5f;
  game.Frames(1);
  const float farNeed = AudioMixer::HeadroomNeeded();
  EXPECT_NEAR(nearNeed, 0.6f * 0.8f, 0.02f);
  // 10 / (10 + 0.5 * 90) of it at 100 units.
  EXPECT_NEAR(farNeed, nearNeed * 10.0f / 55.0f, 0.01f);
}

}  // namespace

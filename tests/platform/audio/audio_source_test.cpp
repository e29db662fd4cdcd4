// Playback state kept by the engine: what isPlaying and time say after frames
// of real time, with pitch, loops, one-shots, pausing and disabled sources.
#include <gtest/gtest.h>

#include <cmath>

#include "kit/test_game.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"

namespace {

using namespace platform;

AudioClipPtr Tone(float seconds, int rate = 8000, float hz = 440) {
  std::vector<float> s(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = 0.5f * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / rate);
  return AudioClip::Create("tone", std::move(s), rate);
}

class AudioTest : public ::testing::Test {
 protected:
  AudioSource* Source(AudioClipPtr clip = nullptr) {
    auto* s = game.Create("Speaker")->AddComponent<AudioSource>();
    s->clip = std::move(clip);
    return s;
  }
  testkit::TestGame game;
};

TEST(AudioClip, LengthComesFromSamplesAndRate) {
  auto clip = AudioClip::Create("c", std::vector<float>(22050), 44100);
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  EXPECT_EQ(clip->samples(), 22050);
  EXPECT_EQ(clip->channels(), 1);
  // A rate of 0 is a mistake in the content code: the clip is silent, not a division by zero.
  auto bad = AudioClip::Create("bad", std::vector<float>(100), 0);
  EXPECT_EQ(bad->length(), 0.0f);
}

TEST_F(AudioTest, ClipEndsAfterItsLengthOverThePitch) {
  struct Case {
    float pitch;
    float runsFor;  // seconds of real time
  };
  for (Case c : {Case{0.5f, 2.0f}, Case{1.0f, 1.0f}, Case{2.0f, 0.5f}}) {
    SCOPED_TRACE(c.pitch);
    AudioSource* s = Source(Tone(1.0f));
    s->pitch = c.pitch;
    s->Play();
    game.Seconds(c.runsFor * 0.5);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, 0.04f);  // half the clip, whatever the pitch
    game.Seconds(c.runsFor * 0.45);
    EXPECT_TRUE(s->isPlaying());
    game.Seconds(c.runsFor * 0.1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
  }
}

TEST_F(AudioTest, OneShotPlaysBesideTheClipWithoutStoppingIt) {
  AudioSource* s = Source(Tone(2.0f));
  s->Play();
  game.Seconds(0.5);
  const float before = s->time();
  s->PlayOneShot(Tone(0.3f));
  ASSERT_EQ(s->oneShots().size(), 1u);
  game.Seconds(0.5);  // the one-shot is over, the clip goes on
  EXPECT_TRUE(s->oneShots().empty());
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->mainVoice().clip, s->clip);
  EXPECT_NEAR(s->time(), before + 0.5f, 0.04f);
  game.Seconds(1.1);
  EXPECT_FALSE(s->isPlaying());

  // A one-shot on its own keeps the source playing until its own clip ends.
  s->PlayOneShot(Tone(0.25f));
  game.Seconds(0.2);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);  // time is the clip's, which is not playing
  game.Seconds(0.1);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, DisabledSourcePlaysNothing) {
  AudioSource* s = Source(Tone(1.0f));
  s->SetEnabled(false);
  s->Play();
  s->PlayOneShot(Tone(0.5f));
  game.Frames(2);
  EXPECT_FALSE(s->isPlaying());

  // Nor does one on an inactive object.
  AudioSource* hidden = Source(Tone(1.0f));
  hidden->gameObject()->SetActive(false);
  hidden->Play();
  EXPECT_FALSE(hidden->isPlaying());

  // Disabling a playing source stops it, and enabling it again does not resume it.
  AudioSource* on = Source(Tone(1.0f));
  on->Play();
  on->PlayOneShot(Tone(0.5f));
  game.Frames(5);
  on->SetEnabled(false);
  EXPECT_FALSE(on->isPlaying());
  on->SetEnabled(true);
  game.Frames(2);
  EXPECT_FALSE(on->isPlaying());
}

TEST_F(AudioTest, LoopWrapsStopSilencesAndPauseHolds) {
  AudioSource* s = Source(Tone(1.0f));
  s->loop = true;
  s->Play();
  game.Seconds(2.5);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.5f, 0.04f);

  s->Pause();
  const float held = s->time();
  game.Seconds(0.5);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), held);
  s->UnPause();
  game.Seconds(0.25);
  EXPECT_NEAR(s->time(), held + 0.25f, 0.04f);

  s->PlayOneShot(Tone(1.0f));
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->oneShots().empty());
}

TEST_F(AudioTest, PitchZeroHoldsTheSoundAndPlayRestartsIt) {
  AudioSource* s = Source(Tone(1.0f));
  s->Play();
  game.Seconds(0.3);
  s->pitch = 0;
  const float held = s->time();
  game.Seconds(1.0);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), held);
  s->pitch = 1;
  s->Play();  // from the start again
  game.Frames(1);
  EXPECT_LT(s->time(), 0.02f);
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenTheSceneWakes) {
  AudioClipPtr clip = Tone(1.0f);
  game.LoadBuilder("Audio", 99, [&](Scene&) {
    auto* s = GameObject::Create("Music")->AddComponent<AudioSource>();
    s->clip = clip;
    s->playOnAwake = true;
    GameObject::Create("Quiet")->AddComponent<AudioSource>()->clip = clip;
  });
  EXPECT_TRUE(GameObject::Find("Music")->GetComponent<AudioSource>()->isPlaying());
  EXPECT_FALSE(GameObject::Find("Quiet")->GetComponent<AudioSource>()->isPlaying());
}

TEST_F(AudioTest, ScaledTimeDoesNotSlowTheSound) {
  // Sound runs in real time; slow motion reaches it through the pitch.
  AudioSource* s = Source(Tone(1.0f));
  Time::timeScale = 0.1f;
  s->Play();
  game.Seconds(0.5);
  EXPECT_NEAR(s->time(), 0.5f, 0.04f);
}

}  // namespace

namespace {

TEST_F(AudioTest, EachGroupsVolumeScalesWhatTheDevicePlaysItsSourcesAt) {
  AudioSource* effect = Source();
  AudioSource* music = Source();
  music->group = AudioGroup::Music;
  effect->volume = music->volume = 0.8f;
  struct Case {
    float musicVolume, effectsVolume, musicGain, effectGain;
  };
  const Case cases[] = {
      {1, 1, 0.8f, 0.8f}, {0.5f, 1, 0.4f, 0.8f}, {1, 0.25f, 0.8f, 0.2f}, {0, 0, 0, 0}, {3, -1, 0.8f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << (&c - cases));
    AudioMixer::musicVolume = c.musicVolume;
    AudioMixer::effectsVolume = c.effectsVolume;
    EXPECT_FLOAT_EQ(AudioMixer::VoiceGain(*music, 1), c.musicGain);
    EXPECT_FLOAT_EQ(AudioMixer::VoiceGain(*effect, 1), c.effectGain);
    EXPECT_FLOAT_EQ(AudioMixer::VoiceGain(*effect, 0.5f), c.effectGain / 2) << "a one-shot's own scale on top";
  }
  effect->mute = true;
  EXPECT_EQ(AudioMixer::VoiceGain(*effect, 1), 0.0f);
  AudioMixer::musicVolume = AudioMixer::effectsVolume = 1;
}

}  // namespace

// Music outlives its scene: a music source going away with its clip playing
// hands the voice on; the next music source starting that clip takes it up
// where it is; if none does, it fades out over a second. Effects, stopped
// music and a different tune are not carried.
#include <gtest/gtest.h>

#include "kit/test_game.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/music_carry.h"
#include "platform/core/game_object.h"

namespace {

using namespace platform;

AudioClipPtr Tune(const char* name) { return AudioClip::Create(name, std::vector<float>(8000 * 20, 0.2f), 8000); }

class MusicCarryTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallAudioModule(); }
  AudioSource* Music(const AudioClipPtr& clip, AudioGroup group = AudioGroup::Music) {
    auto* s = game.Create("Music")->AddComponent<AudioSource>();
    s->group = group;
    s->loop = true;
    s->clip = clip;
    s->Play();
    return s;
  }
  testkit::TestGame game;
};

TEST_F(MusicCarryTest, TheNextMusicSourceTakesTheTuneUpWhereItWas) {
  AudioClipPtr tune = Tune("tune");
  AudioSource* first = Music(tune);
  game.Seconds(3);
  const std::uint64_t voice = first->mainVoice().id;
  const float at = first->time();
  Destroy(first->gameObject());
  game.Frames(1);
  ASSERT_NE(MusicCarry::Current(), nullptr);
  AudioSource* next = Music(tune);
  EXPECT_EQ(MusicCarry::Current(), nullptr);
  EXPECT_EQ(next->mainVoice().id, voice) << "the same voice, so the device does not restart it";
  EXPECT_GT(next->time(), at);
  EXPECT_LT(next->time(), at + 0.1f);
  EXPECT_GT(next->mainVoice().fade, 0.9f);
}

TEST_F(MusicCarryTest, UntakenMusicFadesOutOverASecondAndComesBackUpIfTakenMidFade) {
  AudioClipPtr tune = Tune("tune");
  Destroy(Music(tune)->gameObject());
  game.Frames(1);
  game.Seconds(0.5);
  ASSERT_NE(MusicCarry::Current(), nullptr);
  const float half = MusicCarry::Current()->voice.fade;
  EXPECT_NEAR(half, 0.5f, 0.05f);
  EXPECT_NEAR(AudioMixer::CarriedGain(*MusicCarry::Current()), half, 1e-4f);
  // Taken back now (a quick return to the menus), it rises from there.
  AudioSource* back = Music(tune);
  EXPECT_NEAR(back->mainVoice().fade, half, 0.02f);
  game.Seconds(0.6);
  EXPECT_EQ(back->mainVoice().fade, 1.0f);
  // Let go again and left alone: silent and gone within about a second.
  Destroy(back->gameObject());
  game.Frames(1);
  game.Seconds(1.05);
  EXPECT_EQ(MusicCarry::Current(), nullptr);
}

TEST_F(MusicCarryTest, OnlyMusicStillPlayingIsCarriedAndOnlyToTheSameTune) {
  struct Case {
    const char* name;
    AudioGroup group;
    bool stopFirst;
    bool carried;
  };
  const Case cases[] = {
      {"playing music", AudioGroup::Music, false, true},
      {"an effect", AudioGroup::Effects, false, false},
      {"music the switch stopped", AudioGroup::Music, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MusicCarry::Reset();
    AudioSource* s = Music(Tune("tune"), c.group);
    game.Frames(2);
    if (c.stopFirst) s->Stop();
    Destroy(s->gameObject());
    game.Frames(1);
    EXPECT_EQ(MusicCarry::Current() != nullptr, c.carried);
  }
  // Another tune starts from its beginning and leaves the carried one to fade.
  Destroy(Music(Tune("tune"))->gameObject());
  game.Frames(1);
  AudioSource* other = Music(Tune("other"));
  EXPECT_NE(MusicCarry::Current(), nullptr);
  EXPECT_EQ(other->time(), 0.0f);
}

}  // namespace

// The ambient bed: its loops play only with sound effects on, each in its part
// of the day, read from the scene's ambient light; a switch of either is
// followed at once; calls come now and then, never with effects off.
#include "effects/ambient_bed.h"

#include <gtest/gtest.h>

#include "kit/test_game.h"
#include "platform/render/render.h"
#include "platform/store/prefs.h"

namespace {

using namespace platform;
using game::AmbientBed;

AudioClipPtr Clip(const char* name) { return AudioClip::Create(name, std::vector<float>(22050, 0.1f), 22050); }

const Color kDay{0.64f, 0.665f, 0.687f, 1}, kNight{0.074f, 0.073f, 0.073f, 1};

class AmbientBedTest : public ::testing::Test {
 protected:
  void Build() {
    bed = game.CreateWith<AmbientBed>("AmbientBed");
    bed->loops = {{Clip("wind"), 0.2f, AmbientBed::When::Always}, {Clip("crickets"), 0.2f, AmbientBed::When::Night}};
    bed->calls = {{{Clip("owl")}, 0.2f, AmbientBed::When::Night, 1, 2}};
  }
  // Whether each loop's source plays: wind, crickets.
  std::pair<bool, bool> Loops() {
    std::vector<bool> playing;
    for (AudioSource* s : bed->gameObject()->GetComponentsInChildren<AudioSource>())
      if (s->loop) playing.push_back(s->isPlaying());
    EXPECT_EQ(playing.size(), 2u);
    return {playing.size() > 0 && playing[0], playing.size() > 1 && playing[1]};
  }
  int CallsPlaying() {
    int n = 0;
    for (AudioSource* s : bed->gameObject()->GetComponentsInChildren<AudioSource>())
      if (!s->loop) n += static_cast<int>(s->oneShots().size());
    return n;
  }

  testkit::TestGame game;
  AmbientBed* bed = nullptr;
};

TEST_F(AmbientBedTest, LoopsFollowTheEffectsSwitchAndTheTimeOfDay) {
  struct Case {
    int fx;
    Color ambient;
    bool wind, crickets;
  };
  const Case cases[] = {
      {1, kDay, true, false}, {1, kNight, true, true}, {0, kNight, false, false}, {2, kDay, false, false}};
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "FX " << c.fx << (c.ambient.r < 0.3f ? " night" : " day"));
    Prefs::SetInt("FX", c.fx);
    RenderSettings::ambientLight = c.ambient;
    game.Frames(2);
    EXPECT_EQ(Loops(), std::make_pair(c.wind, c.crickets));
  }
}

TEST_F(AmbientBedTest, CallsComeNowAndThenOnlyWithEffectsOn) {
  Prefs::SetInt("FX", 0);
  RenderSettings::ambientLight = kNight;
  Build();
  game.Seconds(5);
  EXPECT_EQ(CallsPlaying(), 0);
  Prefs::SetInt("FX", 1);
  int heard = 0;
  for (int i = 0; i < 10; ++i) {
    game.Seconds(0.5);
    heard = std::max(heard, CallsPlaying());
  }
  EXPECT_GE(heard, 1) << "an owl within five seconds of calls every one to two";
}

}  // namespace

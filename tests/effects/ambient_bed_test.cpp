// The ambient bed: its loops play only with sound effects on, each in its part
// of the day, read from the scene's ambient light; a switch of either is
// followed at once; calls come now and then, never with effects off, each
// from its own spot round the listener at its own pitch.
#include "effects/ambient_bed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "kit/test_game.h"
#include "platform/core/transform.h"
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

TEST_F(AmbientBedTest, CallsComeFromAllRoundAtTheirOwnPitchNeverTheSameTwiceRunning) {
  Prefs::SetInt("FX", 1);
  RenderSettings::ambientLight = kDay;
  GameObject* ear = game.Create("Ear");
  ear->transform()->SetPosition({100, 5, -40});
  ear->AddComponent<AudioListener>();
  bed = game.CreateWith<AmbientBed>("AmbientBed");
  AmbientBed::Calls birds{{Clip("a"), Clip("b"), Clip("c"), Clip("d")}, 0.3f, AmbientBed::When::Day, 2, 5};
  birds.nearest = 15, birds.farthest = 50, birds.lowest = 2, birds.highest = 10;
  bed->calls = {birds};
  struct Heard {
    double at;
    std::string clip;
    Vector3 where;
    float pitch;
  };
  std::vector<Heard> heard;
  std::set<std::uint64_t> seen;
  double now = 0;
  for (int f = 0; f < 60 * 120; ++f) {
    game.Frames(1);
    now += 1.0 / 60;
    for (AudioSource* s : bed->gameObject()->GetComponentsInChildren<AudioSource>())
      for (const AudioSource::Voice& v : s->oneShots())
        if (seen.insert(v.id).second) heard.push_back({now, v.clip->name(), s->transform()->position(), s->pitch});
  }
  ASSERT_GE(heard.size(), 25u) << "two minutes of calls every two to five seconds";
  std::set<int> sectors;  // which quarter of the compass each came from
  std::set<double> gaps;
  float lowPitch = 2, highPitch = 0;
  for (std::size_t i = 0; i < heard.size(); ++i) {
    const Vector3 off = heard[i].where - ear->transform()->position();
    const float flat = std::sqrt(off.x * off.x + off.z * off.z);
    EXPECT_GE(flat, 15 - 1e-3f);
    EXPECT_LE(flat, 50 + 1e-3f);
    EXPECT_GE(off.y, 2 - 1e-3f);
    EXPECT_LE(off.y, 10 + 1e-3f);
    sectors.insert(static_cast<int>(std::floor((std::atan2(off.x, off.z) + Mathf::PI) / (Mathf::PI / 2))) % 4);
    lowPitch = std::min(lowPitch, heard[i].pitch);
    highPitch = std::max(highPitch, heard[i].pitch);
    if (i > 0) {
      EXPECT_NE(heard[i].clip, heard[i - 1].clip) << "call " << i;
      gaps.insert(std::round((heard[i].at - heard[i - 1].at) * 10) / 10);
    }
  }
  EXPECT_EQ(sectors.size(), 4u) << "from every side";
  EXPECT_GT(highPitch - lowPitch, 0.06f);
  EXPECT_GE(gaps.size(), 12u) << "the gaps between calls differ";
}

}  // namespace

// Footfalls: a step once a stride while the animal moves, louder the faster
// it goes, through its own voice; none while it stands, after a jump to a new
// place, or with sound effects off.
#include "effects/footfalls.h"

#include <gtest/gtest.h>

#include <set>

#include "kit/test_game.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/store/prefs.h"

namespace {

using namespace platform;

TEST(Footfalls, AStepAStrideLouderAtARunSilentStandingOrWithEffectsOff) {
  struct Case {
    const char* name;
    float speed;  // units a second, along the ground
    int fx;
    int steps;        // in four seconds at a stride of 1.3
    float minVolume;  // of each step
  };
  const Case cases[] = {
      {"standing", 0.0f, 1, 0, 0},
      {"creeping", 0.3f, 1, 0, 0},
      {"walking", 1.3f, 1, 4, 0.25f},
      {"running", 6.5f, 1, 20, 0.7f},
      {"running, effects off", 6.5f, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::TestGame game;
    Prefs::SetInt("FX", c.fx);
    GameObject* animal = game.Create("Wolf");
    auto* voice = animal->AddComponent<AudioSource>();
    auto* feet = animal->AddComponent<game::Footfalls>();
    auto step = AudioClip::Create("step", std::vector<float>(400, 0.1f), 22050);
    auto other = AudioClip::Create("step2", std::vector<float>(400, 0.1f), 22050);
    feet->steps = {step, other};
    int heard = 0;
    std::set<std::uint64_t> seen;
    std::string last;
    for (int f = 0; f < 240; ++f) {
      animal->transform()->Translate(Vector3(0, 0, c.speed / 60.0f));
      game.Frames(1);
      for (const AudioSource::Voice& v : voice->oneShots()) {
        if (!seen.insert(v.id).second) continue;
        ++heard;
        EXPECT_GE(v.volumeScale, c.minVolume - 1e-3f);
        EXPECT_NE(v.clip->name(), last) << "the same step twice running";
        last = v.clip->name();
      }
    }
    EXPECT_NEAR(heard, c.steps, 1);
  }
}

TEST(Footfalls, AJumpToANewPlaceIsNotAStride) {
  testkit::TestGame game;
  Prefs::SetInt("FX", 1);
  GameObject* animal = game.Create("Stag");
  auto* voice = animal->AddComponent<AudioSource>();
  animal->AddComponent<game::Footfalls>()->steps = {AudioClip::Create("step", std::vector<float>(400, 0.1f), 22050)};
  game.Frames(2);
  animal->transform()->SetPosition({80, 0, 80});
  game.Frames(2);
  EXPECT_TRUE(voice->oneShots().empty());
}

}  // namespace

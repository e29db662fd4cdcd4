// Every one of the 48 track levels, started as `--mission` starts it: its scene
// holds at least as many of its animal as the mission asks for, and each of
// them, where it stands or rests when the level begins, is in clear sight of
// the hunter and readable: at least 40 pixels tall at 1024 x 768 through the
// first rifle's scope at its first step in a track's first two levels, and
// through the best rifle's scope at its last step in every level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "kit/quarry_view.h"
#include "kit/test_game.h"
#include "menus/track_missions.h"
#include "mission/kill_counter.h"
#include "platform/anim/anim.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "player/hit_body.h"
#include "scenes/game_setup.h"
#include "scenes/rigs/player_rig.h"

namespace {

using namespace platform;
using namespace game;

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool IsBird(keys::Animal a) { return a == keys::Animal::Eagle || a == keys::Animal::Duck; }

using testkit::Extent;
using testkit::Pixels;

class TrackLevelsTest : public ::testing::TestWithParam<TrackMission> {
 protected:
  void SetUp() override {}
  testkit::TestGame game;
};

TEST_P(TrackLevelsTest, HoldsItsQuarryInClearSightAndReadable) {
  const TrackMission& m = GetParam();
  std::string scene, error;
  ASSERT_TRUE(StartMissionFromCommandLine(AnimalName(m.animal), std::to_string(m.level), scene, error)) << error;
  ASSERT_TRUE(game.Load(scene));
  game.Frames(2);
  GameObject* cam = GameObject::FindWithTag("MainCamera");
  ASSERT_NE(cam, nullptr);
  const Vector3 eye = cam->transform()->position();
  const float firstStep = RifleZoomList(1).front();
  const float bestStep = RifleZoomList(7).back();
  const std::string species = Lower(AnimalName(m.animal));

  int quarry = 0;
  for (GameObject* go : game.scene().objects()) {
    if (!go->activeInHierarchy() || go->CompareTag("deadbody")) continue;
    auto* body = go->GetComponent<Hit_Body>();
    if (!body || body->rootParent.get() != go) continue;
    // The mission's own animal counts toward its target, and no other (the
    // wolves on the stags' meadow do not win a stag mission).
    const bool own = Lower(go->name).rfind(species, 0) == 0;
    EXPECT_EQ(DragonCounter::CountsToward(go->name), own) << go->name;
    if (!own) continue;
    ++quarry;
    SCOPED_TRACE(go->name);
    const BoundingBox box = Extent(*go);
    const Vector3 size = box.extents * 2.0f;
    const float tall = IsBird(m.animal) ? std::max({size.x, size.y, size.z}) : size.y;
    const float range = Distance(eye, box.center);
    EXPECT_GE(Pixels(tall, range, bestStep), 40.0f) << "even the best scope leaves it a speck at " << range;
    if (m.level <= 2) {
      EXPECT_GE(Pixels(tall, range, firstStep), 40.0f) << range << " units off";
    }
    // Nothing between the hunter and its body: the first thing the ray meets is the animal.
    auto* torso = go->GetComponent<CapsuleCollider>();
    ASSERT_NE(torso, nullptr);
    const Vector3 to = go->transform()->TransformPoint(torso->center) - eye;
    RaycastHit hit;
    const bool struck =
        Physics::Raycast(eye, glm::normalize(to), hit, glm::length(to) + 3,
                         static_cast<int>(~((1u << kPlayerLayer) | (1u << kRifleLayer) | (1u << kShellLayer))));
    ASSERT_TRUE(struck);
    Transform* t = hit.transform.get();
    while (t && t != go->transform()) t = t->parent();
    EXPECT_NE(t, nullptr) << "hidden behind " << hit.transform->gameObject()->name;
  }
  EXPECT_GE(quarry, DragonCounter::totalanimals);
}

// The level opens on its quarry: at least one of the animals stands in the
// middle of the first view (clear of the HUD's top and bottom bands), so the
// hunter does not begin by searching the grass or the sky.
TEST_P(TrackLevelsTest, OpensWithItsQuarryInView) {
  const TrackMission& m = GetParam();
  std::string scene, error;
  ASSERT_TRUE(StartMissionFromCommandLine(AnimalName(m.animal), std::to_string(m.level), scene, error)) << error;
  ASSERT_TRUE(game.Load(scene));
  game.Frames(2);
  GameObject* camGo = GameObject::FindWithTag("MainCamera");
  ASSERT_NE(camGo, nullptr);
  auto* cam = camGo->GetComponent<Camera>();
  ASSERT_NE(cam, nullptr);
  const std::string species = Lower(AnimalName(m.animal));
  int inView = 0;
  for (GameObject* go : game.scene().objects()) {
    if (!go->activeInHierarchy()) continue;
    auto* body = go->GetComponent<Hit_Body>();
    if (!body || body->rootParent.get() != go || Lower(go->name).rfind(species, 0) != 0) continue;
    const Vector3 v = cam->WorldToViewportPoint(Extent(*go).center);
    if (v.z > 0 && v.x > 0.05f && v.x < 0.95f && v.y > 0.2f && v.y < 0.8f) ++inView;
  }
  EXPECT_GE(inView, 1);
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackLevelsTest, ::testing::ValuesIn(TrackMissions()), [](const auto& info) {
  return std::string(AnimalName(info.param.animal)) + std::to_string(info.param.level);
});

TEST_F(TrackLevelsTest, LevelSixHasExactlyFourStagsSoNoWolfLevelIsWonOnStags) {
  ASSERT_TRUE(game.Load("Level6"));
  game.Frames(1);
  int stags = 0, wolves = 0;
  for (GameObject* go : game.scene().objects()) {
    if (!go->GetComponent<Hit_Body>() || !go->activeInHierarchy()) continue;
    if (go->name.rfind("Stag", 0) == 0 && go->GetComponent<Hit_Body>()->rootParent.get() == go) ++stags;
    if (go->name.rfind("wolf", 0) == 0 && go->GetComponent<Hit_Body>()->rootParent.get() == go) ++wolves;
  }
  EXPECT_EQ(stags, 4);
  EXPECT_GE(wolves, 6);
}

}  // namespace

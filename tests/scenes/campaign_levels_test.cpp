// Every one of the 25 campaign levels, started as `--mission campaign N` starts
// it: the scene of its row is named, its key is the one set in its group, the
// scene's campaign set-up has applied that key, and the animals out are the
// level's quarry and no other, at least as many as the mission asks for, each
// in clear sight of the hunter and at least 40 pixels tall at 1024 x 768
// through the first rifle's scope at its first step; and its fog, if on, takes
// the sky's haze.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "kit/quarry_view.h"
#include "kit/test_game.h"
#include "menus/campaign_levels.h"
#include "mission/campaign_level_setup.h"
#include "mission/kill_counter.h"
#include "platform/anim/anim.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "player/hit_body.h"
#include "scenes/game_setup.h"
#include "scenes/rigs/player_rig.h"

namespace game {
inline void PrintTo(const CampaignLevel& level, std::ostream* os) { *os << "campaign level " << level.level; }
}  // namespace game

namespace {

using namespace platform;
using namespace game;

// The quarry named in the level's goal line ("Hunt Two Lion's ...": "Lion").
std::string Quarry(const CampaignLevel& level) {
  for (const char* kind : {"Bear", "Rabbit", "Duck", "Eagle", "Wolf", "Stag", "Lion"})
    if (std::string(level.shown).find(kind) != std::string::npos) return kind;
  return "?";
}

bool StartsWith(const std::string& name, const std::string& kind) {
  return name.size() >= kind.size() && std::equal(kind.begin(), kind.end(), name.begin(),
                                                  [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

using testkit::Extent;
using testkit::Pixels;

class CampaignLevelsTest : public ::testing::TestWithParam<CampaignLevel> {
 protected:
  void SetUp() override {}
  testkit::TestGame game;
};

TEST_P(CampaignLevelsTest, StartsWithItsQuarryAloneInSightAndReadable) {
  const CampaignLevel& level = GetParam();
  std::string scene, error;
  ASSERT_TRUE(StartMissionFromCommandLine("campaign", std::to_string(level.level), scene, error)) << error;
  EXPECT_EQ(scene, level.scene);
  for (const char* key : CampaignKeyGroup(level.scene))
    EXPECT_EQ(game.Pref(key), std::string(key) == level.variantKey ? 1 : 0) << key;
  EXPECT_EQ(DragonCounter::totalanimals, level.count);

  ASSERT_TRUE(game.Load(scene));
  game.Frames(2);
  auto* setupObject = GameObject::Find("CampaignLevelSetup");
  ASSERT_NE(setupObject, nullptr);
  const auto* setup = setupObject->GetComponent<CampaignLevelSetup>();
  ASSERT_TRUE(setup && setup->applied());
  EXPECT_EQ(setup->applied()->key, level.variantKey);
  // The far hills fade into the sky's own haze: with fog on, its colour is the
  // horizon's (a forest built for the night once hunted by day in black fog).
  if (RenderSettings::fog && RenderSettings::skybox) {
    const Color horizon = RenderSettings::skybox->GetColor("_HorizonColor");
    const Color fog = RenderSettings::fogColor;
    const float apart =
        std::max({std::abs(fog.r - horizon.r), std::abs(fog.g - horizon.g), std::abs(fog.b - horizon.b)});
    EXPECT_LT(apart, 0.2f) << "fog " << fog.r << " " << fog.g << " " << fog.b << " under a horizon of " << horizon.r
                           << " " << horizon.g << " " << horizon.b;
  }

  GameObject* cam = GameObject::FindWithTag("MainCamera");
  ASSERT_NE(cam, nullptr);
  const Vector3 eye = cam->transform()->position();
  const float firstStep = RifleZoomList(1).front();
  const std::string quarry = Quarry(level);
  const bool bird = quarry == "Duck" || quarry == "Eagle";

  int out = 0;
  for (GameObject* go : game.scene().objects()) {
    auto* body = go->GetComponent<Hit_Body>();
    if (!go->activeInHierarchy() || !body || body->rootParent.get() != go) continue;
    SCOPED_TRACE(go->name);
    EXPECT_TRUE(StartsWith(go->name, quarry)) << "another animal is out in a " << quarry << " level";
    if (!StartsWith(go->name, quarry)) continue;
    EXPECT_TRUE(DragonCounter::CountsToward(go->name)) << "the level's own animal counts";
    ++out;
    const BoundingBox box = Extent(*go);
    const Vector3 size = box.extents * 2.0f;
    const float tall = bird ? std::max({size.x, size.y, size.z}) : size.y;
    const float range = Distance(eye, box.center);
    EXPECT_GE(Pixels(tall, range, firstStep), 40.0f) << tall << " tall, " << range << " units off";
    auto* torso = go->GetComponent<CapsuleCollider>();
    ASSERT_NE(torso, nullptr);
    const Vector3 to = go->transform()->TransformPoint(torso->center) - eye;
    RaycastHit hit;
    const int mask = static_cast<int>(~((1u << kPlayerLayer) | (1u << kRifleLayer) | (1u << kShellLayer)));
    ASSERT_TRUE(Physics::Raycast(eye, glm::normalize(to), hit, glm::length(to) + 3, mask));
    Transform* t = hit.transform.get();
    while (t && t != go->transform()) t = t->parent();
    EXPECT_NE(t, nullptr) << "hidden behind " << hit.transform->gameObject()->name;
  }
  EXPECT_GE(out, level.count);
}

INSTANTIATE_TEST_SUITE_P(Campaign, CampaignLevelsTest, ::testing::ValuesIn(CampaignLevels()),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace

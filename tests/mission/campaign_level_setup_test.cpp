// The campaign's set-up of a shared scene: a row per campaign key with its
// light and its animals (track animals left out too); the scene kept as built
// when no campaign level is in play, even with a stale key of the same name;
// and a night row's goggles.
#include "mission/campaign_level_setup.h"

#include <gtest/gtest.h>

#include <string>

#include "level_setup_fixture.h"
#include "mission/mission_controller.h"
#include "platform/gui/gui.h"
#include "platform/render/render.h"
#include "progress/campaign_progress.h"

namespace {

using namespace platform;
using game::CampaignLevelSetup;
using Light = CampaignLevelSetup::Light;

const Color kNightAmbient{0.074f, 0.073f, 0.073f, 1};
const Color kDayAmbient{0.64f, 0.665f, 0.687f, 1};
const Color kAuthoredAmbient{0.3f, 0.3f, 0.3f, 1};

struct CampaignCase {
  const char* key;
  const char* active;
  Light light;
  bool campoint;  // the row moves the player
  bool goggles = true;
};
void PrintTo(const CampaignCase& c, std::ostream* os) { *os << c.key; }

class CampaignSetupTest : public leveltest::LevelSetupTest {
 protected:
  void SetUp() override {
    day = Material::Create("Skybox", "DaySky");
    night = Material::Create("Skybox", "NightSky");
    authored = Material::Create("Skybox", "AuthoredSky");
    RenderSettings::skybox = authored;
    RenderSettings::ambientLight = kAuthoredAmbient;
    RenderSettings::fog = true;
    game::GUI_Controller::gameover = false;
  }
  void TearDown() override { game::progress::campaignLevelInPlay = 0; }

  // A scene like "Level1": two track wolves and a bear out as built, a lion
  // held back, and the campaign's rows over all four.
  CampaignLevelSetup* Build() {
    auto* s = game.CreateWith<CampaignLevelSetup>("Setup");
    GameObject* wolf1 = game.Create("wolf1");
    GameObject* wolf2 = game.Create("wolf2");
    GameObject* bear = game.Create("bear1");
    GameObject* lion = game.Create("lion1");
    lion->SetActive(false);
    s->objects = {wolf1, wolf2, bear, lion};
    s->mainlight = game.Create("Main Light");
    s->skyboxday = day;
    s->skyboxnight = night;
    s->nightstyle = GUIStyle("nightstyle");
    s->textstyle = GUIStyle("textstyle");
    s->player = game.Create("Player")->transform();
    Transform* point = Point("bearpoint", {5, 1, 9}, 40);
    s->rows = {{"BearLevel1", Light::Day, {bear}, point},
               {"WolflevelNight", Light::Night, {wolf1, wolf2}, {}},
               {"Bear_NightLevel1", Light::Night, {bear}, {}},
               {"Lion_NightLevel1", Light::Night, {lion}, {}},
               {"Wolflevel1", Light::AsBuilt, {wolf1}, {}},
               // The scene's own set-up draws the goggles for this one.
               {"Ducklevel1Night", Light::Night, {wolf2}, {}, false}};
    return s;
  }
  static std::string Active() { return LevelSetupTest::Active({{"wolf", 1, 2}, {"bear", 1, 1}, {"lion", 1, 1}}); }

  MaterialPtr day, night, authored;
};

class CampaignSetupRows : public CampaignSetupTest, public ::testing::WithParamInterface<CampaignCase> {};

TEST_P(CampaignSetupRows, SetsTheLightAndLeavesOutEveryAnimalButTheLevels) {
  const CampaignCase& c = GetParam();
  game.SetPref(c.key, 1);
  game::progress::campaignLevelInPlay = 7;
  CampaignLevelSetup* setup = Build();
  game.Frames(1);
  ASSERT_NE(setup->applied(), nullptr);
  EXPECT_EQ(setup->applied()->key, c.key);
  EXPECT_EQ(Active(), c.active);
  const bool lightOn = setup->mainlight->activeSelf();
  switch (c.light) {
    case Light::Night:
      EXPECT_EQ(RenderSettings::skybox, night);
      EXPECT_EQ(RenderSettings::ambientLight, kNightAmbient);
      EXPECT_FALSE(lightOn);
      EXPECT_EQ(LastDrawRecord().FindNamed("nightstyle") != nullptr, c.goggles);
      break;
    case Light::Day:
      EXPECT_EQ(RenderSettings::skybox, day);
      EXPECT_EQ(RenderSettings::ambientLight, kDayAmbient);
      EXPECT_TRUE(lightOn);
      break;
    case Light::AsBuilt:
      EXPECT_EQ(RenderSettings::skybox, authored);
      EXPECT_EQ(RenderSettings::ambientLight, kAuthoredAmbient);
      EXPECT_TRUE(lightOn);
      break;
  }
  if (c.light != Light::Night) {
    EXPECT_EQ(LastDrawRecord().FindNamed("nightstyle"), nullptr);
  }
  if (c.campoint) ExpectPlayerAt(setup->player.get(), "bearpoint");
  else EXPECT_EQ(setup->player->position(), Vector3(0));
}

INSTANTIATE_TEST_SUITE_P(Keys, CampaignSetupRows,
                         ::testing::Values(CampaignCase{"BearLevel1", "bear1", Light::Day, true},
                                           CampaignCase{"WolflevelNight", "wolf1 wolf2", Light::Night, false},
                                           CampaignCase{"Bear_NightLevel1", "bear1", Light::Night, false},
                                           CampaignCase{"Lion_NightLevel1", "lion1", Light::Night, false},
                                           CampaignCase{"Wolflevel1", "wolf1", Light::AsBuilt, false},
                                           CampaignCase{"Ducklevel1Night", "wolf2", Light::Night, false, false}));

// With no campaign level in play the scene is the track's (or as built): a key
// the campaign shares with a track level, left at 1 by that track level, does
// not take over.
TEST_F(CampaignSetupTest, KeepsTheSceneAsBuiltWithoutItsCampaignLevelInPlay) {
  struct Case {
    const char* name;
    int inPlay;
    const char* key;
  };
  for (const Case& c : {Case{"no key", 0, nullptr}, Case{"stale shared key, track level in play", 0, "Wolflevel1"}}) {
    SCOPED_TRACE(c.name);
    game.scene().DestroyAll();
    game.SetPref("Wolflevel1", 0);
    if (c.key) game.SetPref(c.key, 1);
    game::progress::campaignLevelInPlay = c.inPlay;
    RenderSettings::skybox = authored;
    CampaignLevelSetup* setup = Build();
    game.Frames(1);
    EXPECT_EQ(setup->applied(), nullptr);
    EXPECT_EQ(Active(), "wolf1 wolf2 bear1");
    EXPECT_EQ(RenderSettings::skybox, authored);
    EXPECT_EQ(LastDrawRecord().FindNamed("nightstyle"), nullptr);
  }
}

// A row whose animal the scene left out applies the rest and logs the gap.
TEST_F(CampaignSetupTest, AMissingAnimalIsPassedOver) {
  game.SetPref("WolflevelNight", 1);
  game::progress::campaignLevelInPlay = 7;
  CampaignLevelSetup* setup = Build();
  setup->rows[1].active[1] = Ref<GameObject>();
  game.Frames(1);
  ASSERT_NE(setup->applied(), nullptr);
  EXPECT_EQ(Active(), "wolf1");
}

}  // namespace

// The dark zone: a player walking in starts the darkening, walking out turns
// it round from wherever the colours are; anything else walking in is ignored.
#include "effects/dark_zone.h"

#include <gtest/gtest.h>

#include "kit/test_game.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"

namespace {

using namespace platform;
using game::AtmoXfade;
using game::FadeState;

class AtmoXfadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sky = Material::Create("Skybox", "TestSky");
    light = game.CreateWith<Light>("Sun");
    light->intensity = 0.85f;
    GameObject* zoneGo = game.Create("Zone");
    auto* box = zoneGo->AddComponent<BoxCollider>();
    box->size = {4, 4, 4};
    box->isTrigger = true;
    zone = zoneGo->AddComponent<AtmoXfade>();
    zone->skyMat = sky;
    zone->dirLight = light;
    zone->fadeTime = 2;  // a quick fade keeps the test short
    walker = game.Create("Walker")->AddComponent<CapsuleCollider>();
    walker->material = PhysicMaterial{"Player"};
    walker->transform()->SetPosition({20, 0, 0});
    game.Frames(1);
  }
  void Enter() {
    walker->transform()->SetPosition({0, 0, 0});
    game.Frames(1);
  }
  void Leave() {
    walker->transform()->SetPosition({20, 0, 0});
    game.Frames(1);
  }

  testkit::TestGame game;
  MaterialPtr sky;
  Light* light = nullptr;
  AtmoXfade* zone = nullptr;
  CapsuleCollider* walker = nullptr;
};

TEST_F(AtmoXfadeTest, StartSetsTheBrightLookAndFog) {
  EXPECT_EQ(sky->GetColor("_Tint"), zone->skyBright);
  EXPECT_EQ(light->color, zone->lightBright);
  EXPECT_TRUE(RenderSettings::fog);
  EXPECT_EQ(RenderSettings::fogColor, zone->fogBright);
  EXPECT_FLOAT_EQ(zone->curIntensity, zone->maxLightIntensity);
}

TEST_F(AtmoXfadeTest, EnteringDarkensStepByStepAndLeavingTurnsTheFadeRound) {
  Enter();
  EXPECT_EQ(zone->fadeState, FadeState::FadeDark);
  game.Seconds(0.5);
  const float midIntensity = light->intensity;
  const Color midTint = sky->GetColor("_Tint");
  EXPECT_LT(midIntensity, 0.85f);
  EXPECT_GT(midIntensity, zone->minLightIntensity) << "half a second of a two-second fade is not the end";
  EXPECT_LT(midTint.r, zone->skyBright.r);
  EXPECT_GT(RenderSettings::fogDensity, zone->minFog);

  // Out before the dark is reached: the next frames brighten from where it stood.
  Leave();
  EXPECT_EQ(zone->fadeState, FadeState::FadeBright);
  game.Frames(2);
  EXPECT_GE(light->intensity, midIntensity);
  game.Seconds(3);
  EXPECT_NEAR(light->intensity, zone->maxLightIntensity, 0.01f);
  EXPECT_NEAR(sky->GetColor("_Tint").r, zone->skyBright.r, 0.02f);
  EXPECT_NEAR(RenderSettings::fogDensity, zone->minFog, 0.001f);
}

TEST_F(AtmoXfadeTest, StayingInsideReachesTheDarkAndStops) {
  Enter();
  game.Seconds(4);
  EXPECT_FLOAT_EQ(light->intensity, zone->minLightIntensity);
  EXPECT_NEAR(sky->GetColor("_Tint").r, 0, 0.02f);
  EXPECT_NEAR(RenderSettings::fogDensity, zone->maxFog, 0.001f);
}

TEST_F(AtmoXfadeTest, OnlyAColliderWithThePlayersMaterialStartsAFade) {
  walker->material = PhysicMaterial{"Rock"};
  Enter();
  game.Seconds(0.5);
  EXPECT_EQ(zone->fadeState, FadeState::FadeBright);
  EXPECT_FLOAT_EQ(light->intensity, 0.85f);
  walker->material.reset();
  Leave();
  Enter();
  game.Seconds(0.5);
  EXPECT_FLOAT_EQ(light->intensity, 0.85f);
}

TEST_F(AtmoXfadeTest, AZoneWithoutItsSkyFadesNothing) {
  zone->skyMat = nullptr;
  Enter();
  game.Seconds(1);
  EXPECT_FLOAT_EQ(light->intensity, 0.85f);
  EXPECT_EQ(light->color, zone->lightBright);
}

}  // namespace

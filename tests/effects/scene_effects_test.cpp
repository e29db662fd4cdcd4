// The small scene effects: lights handed to a self-lit material, billboards,
// the orbiting menu camera, the lake's sound switch and click-to-move.
#include <gtest/gtest.h>

#include "effects/billboard.h"
#include "effects/click_to_move.h"
#include "effects/orbit_backdrop_camera.h"
#include "effects/synchronize_lights.h"
#include "effects/lake_sound.h"
#include "kit/test_game.h"
#include "platform/audio/audio.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/render/render.h"

namespace {

using namespace platform;

TEST(SynchronizeLightsTest, EachPresentLightFillsOnlyItsOwnPairOfProperties) {
  testkit::TestGame game;
  GameObject* card = game.Create("Card");
  auto* renderer = card->AddComponent<MeshRenderer>(nullptr, Material::Create("Lit/Synchronized"));
  auto* sync = card->AddComponent<game::SynchronizeLights>();
  auto* moon = game.CreateWith<Light>("Moon");
  moon->color = Color(0.2f, 0.3f, 0.9f, 1);
  moon->transform()->SetRotation(Euler(0, 90, 0));  // forward +X, so its "back" is -X
  sync->light1 = moon;
  game.Frames(1);
  Material* m = renderer->material();
  const Vector4 d = m->GetVector("_LightDirection1");
  EXPECT_NEAR(d.x, -1, 1e-4f);
  EXPECT_NEAR(d.y, 0, 1e-4f);
  EXPECT_NEAR(d.z, 0, 1e-4f);
  EXPECT_EQ(d.w, 0);
  EXPECT_EQ(m->GetColor("_MyLightColor1"), moon->color);
  // light0 unset: its properties keep the shader's defaults.
  EXPECT_EQ(m->GetVector("_LightDirection0"), Vector4(0, 1, 0, 0));
  EXPECT_EQ(m->GetColor("_MyLightColor0"), Color(1, 1, 1, 1));
}

TEST(BillboardScriptTest, TheCardStandsFacingTheCamera) {
  testkit::TestGame game;
  GameObject* cam = game.Create("Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();
  cam->transform()->SetPosition({0, 0, -10});
  GameObject* card = game.Create("Card");
  card->AddComponent<game::BillboardScript>();
  game.Frames(1);
  // A card lies in its XZ plane: after the tip its up (+Y) points back at the camera.
  const Vector3 normal = card->transform()->rotation() * Vector3(0, 1, 0);
  EXPECT_NEAR(normal.z, -1, 1e-4f);
  cam->transform()->SetPosition({10, 0, 0});
  game.Frames(1);
  EXPECT_NEAR((card->transform()->rotation() * Vector3(0, 1, 0)).x, 1, 1e-4f);
}

TEST(PlanetMouseOrbitTest, OrbitsAtItsDistanceAndKeepsPitchWithinLimits) {
  testkit::TestGame game;
  GameObject* planet = game.Create("Planet");
  planet->transform()->SetPosition({5, 0, 5});
  auto* orbit = game.CreateWith<game::PlanetMouseOrbit>("MenuCamera");
  orbit->target = planet->transform();
  InputModule& input = *InputModule::Get();
  input.PointerMove(500, 400);
  game.Frames(1);
  // Dragging far down and far up: the pitch stops at the limits.
  for (float dy : {-3000.0f, 6000.0f, -9000.0f}) {
    input.PointerMoveRelative(400, dy);
    game.Frames(1);
    EXPECT_GE(orbit->y, -20);
    EXPECT_LE(orbit->y, 80);
    EXPECT_NEAR(Distance(orbit->transform()->position(), planet->transform()->position()), 10, 1e-3f);
  }
  EXPECT_FLOAT_EQ(game::ClampOrbitAngle(-370, -20, 80), -10);
  EXPECT_FLOAT_EQ(game::ClampOrbitAngle(430, -20, 80), 70);
}

TEST(WaterSoundTest, TheLakePlaysOnlyWithEffectsOn) {
  for (int fx : {0, 1, 2}) {
    testkit::TestGame game;
    game.SetPref("FX", fx);
    GameObject* lake = game.Create("Lake");
    auto* source = lake->AddComponent<AudioSource>();
    lake->AddComponent<game::waterSound>()->source = source;
    game.Frames(1);
    EXPECT_EQ(source->enabled(), fx == 1) << "FX " << fx;
  }
}

TEST(ClickToMoveTest, AClickOnTheGroundSendsTheObjectThere) {
  testkit::TestGame game;
  GameObject* cam = game.Create("Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();
  cam->transform()->SetPosition({0, 10, 0});
  cam->transform()->SetRotation(Euler(90, 0, 0));  // straight down
  auto* mover = game.CreateWith<game::ClickToMove>("Pawn");
  mover->smooth = 5;
  mover->transform()->SetPosition({3, 0, 3});
  game.Frames(1);
  EXPECT_EQ(mover->targetPosition, Vector3(3, 0, 3)) << "no click yet: it stays";
  InputModule::Get()->PointerDown(0, 512, 384);  // the middle of the screen: right below the camera
  game.Frames(1);
  EXPECT_NEAR(mover->targetPosition.x, 0, 1e-3f);
  EXPECT_NEAR(mover->targetPosition.z, 0, 1e-3f);
  InputModule::Get()->PointerUp(0, 512, 384);
  game.Seconds(3);
  EXPECT_NEAR(mover->transform()->position().x, 0, 0.01f);
  EXPECT_NEAR(mover->transform()->position().z, 0, 0.01f);
}

}  // namespace

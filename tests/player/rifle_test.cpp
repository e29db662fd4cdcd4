// The rifle as the player meets it: equipping by the saved "Gun", the fire rate
// and cool-down, the shots between bolt cycles, the zoom steps and the look
// sensitivity behind the scope, the bolt's roll of the view, the reload lowering
// the scope, the effects switch, the kick, and the rifle rising into view.
#include <gtest/gtest.h>

#include "platform/anim/animation.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/gui/draw_record.h"
#include "platform/physics/collision.h"
#include "player/crosshair.h"
#include "player/shell_drop.h"
#include "player_fixture.h"

using namespace game;
using namespace playertest;
using platform::Time;

namespace {

class GunTest : public ::testing::Test {
 protected:
  void Equip(int gun, std::vector<float> zoom = {40, 25, 12, 6, 3}) {
    game.SetPref("Gun", gun);
    game.SetPref("FX", 1);
    p = LoadTestPlayer(game, 7, std::move(zoom));
  }
  // Holds the trigger (asks the holder to fire every frame) for `frames` frames;
  // returns the game times at which a bullet left.
  std::vector<double> HoldFire(int frames) {
    std::vector<double> shots;
    for (int i = 0; i < frames; ++i) {
      const int before = p.counts->bullets;
      p.holder->Shoot();
      if (p.counts->bullets > before) shots.push_back(Time::time);
      game.Frames(1);
    }
    return shots;
  }
  testkit::TestGame game;
  TestPlayer p;
};

TEST_F(GunTest, TheSavedGunPicksTheRifle) {
  Equip(3);
  ASSERT_NE(p.gun(), nullptr);
  EXPECT_EQ(p.holder->GunIndex, 2);
  EXPECT_EQ(p.gun(), p.rifles[2]);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(p.rifles[i]->gameObject()->activeSelf(), i == 2) << i;
    EXPECT_EQ(p.rifles[i]->Active, i == 2) << i;
  }
  EXPECT_EQ(p.gun()->IndexZoom, 2);
  EXPECT_FALSE(p.gun()->Zooming);
}

TEST_F(GunTest, WithoutASavedGunNothingIsEquippedAndNothingFires) {
  Equip(0);
  EXPECT_EQ(p.gun(), nullptr);
  p.holder->Shoot();
  p.holder->Zoom();
  p.holder->ZoomAdjust(1);
  game.Frames(5);
  EXPECT_EQ(p.counts->bullets, 0);
  for (Gun* r : p.rifles) EXPECT_FALSE(r->gameObject()->activeSelf());
}

TEST_F(GunTest, AShotLeavesAlongTheViewAndKicksIt) {
  Equip(1);
  game.Seconds(1);
  double t0 = Time::time;
  p.holder->Shoot();
  EXPECT_EQ(p.counts->bullets, 1);
  EXPECT_EQ(p.gun()->gunState, 1);
  EXPECT_EQ(p.gun()->AmmoIn, 0);
  EXPECT_DOUBLE_EQ(p.gun()->timefire, t0);
  EXPECT_FLOAT_EQ(p.look->stunY, 10);
  auto* anim = p.gun()->GetComponent<platform::Animation>();
  EXPECT_TRUE(anim->IsPlaying("Shoot"));
  // The kick fades by a twentieth each frame.
  float expected = 10;
  for (int i = 0; i < 5; ++i) {
    game.Frames(1);
    expected -= expected / 20;
    EXPECT_NEAR(p.look->stunY, expected, 1e-4f) << i;
  }
}

TEST_F(GunTest, FiringFasterThanTheCooldownDoesNothing) {
  Equip(5);
  // The first shot, its cool-down and the first bolt cycle.
  std::vector<double> first = HoldFire(1);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_TRUE(FramesUntil(game, [&] { return p.gun()->gunState == 2; }));
  ASSERT_TRUE(FramesUntil(game, [&] { return p.gun()->gunState == 0; }));
  ASSERT_EQ(p.gun()->AmmoIn, 8);
  // Taps 0.2, 0.4 and 0.6 s after a shot are all swallowed; the next shot
  // leaves only once 0.8 s have passed.
  ASSERT_EQ(HoldFire(1).size(), 1u);
  const double shot = p.gun()->timefire;
  for (int i = 0; i < 3; ++i) {
    game.Seconds(0.2);
    const int before = p.counts->bullets;
    p.holder->Shoot();
    EXPECT_EQ(p.counts->bullets, before) << "tap " << i;
  }
  std::vector<double> next = HoldFire(60);
  ASSERT_FALSE(next.empty());
  EXPECT_GE(next[0] - shot, 0.8 - 1e-6);
  EXPECT_LT(next[0] - shot, 0.8 + 2.0 / 60);
}

TEST_F(GunTest, RifleFiveFiresEightShotsPerBoltCycle) {
  Equip(5);
  int bolts = 0, shotsSinceBolt = 0;
  std::vector<int> perCycle;
  int last = p.gun()->gunState;
  for (int i = 0; i < 60 * 25 && perCycle.size() < 3; ++i) {
    const int before = p.counts->bullets;
    p.holder->Shoot();
    if (p.counts->bullets > before) ++shotsSinceBolt;
    game.Frames(1);
    const int state = p.gun()->gunState;
    if (state == 2 && last != 2) {
      ++bolts;
      perCycle.push_back(shotsSinceBolt);
      shotsSinceBolt = 0;
    }
    last = state;
  }
  // A fresh rifle holds one cartridge; after each bolt cycle, eight.
  ASSERT_EQ(perCycle.size(), 3u);
  EXPECT_EQ(perCycle[0], 1);
  EXPECT_EQ(perCycle[1], 8);
  EXPECT_EQ(perCycle[2], 8);
  EXPECT_EQ(p.gun()->Clip, 30 - 3);
}

TEST_F(GunTest, ShotsPerBoltForEveryRifle) {
  const int expected[] = {1, 2, 3, 4, 8, 6, 10};
  for (int gun = 1; gun <= 7; ++gun) {
    Equip(gun);
    p.holder->Shoot();
    ASSERT_TRUE(FramesUntil(game, [&] { return p.gun()->gunState == 2; })) << gun;
    ASSERT_TRUE(FramesUntil(game, [&] { return p.gun()->gunState == 0; })) << gun;
    EXPECT_EQ(p.gun()->AmmoIn, expected[gun - 1]) << gun;
  }
}

TEST_F(GunTest, ABoltCycleThrowsOutOneCase) {
  Equip(1);
  p.holder->Shoot();
  EXPECT_EQ(p.counts->shells, 0);
  ASSERT_TRUE(FramesUntil(game, [&] { return p.gun()->gunState == 2; }));
  auto* anim = p.gun()->GetComponent<platform::Animation>();
  ASSERT_TRUE(FramesUntil(game, [&] { return p.gun()->boltout; }));
  EXPECT_GT(anim->GetState("Bolt")->normalizedTime(), 0.35f);
  EXPECT_EQ(p.counts->shells, 1);
  ASSERT_TRUE(FramesUntil(game, [&] { return p.gun()->gunState == 0; }));
  EXPECT_EQ(p.counts->shells, 1);
  EXPECT_EQ(p.gun()->Clip, 29);
}

TEST_F(GunTest, ZoomPressesStepUntilTheLastAndKeepTheStepWhenLowered) {
  Equip(1);
  struct Step {
    bool zooming;
    int index;
  } expected[] = {{true, 3}, {false, 4}, {true, 4}, {false, 4}};
  for (const Step& e : expected) {
    SCOPED_TRACE(testing::Message() << "step " << (&e - expected));
    p.holder->Zoom();
    p.holder->ZoomAdjust(1);
    EXPECT_EQ(p.gun()->Zooming, e.zooming);
    EXPECT_EQ(p.gun()->IndexZoom, e.index);
  }
  p.holder->ZoomAdjust(-1);
  EXPECT_EQ(p.gun()->IndexZoom, 3);
}

TEST_F(GunTest, TheScopeNarrowsTheViewAndSlowsTheLook) {
  Equip(1, {30, 12, 4, 2});
  p.holder->Zoom();
  game.Frames(2);
  EXPECT_NEAR(p.gun()->MouseSensitiveZoom, 0.064f, 1e-6f);
  EXPECT_NEAR(p.look->sensitivityXMult, 0.064f, 1e-6f);
  EXPECT_NEAR(p.look->sensitivityYMult, 0.064f, 1e-6f);
  EXPECT_TRUE(p.look->Noise);
  // The field of view eases a tenth of the way each frame toward the step.
  game.Frames(120);
  EXPECT_NEAR(p.view->fieldOfView, 4, 0.01f);
  EXPECT_FALSE(p.gunView->enabled());  // the rifle model is hidden behind the scope
  p.holder->Zoom();
  game.Frames(2);
  EXPECT_FLOAT_EQ(p.look->sensitivityXMult, 1);
  EXPECT_FALSE(p.look->Noise);
  game.Frames(120);
  EXPECT_NEAR(p.view->fieldOfView, 60, 0.01f);
  EXPECT_TRUE(p.gunView->enabled());
}

TEST_F(GunTest, TheBoltRollsTheViewWhileZoomed) {
  Equip(1);
  p.holder->Zoom();
  p.holder->Shoot();
  ASSERT_TRUE(FramesUntil(game, [&] { return p.gun()->gunState == 2; }));
  EXPECT_EQ(p.look->localCameraRotationOffset, platform::Vector3(0, 0, 20));
  EXPECT_FLOAT_EQ(p.look->stunY, 0.2f);
  // The camera leans into the roll, and the offset eases back out.
  game.Frames(6);
  const float roll = platform::Mathf::DeltaAngle(0, p.view->transform()->localEulerAngles().z);
  EXPECT_GT(roll, 1.0f);
  EXPECT_LT(p.look->localCameraRotationOffset.z, 20);
  ASSERT_TRUE(FramesUntil(game, [&] { return p.gun()->boltout; }));
  EXPECT_EQ(p.look->localCameraRotationOffset, platform::Vector3(0, 0, -5));
  EXPECT_FLOAT_EQ(p.look->stunY, 0.1f);
}

TEST_F(GunTest, TheBoltDoesNotRollTheViewWithTheScopeDown) {
  Equip(1);
  p.holder->Shoot();
  ASSERT_TRUE(FramesUntil(game, [&] { return p.gun()->gunState == 2; }));
  EXPECT_EQ(p.look->localCameraRotationOffset, platform::Vector3(0, 0, 0));
}

TEST_F(GunTest, AnEmptyMagazineReloadsAndLowersTheScope) {
  Equip(1);
  p.holder->Zoom();
  p.gun()->Clip = 0;
  p.holder->Shoot();
  ASSERT_TRUE(FramesUntil(game, [&] { return p.gun()->gunState == 4; }));
  EXPECT_FALSE(p.gun()->Zooming);
  auto* anim = p.gun()->GetComponent<platform::Animation>();
  EXPECT_TRUE(anim->IsPlaying("Reload"));
  EXPECT_TRUE(Sounding(p.gun()->audiosource.get(), p.reloadStart));
  ASSERT_TRUE(FramesUntil(game, [&] { return p.gun()->gunState != 4; }));
  EXPECT_EQ(p.gun()->Clip, 30);      // refilled
  EXPECT_EQ(p.gun()->AmmoPack, 90);  // the reserve is endless by default
}

TEST_F(GunTest, AFiniteReserveEmptiesIntoTheMagazine) {
  Equip(1);
  Gun* g = p.gun();
  g->InfinityAmmo = false;
  g->AmmoPack = 12;
  g->Clip = 0;
  g->AmmoIn = 0;
  ASSERT_TRUE(FramesUntil(game, [&] { return g->gunState == 4; }));
  ASSERT_TRUE(FramesUntil(game, [&] { return g->gunState != 4; }));
  EXPECT_EQ(g->AmmoPack, 0);
  EXPECT_EQ(g->Clip, 12);
  // With the reserve gone, the next empty magazine stays empty: no reload starts.
  g->Clip = 0;
  g->AmmoIn = 0;
  g->gunState = 0;
  game.Frames(10);
  EXPECT_EQ(g->gunState, 3);
}

TEST_F(GunTest, EffectsOffSilencesTheRifleButNotItsCases) {
  for (int fx : {1, 0}) {
    Equip(1);
    game.SetPref("FX", fx);
    platform::AudioSource* source = p.gun()->audiosource.get();
    ASSERT_NE(source, nullptr);
    p.holder->Shoot();
    EXPECT_EQ(Sounding(source, p.fire), fx == 1) << fx;
    ASSERT_TRUE(FramesUntil(game, [&] { return p.gun()->gunState == 2; }));
    EXPECT_EQ(Sounding(source, p.boltStart), fx == 1) << fx;
    ASSERT_TRUE(FramesUntil(game, [&] { return p.gun()->gunState == 0; }));
    EXPECT_EQ(Sounding(source, p.boltEnd), fx == 1) << fx;

    // A spent case tinkles on contact all the same.
    platform::GameObject* caseGo = game.Create("Case");
    auto* caseSource = caseGo->AddComponent<platform::AudioSource>();
    auto* drop = caseGo->AddComponent<ShellDrop>();
    drop->Sounds = {p.fire};
    game.Frames(1);
    drop->OnCollisionEnter(platform::Collision{});
    EXPECT_TRUE(Sounding(caseSource, p.fire)) << fx;
  }
}

TEST_F(GunTest, EquippingDropsTheRifleOutOfViewAndTheSwayRaisesIt) {
  Equip(2);
  Gun* g = p.gun();
  EXPECT_EQ(g->positionTemp, platform::Vector3(0.2f, -0.2f, 0.4f));
  g->Zooming = true;
  g->SetActive(true);
  EXPECT_FALSE(g->Zooming);
  EXPECT_EQ(g->IndexZoom, 2);
  EXPECT_FLOAT_EQ(g->transform()->localPosition.y, g->positionTemp.y - 1);
  game.Seconds(0.25);
  const float rising = g->transform()->localPosition.y;
  EXPECT_GT(rising, g->positionTemp.y - 1);
  EXPECT_LT(rising, g->positionTemp.y - 0.2f);
  game.Seconds(3);
  // Standing still the sway rests 0.05 x 0.3 above the rest pose.
  EXPECT_NEAR(g->transform()->localPosition.y, g->positionTemp.y + 0.015f, 0.002f);
  EXPECT_NEAR(g->transform()->localPosition.x, g->positionTemp.x, 0.002f);
}

TEST_F(GunTest, TheCrosshairOrTheScopeIsDrawnWithTheViewCamera) {
  Equip(1);
  game.Frames(1);
  const platform::DrawItem* cross = platform::LastDrawRecord().FindNamed("test.crosshair");
  ASSERT_NE(cross, nullptr);
  EXPECT_EQ(cross->rect, (platform::Rect{510, 382, 4, 4}));
  EXPECT_FLOAT_EQ(cross->color.a, 0.8f);
  EXPECT_EQ(platform::LastDrawRecord().FindNamed("test.scope"), nullptr);

  p.holder->Zoom();
  game.Frames(1);
  const platform::DrawItem* scope = platform::LastDrawRecord().FindNamed("test.scope");
  ASSERT_NE(scope, nullptr);
  EXPECT_EQ(scope->rect, (platform::Rect{0, 0, 1024, 768}));
  EXPECT_EQ(platform::LastDrawRecord().FindNamed("test.crosshair"), nullptr);

  // With the view camera switched off (the action camera has the view) nothing is drawn.
  p.view->SetEnabled(false);
  game.Frames(1);
  EXPECT_EQ(platform::LastDrawRecord().FindNamed("test.scope"), nullptr);
}

TEST_F(GunTest, TheStandAloneCrosshairAlwaysDraws) {
  Equip(0);  // no rifle, so nothing else draws a crosshair
  auto* cross = game.CreateWith<Crosshair>("Crosshair");
  cross->CrosshairImg = std::make_shared<platform::Texture>("test.standalone", 10, 20);
  game.Frames(1);
  const platform::DrawItem* item = platform::LastDrawRecord().FindNamed("test.standalone");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->rect, (platform::Rect{507, 374, 10, 20}));
  EXPECT_FLOAT_EQ(item->color.a, 0.8f);
}

TEST_F(GunTest, SemiAutoChambersWithoutTheBolt) {
  Equip(1);
  Gun* g = p.gun();
  g->SemiAuto = true;
  g->FireRate = 0.2f;
  std::vector<double> shots = HoldFire(60);
  // Every 0.2 s (13 frames at 60 fps: strictly later than the rate), each with its case.
  ASSERT_GE(shots.size(), 4u);
  EXPECT_EQ(g->gunState, 0);
  EXPECT_EQ(p.counts->shells, static_cast<int>(shots.size()));
  EXPECT_EQ(g->Clip, 30 - static_cast<int>(shots.size()));
}

}  // namespace

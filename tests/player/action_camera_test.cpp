// The action camera: take-over and restore of the other cameras, the end of an
// action, the time scale and the physics step, the terrain floor, each preset's
// hit choreography, the preset choice and the preset-cycling key.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "player/camera_preset_key.h"
#include "shot_fixture.h"

namespace shot_test {
namespace {

class ActionCam : public ShotTest {};

TEST_F(ActionCam, TakeOverSwitchesEveryOtherCameraOffAndRestoresThemAsTheyWere) {
  Camera* main = MainCamera();
  GameObject* rifleView = Place("RifleCamera", {0, 0, 0});
  Camera* rifle = rifleView->AddComponent<Camera>();
  Camera* spare = Place("Spare", {0, 0, 0})->AddComponent<Camera>();
  spare->SetEnabled(false);
  AS_ActionCamera* cam = ActionCamera<>();
  Camera* own = cam->GetComponent<Camera>();
  game.Frames(1);

  cam->Action(1.0f);
  EXPECT_TRUE(cam->InAction);
  EXPECT_TRUE(cam->cameraTemp);
  EXPECT_FALSE(main->enabled());
  EXPECT_FALSE(rifle->enabled());
  EXPECT_FALSE(main->GetComponent<AudioListener>()->enabled());
  EXPECT_TRUE(own->enabled());
  EXPECT_TRUE(cam->GetComponent<AudioListener>()->enabled());

  // Something switches the rifle camera back on: the next frame overrules it.
  rifle->SetEnabled(true);
  game.Frames(1);
  EXPECT_FALSE(rifle->enabled());
  EXPECT_TRUE(own->enabled());

  // A renewed take-over keeps the states from before the first one.
  cam->Action(1.0f);
  game.Seconds(0.9);
  EXPECT_TRUE(cam->InAction);
  game.Seconds(0.2);
  EXPECT_FALSE(cam->InAction);
  EXPECT_FALSE(cam->cameraTemp);
  EXPECT_TRUE(main->enabled());
  EXPECT_TRUE(rifle->enabled());
  EXPECT_FALSE(spare->enabled());
  EXPECT_FALSE(own->enabled());
  EXPECT_TRUE(main->GetComponent<AudioListener>()->enabled());
  EXPECT_FALSE(cam->GetComponent<AudioListener>()->enabled());
  EXPECT_EQ(cam->ObjectTarget.get(), nullptr);
}

TEST_F(ActionCam, RestoreIsSkippedWhenTheCamerasChanged) {
  Camera* main = MainCamera();
  AS_ActionCamera* cam = ActionCamera<>();
  game.Frames(1);
  cam->setTarget();
  Place("Newcomer", {0, 0, 0})->AddComponent<Camera>();
  cam->EndAction();
  // Matching states by position would now be wrong: nothing is handed back.
  EXPECT_FALSE(main->enabled());
  EXPECT_FALSE(cam->cameraTemp);
}

TEST_F(ActionCam, TimeScaleStaysInRangeAndThePhysicsStepFollowsIt) {
  AS_ActionCamera* cam = ActionCamera<>();
  game.Frames(1);
  ASSERT_FLOAT_EQ(AS_ActionCamera::initialFixedTimeStep, 0.02f) << "taken when the camera starts";
  cam->SlowTimeDuration = 1000;  // every target below is held for its whole walk
  // Down into slow motion (ever more slowly, as each step is scaled time too)
  // without passing the target, and back.
  cam->timeScaleTarget = 0.01f;
  float last = Time::timeScale;
  for (int i = 0; i < 120; ++i) {
    game.Frames(1);
    ASSERT_LT(Time::timeScale, last);
    ASSERT_GT(Time::timeScale, 0.01f);
    last = Time::timeScale;
  }
  EXPECT_LT(Time::timeScale, 0.1f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f * Time::timeScale);
  cam->timeScaleTarget = 1;
  game.Seconds(4);
  EXPECT_NEAR(Time::timeScale, 1.0f, 0.01f);
  // Targets out of range, and far from where time is, never push it out.
  const float targets[] = {150.0f, 0.3f, -20.0f, 1.0f, 0.0f};
  for (float target : targets) {
    cam->timeScaleTarget = target;
    for (int i = 0; i < 240; ++i) {
      game.Frames(1);
      ASSERT_GE(Time::timeScale, 0.0f) << "toward " << target;
      ASSERT_LE(Time::timeScale, 100.0f) << "toward " << target;
      ASSERT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f * Time::timeScale) << "toward " << target;
    }
  }
}

TEST_F(ActionCam, SlowMotionLetsGoAfterItsHold) {
  AS_ActionCamera* cam = ActionCamera<>();
  game.Frames(1);
  cam->SlowMotion(0.3f, 0.5f);
  game.Frames(10);
  EXPECT_FLOAT_EQ(cam->timeScaleTarget, 0.3f);
  EXPECT_LT(Time::timeScale, 0.9f);
  // 0.5 s of game time at about a third of real speed.
  ASSERT_TRUE(RunUntil([&] { return cam->timeScaleTarget == 1.0f; }, 300));
  EXPECT_GE(Time::time, cam->slowtimeTemp + 0.5);
}

TEST_F(ActionCam, PauseHoldsTimeAndTheNextSceneGetsTheNormalStepBack) {
  AS_ActionCamera* cam = ActionCamera<>();
  game.Frames(1);
  cam->SlowMotion(0.01f, 10);
  game.Seconds(1);
  Time::timeScale = 0;  // the pause button
  game.Frames(30);
  EXPECT_EQ(Time::timeScale, 0.0f) << "easing never moves a paused clock";
  EXPECT_EQ(Time::fixedDeltaTime, 0.0f);
  // Leaving the level mid-pause: the next scene's physics steps at the normal rate.
  game.LoadBuilder("Next", 1, [](Scene&) {});
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
}

TEST_F(ActionCam, TerrainFloorLiftsPlacementsOutOfTheGround) {
  AS_ActionCamera* cam = ActionCamera<>();
  EXPECT_EQ(cam->TerrainFloor({0, -3, 0}), Vector3(0, -3, 0)) << "no terrain: left alone";
  Terrain::CreateTerrainObject("Ground", TerrainData::Create(17, 100, 100, 5), {-50, 0, -50});
  EXPECT_NEAR(cam->TerrainFloor({2, 2, 3}).y, 6, 1e-3f);
  EXPECT_NEAR(cam->TerrainFloor({2, 2, 3}).x, 2, 1e-4f);
  EXPECT_EQ(cam->TerrainFloor({2, 8, 3}), Vector3(2, 8, 3)) << "above the ground: left alone";
}

// Each preset's strike, with the camera idle before it (nothing detected).
TEST_F(ActionCam, EachPresetsHitChoreography) {
  enum Kind { Follow, Fast, HitSlow, SlowHit };
  struct Case {
    const char* what;
    Kind kind;
    float duration;    // TimeDuration of the take-over
    float slowTarget;  // timeScaleTarget afterwards
    float slowHold;
    bool bulletPlacement;  // else focus placement
  } cases[] = {
      {"bullet follow", Follow, 1.2f, 0.01f, 0.034f, true},
      {"fast hit", Fast, 1.0f, 1.0f, 2.0f, false},
      {"hit slow", HitSlow, 1.2f, 0.01f, 0.034f, true},
      {"slow hit", SlowHit, 1.5f, 0.01f, 0.05f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MainCamera();
    AS_ActionCamera* cam = c.kind == Follow    ? ActionCamera<AP_BulletFollowPreset>()
                           : c.kind == Fast    ? ActionCamera<AP_FastHit>()
                           : c.kind == HitSlow ? ActionCamera<AP_HitSlowPreset>()
                                               : ActionCamera<AP_SlowHitPreset>();
    // A victim facing -X; the bullet has just reached it.
    auto* zone = Zone<Hit_Body>("Victim", {10, 0, 40}, {1, 1, 1}, Euler(0, -90, 0));
    zone->PositionFocusOffset = {0, 0.3f, 0};
    AS_Bullet* bullet = Fire({10, 0, 39.5f});
    AS_ActionPreset* preset = cam->ActionPresets[0].get();
    preset->Initialize();
    preset->TargetHited(*zone->gameObject(), *bullet, *zone);

    EXPECT_TRUE(cam->InAction);
    EXPECT_TRUE(cam->HitTarget);
    EXPECT_EQ(cam->ObjectTarget.get(), zone->gameObject());
    EXPECT_EQ(cam->ObjectTargetRoot.get(), zone->gameObject());
    EXPECT_EQ(cam->ObjectFollowing.get(), nullptr);
    EXPECT_FLOAT_EQ(cam->TimeDuration, c.duration);
    EXPECT_FLOAT_EQ(cam->timeScaleTarget, c.slowTarget);
    EXPECT_FLOAT_EQ(cam->SlowTimeDuration, c.slowHold);
    // Bullet placement: the bullet + 5 x the victim's forward; focus: the victim + offset + 5 x forward.
    const Vector3 expected = c.bulletPlacement ? Vector3(5, 0, 39.5f) : Vector3(5, 0.3f, 40);
    const Vector3 at = cam->transform()->position();
    EXPECT_NEAR(glm::length(at - expected), 0, 1e-3f) << at.x << " " << at.y << " " << at.z;
    Destroy(cam->gameObject());
    Destroy(zone->gameObject());
    Destroy(bullet->gameObject());
    Destroy(GameObject::FindWithTag("MainCamera"));
    game.Frames(1);
    Time::timeScale = 1;
  }
}

TEST_F(ActionCam, BulletFollowRidesWithTheBulletFromTheMuzzle) {
  MainCamera();
  AS_ActionCamera* cam = ActionCamera<AP_BulletFollowPreset>();
  auto* zone = Zone<Hit_Body>("Stag1", {0, 0, 200});
  AS_Bullet* bullet = Fire({0, 0, 0});
  game.Frames(1);
  auto* preset = static_cast<AP_BulletFollowPreset*>(cam->ActionPresets[0].get());
  EXPECT_TRUE(preset->locked);
  EXPECT_TRUE(cam->InAction);
  EXPECT_EQ(cam->ObjectFollowing.get(), bullet->gameObject());
  EXPECT_EQ(cam->ObjectTarget.get(), bullet->gameObject());
  EXPECT_FLOAT_EQ(cam->TimeDuration, 1);
  EXPECT_FLOAT_EQ(cam->timeScaleTarget, 0.3f);
  EXPECT_FLOAT_EQ(cam->FollowingMult, 20);
  // It keeps up with the bullet, trailing it.
  game.Frames(20);
  ASSERT_TRUE(bullet->gameObject());
  const float lag = bullet->transform()->position().z - cam->transform()->position().z;
  EXPECT_GT(cam->transform()->position().z, 5);
  EXPECT_GT(lag, 0);
  EXPECT_GT(glm::dot(cam->transform()->forward(), Vector3(0, 0, 1)), 0.9f) << "looking down the flight";
  (void)zone;
}

TEST_F(ActionCam, PresetIndexFixesThePresetOrLeavesItToChance) {
  AS_ActionCamera* cam = ActionCamera<RecordingPreset, RecordingPreset, RecordingPreset>();
  game.Frames(1);
  cam->PresetIndex = 2;
  for (int shot = 0; shot < 12; ++shot) {
    AS_Bullet* b = Fire({0, 0, 0});
    game.Frames(1);
    EXPECT_EQ(b->actionPreset.get(), cam->ActionPresets[2].get());
    Destroy(b->gameObject());
  }
  for (int i = 0; i < 2; ++i) EXPECT_EQ(static_cast<RecordingPreset*>(cam->ActionPresets[i].get())->Count("Shoot"), 0);
  EXPECT_EQ(static_cast<RecordingPreset*>(cam->ActionPresets[2].get())->Count("Shoot"), 12);

  // -1 (and an index past the list) picks among all three.
  for (int index : {-1, 3}) {
    cam->PresetIndex = index;
    int seen[3] = {0, 0, 0};
    for (int shot = 0; shot < 60; ++shot) {
      for (int i = 0; i < 3; ++i) seen[i] += cam->PickPreset() == cam->ActionPresets[i].get() ? 1 : 0;
    }
    for (int i = 0; i < 3; ++i) EXPECT_GT(seen[i], 5) << "preset " << i << " with index " << index;
  }
}

TEST_F(ActionCam, WithoutPresetsOrCameraTheBulletStillStrikes) {
  ActionCamera<>();  // no presets
  auto* body = Zone<Hit_Body>("Rabbit1", {0, 0, 40});
  AS_Bullet* b = Fire({0, 0, 0});
  Ref<GameObject> alive(b->gameObject());
  game.Frames(1);
  EXPECT_EQ(b->actionPreset.get(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return !alive; }, 60));
  EXPECT_EQ(body->hitCount, 1);
}

TEST_F(ActionCam, KeyFCyclesThePresets) {
  GameObject* keyHolder = Place("HowTo", {0, 0, 0});
  keyHolder->AddComponent<HowTo>();
  auto press = [&] {
    InputModule::Get()->KeyDown(KeyCode::F);
    game.Frames(1);
    InputModule::Get()->KeyUp(KeyCode::F);
    game.Frames(1);
  };
  press();  // no action camera yet: nothing to step, nothing breaks
  AS_ActionCamera* cam = ActionCamera<RecordingPreset, RecordingPreset, RecordingPreset>();
  game.Frames(1);
  const int expected[] = {0, 1, 2, -1, 0};
  for (int e : expected) {
    press();
    EXPECT_EQ(cam->PresetIndex, e);
  }
  game.Frames(5);  // held or not pressed: no more steps
  EXPECT_EQ(cam->PresetIndex, 0);
}

}  // namespace
}  // namespace shot_test

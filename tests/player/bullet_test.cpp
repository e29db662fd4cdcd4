// The bullet's flight: what it takes from the rifle and the preset at
// creation, the point-blank strike, misses, pass-through, pushes, the
// look-aheads, homing, its lifetime and when its model shows.
#include <gtest/gtest.h>

#include "mission/hunt_record.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/prefs.h"
#include "player/hit_normal.h"
#include "shot_fixture.h"

namespace shot_test {
namespace {

// Tests set scene, gun and camera up first, then call Fire and advance frames. The bullet reads
// its rifle and preset values in its first frame, so bullet fields such as DestroyWhenHit or
// ParticleHit can still be changed between Fire and that frame.
class Bullet : public ShotTest {
 protected:
  // A marker effect whose copies the test can find and read.
  static Prefab Marker(const char* name) {
    // The builder adds nothing: a copy is recognised by its name alone and read through its
    // transform. Named finds the copies again.
    return Prefab{name, [](GameObject&) {}};
  }
  // Matches the exact name among the scene's current objects. The result holds raw pointers, so
  // use them before running frames that may destroy the objects, and call again afterwards.
  static std::vector<GameObject*> Named(const std::string& name) {
    std::vector<GameObject*> out;
    for (GameObject* go : Engine::Instance().scene().objects())
      if (go->name == name) out.push_back(go);
    return out;
  }
};

// Gun 0 is no listed rifle and keeps the defaults 1500, 3000 and 2000. In the last row gun 5 still
// supplies force 1200 and push 400, but its reach of 1700 gives way to the preset's 900.
TEST_F(Bullet, TakesTheRifleValuesAndThenThePresetsRayLengths) {
  struct Case {
    int gun;
    bool preset;
    float force;
    int hitForce;
    float first, strike, running;
  } cases[] = {
      {0, false, 1500, 3000, 2000, 20, 40}, {5, false, 1200, 400, 1700, 20, 40}, {1, false, 300, 200, 1000, 20, 40},
      {7, false, 2000, 650, 2500, 20, 40},  {5, true, 1200, 400, 900, 7, 33},  // a preset replaces the three ray
                                                                               // lengths
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("gun " + std::to_string(c.gun) + (c.preset ? " with preset" : ""));
    game.SetPref("Gun", c.gun);
    AS_ActionCamera* cam = nullptr;
    if (c.preset) {
      cam = ActionCamera<RecordingPreset>();
      auto* p = cam->ActionPresets[0].get();
      // These three must differ from what the bullet would have without a preset (1700, 20 and
      // 40), or the check could not tell whether they were taken over. They are set before Fire
      // because the bullet copies them.
      p->FirstRaylength = 900;
      p->BulletRaylength = 7;
      p->RunningRaylength = 33;
    }
    AS_Bullet* b = Fire({0, 0, 0});
    game.Frames(1);
    EXPECT_EQ(b->ForceShoot, c.force);
    EXPECT_EQ(b->HitForce, c.hitForce);
    EXPECT_EQ(b->FirstRaylength, c.first);
    EXPECT_EQ(b->BulletRaylength, c.strike);
    EXPECT_EQ(b->RunningRaylength, c.running);
    if (cam) {
      EXPECT_EQ(b->actionPreset.get(), cam->ActionPresets[0].get());
      EXPECT_EQ(static_cast<RecordingPreset*>(cam->ActionPresets[0].get())->Count("Shoot"), 1);
      EXPECT_EQ(cam->ActionPresets[0]->ActionCam.get(), cam);
      Destroy(cam->gameObject());
    }
    Destroy(b->gameObject());
    game.Frames(1);
  }
}

TEST_F(Bullet, FliesAlongItsForwardAtTheRiflesSpeed) {
  game.SetPref("Gun", 1);  // 300 over one 0.02 s step on 0.05 kg: 120 m/s
  AS_Bullet* b = Fire({0, 5, 0}, {1, 0, 0});
  game.Seconds(0.5);
  const Vector3 p = b->transform()->position();
  // At 120 m/s half a second covers 60 units. The window of 45 to 65 leaves room for how many
  // physics steps fall into that time.
  EXPECT_NEAR(p.y, 5, 1e-3f) << "no gravity";
  EXPECT_NEAR(p.z, 0, 1e-3f);
  EXPECT_GT(p.x, 45);
  EXPECT_LT(p.x, 65);
}

TEST_F(Bullet, PointBlankZoneIsStruckAtCreationWithoutCameraWork) {
  AS_ActionCamera* cam = ActionCamera<RecordingPreset>();
  auto* preset = static_cast<RecordingPreset*>(cam->ActionPresets[0].get());
  auto* body = Zone<Hit_Body>("Wolf1", {0, 0, 0.8f}, {1, 1, 0.5f});
  body->ParticleHit = Marker("Blood");
  GameObject* bullet = Fire({0, 0, 0})->gameObject();
  // The bullet is gone by the end of the frame, so its raw pointer may not be used any more. The
  // Ref turns false instead of dangling.
  Ref<GameObject> alive(bullet);
  game.Frames(1);
  EXPECT_EQ(body->hitCount, 1);
  EXPECT_EQ(Hit_Body::name, "Wolf1");
  EXPECT_EQ(preset->Count("TargetHited"), 0) << "the camera does not take over at point-blank";
  EXPECT_EQ(preset->Count("FirstDetected"), 0) << "a struck bullet does not look ahead";
  EXPECT_EQ(preset->Count("OnBulletDestroy"), 1);
  EXPECT_FALSE(cam->InAction);
  EXPECT_FALSE(alive) << "a bullet that strikes a zone ends";
  EXPECT_EQ(FPSInputController::firecount, 0) << "a zone struck is no miss";
  ASSERT_EQ(Named("Blood").size(), 1u);
  // The zone is centred at 0.8 and 0.5 deep, so its near face lies at 0.8 - 0.25 = 0.55. The
  // effect belongs on that face, not at the zone's centre.
  EXPECT_NEAR(Named("Blood")[0]->transform()->position().z, 0.55f, 1e-3f);
}

TEST_F(Bullet, RockStrikeCountsOneMissAndCancelsDetectedSlowMotion) {
  Camera* main = MainCamera();
  AS_ActionCamera* cam = ActionCamera<AP_BulletFollowPreset>();
  Rock("Rock", {0, 0, 30});
  auto* behind = Zone<Hit_Body>("Stag1", {0, 0, 60});
  GameObject* bullet = Fire({0, 0, 0})->gameObject();
  // The chips come from the bullet's own effect, as a rock has no zone to supply one. In the
  // point-blank test the blood comes from the zone.
  bullet->GetComponent<AS_Bullet>()->ParticleHit = Marker("Chips");
  Ref<GameObject> alive(bullet);
  game.Frames(1);
  // The long look-ahead saw the stag through the rock: the camera rides along in slow motion.
  ASSERT_TRUE(cam->InAction);
  ASSERT_TRUE(cam->Detected);
  EXPECT_FLOAT_EQ(cam->timeScaleTarget, 0.3f);
  EXPECT_FALSE(main->enabled());
  EXPECT_TRUE(cam->GetComponent<Camera>()->enabled());

  ASSERT_TRUE(RunUntil([&] { return !alive; }, 120));
  EXPECT_EQ(FPSInputController::firecount, 1);
  EXPECT_EQ(behind->hitCount, 0);
  std::vector<GameObject*> chips = Named("Chips");
  ASSERT_EQ(chips.size(), 1u);
  // The rock is centred at 30 and the chips sit on its near face at 29.
  EXPECT_NEAR(chips[0]->transform()->position().z, 29, 1e-3f);
  EXPECT_NEAR(glm::dot(chips[0]->transform()->forward(), Vector3(0, 0, 1)), 1, 1e-4f) << "turned along the flight";
  // The slow motion is called off and the player's view is back at once.
  EXPECT_FALSE(cam->InAction);
  EXPECT_FALSE(cam->Detected);
  EXPECT_FLOAT_EQ(cam->timeScaleTarget, 1);
  EXPECT_TRUE(main->enabled());
  EXPECT_FALSE(cam->GetComponent<Camera>()->enabled());
  EXPECT_FALSE(cam->GetComponent<AudioListener>()->enabled());
  EXPECT_TRUE(main->GetComponent<AudioListener>()->enabled());
  // The effect lasts 5 s.
  game.Seconds(5.5);
  EXPECT_TRUE(Named("Chips").empty());
}

// The ray is 20 units times the time scale, but at least 0.5. Scale 0.01 would give 0.2 and is
// raised to 0.5, so 0.45 is struck and 0.6 is not; scale 0.1 gives 2, between 1.9 and 2.2; scale 1
// gives 20, between 19 and 21.
TEST_F(Bullet, StrikeRayShrinksWithTheTimeScale) {
  // Struck or not within the first frame, before the bullet has moved at all.
  struct Case {
    float scale, distance;
    bool struck;
  } cases[] = {{0.01f, 0.45f, true}, {0.01f, 0.6f, false}, {0.1f, 1.9f, true},
               {0.1f, 2.2f, false},  {1.0f, 19.0f, true},  {1.0f, 21.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.scale) + " at " + std::to_string(c.distance));
    // The miss counter is static and would otherwise carry a strike over into the next case.
    FPSInputController::firecount = 0;
    // A thin wall whose face is `distance` ahead.
    BoxCollider* wall = Rock("Wall", {0, 0, c.distance + 0.05f}, {4, 4, 0.1f});
    Time::timeScale = c.scale;
    AS_Bullet* b = Fire({0, 0, 0});
    // A bullet free to fly could close the gap from 21 to 20 units within the frame, and the
    // result would no longer depend on the ray length alone.
    b->GetComponent<Rigidbody>()->isKinematic = true;  // held where it was fired
    Ref<GameObject> bullet(b->gameObject());
    game.Frames(1);
    EXPECT_EQ(FPSInputController::firecount, c.struck ? 1 : 0);
    Time::timeScale = 1;
    Destroy(wall->gameObject());
    // A bullet that struck the wall has already ended, so only one still alive is destroyed here.
    // The inner name is the game object, not the component above.
    if (auto* b = bullet.get()) Destroy(b);
    game.Frames(1);
  }
}

// The flight drops 0.1 per unit forward from a height of 2: about 1.05 at the bush's face (z =
// 9.5), 0.51 at the fence's (z = 14.9) and 0 at z = 20. Each surface must count once, although the
// bullet goes on through the first two.
TEST_F(Bullet, WithoutDestroyWhenHitItPassesThroughUntilTheTerrain) {
  auto data = TerrainData::Create(33, 200, 200, 0);
  Terrain::CreateTerrainObject("Ground", data, {-100, 0, -100});
  Rock("Bush", {0, 1, 10}, {1, 1, 1});
  Rock("Fence", {0, 0.5f, 15}, {4, 1, 0.2f});
  AS_Bullet* b = Fire({0, 2, 0}, glm::normalize(Vector3(0, -0.1f, 1)));
  b->DestroyWhenHit = false;
  b->ParticleHit = Marker("Dust");
  Ref<GameObject> alive(b->gameObject());
  ASSERT_TRUE(RunUntil([&] { return !alive; }, 60));
  EXPECT_EQ(FPSInputController::firecount, 3) << "bush, fence and ground";
  std::vector<GameObject*> dust = Named("Dust");
  ASSERT_EQ(dust.size(), 3u);
  // The last one lies on the ground at z = 20, turned up along the ground's normal.
  bool ground = false;
  // The dust is picked by position, so the order of the scene's objects does not matter. The flag
  // makes the test fail if no copy lies there, instead of skipping the check on its direction.
  for (GameObject* d : dust)
    if (std::abs(d->transform()->position().z - 20) < 0.05f) {
      ground = true;
      EXPECT_NEAR(d->transform()->forward().y, 1, 1e-3f);
    }
  EXPECT_TRUE(ground);
}

// The near faces lie at 9.5 and 11.9, both within one 20-unit strike ray from the muzzle. The
// bullet therefore has to settle for the nearest surface even when a single cast reaches both.
TEST_F(Bullet, DefaultBulletStopsAtTheFirstSurface) {
  Rock("Bush", {0, 0, 10}, {1, 1, 1});
  Rock("Fence", {0, 0, 12}, {4, 1, 0.2f});
  Ref<GameObject> alive(Fire({0, 0, 0})->gameObject());
  ASSERT_TRUE(RunUntil([&] { return !alive; }, 60));
  EXPECT_EQ(FPSInputController::firecount, 1) << "nothing behind the bush is struck through it";
}

TEST_F(Bullet, PushesAStruckRigidBodyAlongItsFlight) {
  game.SetPref("Gun", 5);  // HitForce 400
  Physics::gravity = {0, 0, 0};
  BoxCollider* crate = Rock("Crate", {0, 0, 20}, {1, 1, 1});
  auto* body = crate->gameObject()->AddComponent<Rigidbody>();
  body->mass = 2;
  Ref<GameObject> alive(Fire({0, 0, 0})->gameObject());
  ASSERT_TRUE(RunUntil([&] { return !alive; }, 60));
  // Gives the physics time to take a step and turn the push into velocity before it is read.
  game.Frames(3);
  // 400 N over one 0.02 s step on 2 kg.
  EXPECT_NEAR(body->velocity().z, 4.0f, 0.2f);
  EXPECT_EQ(FPSInputController::firecount, 1);
}

TEST_F(Bullet, FirstLookAheadCountsEveryZoneOnTheLine) {
  AS_ActionCamera* cam = ActionCamera<RecordingPreset>();
  auto* preset = static_cast<RecordingPreset*>(cam->ActionPresets[0].get());
  Zone<Hit_Head>("Head", {0, 0, 100});
  Zone<Hit_Body>("Body", {0, 0, 101.5f});
  Rock("Tree", {0, 0, 50}, {0.5f, 0.5f, 0.5f});  // no zone: not counted
  Zone<Hit_Body>("Aside", {5, 0, 80});           // not on the line
  AS_Bullet* b = Fire({0, 0, 0});
  game.Frames(1);
  EXPECT_EQ(b->targetcount, 2);
  EXPECT_EQ(preset->Count("FirstDetected"), 2);
  EXPECT_TRUE(cam->Detected);
  EXPECT_EQ(b->targetLookat.get()->name, "Body") << "the last zone found is the one remembered";
  // The offset runs from the zone's centre to the point found: the near face at 101 minus the
  // centre at 101.5 is -0.5.
  EXPECT_NEAR(b->targetLookatOffset.z, -0.5f, 0.01f);
}

TEST_F(Bullet, ZonesFoundAheadAreDetectedAndStruckWithTheCamerasPreset) {
  AS_ActionCamera* cam = ActionCamera<RecordingPreset>();
  auto* preset = static_cast<RecordingPreset*>(cam->ActionPresets[0].get());
  // Beyond the first look-ahead's reach: found only by the running look-ahead.
  preset->FirstRaylength = 30;
  auto* body = Zone<Hit_Body>("Boar1", {0, 0, 120}, {1, 1, 1});
  Ref<GameObject> alive(Fire({0, 0, 0})->gameObject());
  ASSERT_TRUE(RunUntil([&] { return !alive; }, 120));
  // Comparing the whole list also proves what did not happen: no FirstDetected, as the zone's face
  // at 119.5 is beyond 30, and only one TargetDetected, however many frames the bullet spends
  // approaching.
  EXPECT_EQ(preset->calls,
            (std::vector<std::string>{"Shoot", "TargetDetected Boar1", "TargetHited Boar1", "OnBulletDestroy"}));
  EXPECT_EQ(body->hitCount, 1);
  // The strike stores where on the zone it landed, relative to the centre. Focus placement of the
  // camera adds this offset to the victim's position.
  EXPECT_NEAR(body->PositionFocusOffset.z, -0.5f, 1e-3f);
  EXPECT_TRUE(cam->HitTarget);
  EXPECT_EQ(cam->ObjectTargetRoot.get(), body->gameObject());
}

TEST_F(Bullet, AStruckZoneTellsTheRecordWhichZoneHowFarAndWithWhichRifle) {
  const struct {
    bool head;
    int gun;
    float z;
  } cases[] = {{true, 1, 40}, {false, 4, 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.z));
    HuntRecord::StartMission();
    game.SetPref("Gun", c.gun);
    // The stored hit count runs on from case to case, so the test checks its growth by one and not
    // its value.
    const int hitsBefore = Prefs::GetInt(HuntRecord::kHitsKey);
    Ref<GameObject> zone(c.head ? Zone<Hit_Head>("Stag1", {0, 0, c.z})->gameObject()
                                : Zone<Hit_Body>("Stag1", {0, 0, c.z})->gameObject());
    Ref<GameObject> alive(Fire({0, 0, 0})->gameObject());
    const double firedAt = Time::time;
    ASSERT_TRUE(RunUntil([&] { return !alive; }, 240));
    ASSERT_TRUE(HuntRecord::LastHit().has_value());
    const record::ShotFacts& hit = *HuntRecord::LastHit();
    EXPECT_EQ(hit.zone, c.head ? record::KillZone::Head : record::KillZone::Body);
    EXPECT_NEAR(hit.distance, c.z - 0.5f, 0.05f) << "to the zone's near face";
    EXPECT_EQ(hit.rifle, c.gun);
    EXPECT_GT(hit.flightTime, 0);
    // The bullet flies no longer than the game time since it was fired. The small margin absorbs
    // rounding.
    EXPECT_LE(hit.flightTime, Time::time - firedAt + 1e-6);
    EXPECT_EQ(Prefs::GetInt(HuntRecord::kHitsKey), hitsBefore + 1);
    Destroy(zone.get());
    game.Frames(1);
  }
}

TEST_F(Bullet, RaysPassThePlayerAndTheShootersLayers) {
  BoxCollider* shooter = Rock("Player", {0, 0, 3}, {2, 2, 1});
  shooter->gameObject()->tag = "Player";
  // Each layer gets its own depth, 5 plus a tenth of its number, so the plates stand one behind
  // another ahead of the target at 12. The box before them is skipped for its tag, these for their
  // layer.
  for (int layer : ballistics::kWalkThruLayers)
    Rock("Rifle", {0, 0, 5.0f + layer * 0.1f}, {2, 2, 0.05f})->gameObject()->layer = layer;
  auto* plate = Zone<Hit_Normal>("Plate", {0, 0, 12});
  Ref<GameObject> alive(Fire({0, 0, 0})->gameObject());
  ASSERT_TRUE(RunUntil([&] { return !alive; }, 60));
  EXPECT_EQ(FPSInputController::firecount, 0);
  // No miss counted would also be the result of striking nothing at all, so the sound object is
  // needed to show that the bullet got through to the plate.
  EXPECT_NE(GameObject::Find("SoundHit"), nullptr) << "the plate was struck";
  (void)plate;
}

TEST_F(Bullet, LockedBulletSteersIntoItsTarget) {
  Physics::gravity = {0, 0, 0};
  auto* body = Zone<Hit_Body>("Duck1", {6, 0, 60}, {1, 1, 1});
  AS_Bullet* b = Fire({0, 0, 0});
  // The lock is set by hand, without a preset. The zone spans x from 5.5 to 6.5, so a bullet
  // flying straight along z would pass it by; only steering can bring about the hit.
  b->TargetLocked = true;
  b->targetLookat = body->gameObject();
  Ref<GameObject> alive(b->gameObject());
  ASSERT_TRUE(RunUntil([&] { return !alive; }, 120));
  EXPECT_EQ(body->hitCount, 1);
}

TEST_F(Bullet, EndsAfterItsLifetimeAndShowsOnlyAwayFromTheCamera) {
  MainCamera({0, 0, 0});
  game.SetPref("Gun", 1);  // 120 m/s: 2 m a frame
  AS_Bullet* b = Fire({0, 0, 0});
  Ref<GameObject> alive(b->gameObject());
  auto renderers = b->gameObject()->GetComponentsInChildren<MeshRenderer>(true);
  // Fixing the number first keeps the loops below from passing on an empty list.
  ASSERT_EQ(renderers.size(), 2u) << "the bullet and its tracer";
  game.Frames(1);
  for (auto* r : renderers) EXPECT_FALSE(r->enabled()) << "hidden at the muzzle";
  ASSERT_TRUE(RunUntil([&] { return b->transform()->position().z > 5.5f; }, 10));
  // The bullet may have crossed the limit only in the frame just run; one more lets its visibility
  // catch up.
  game.Frames(1);
  for (auto* r : renderers) EXPECT_TRUE(r->enabled()) << "shown past 5 units";
  // With the few frames already run, this stops shortly before 3 s of flight and the next wait
  // ends shortly after, which brackets the lifetime from both sides.
  game.Seconds(2.8);
  EXPECT_TRUE(alive);
  game.Seconds(0.3);
  EXPECT_FALSE(alive);
}

TEST_F(Bullet, WithoutAMainCameraItStaysHidden) {
  AS_Bullet* b = Fire({0, 0, 0});
  // Even the slowest rifle's bullet, at 120 m/s, is about 60 units away by now, far past the 5 at
  // which it would show if there were a main camera to measure from.
  game.Seconds(0.5);
  for (auto* r : b->gameObject()->GetComponentsInChildren<MeshRenderer>(true)) EXPECT_FALSE(r->enabled());
}

}  // namespace
}  // namespace shot_test

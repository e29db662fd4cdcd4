// Whole shots on the range's own pieces: the bullet template, the action
// camera rig with its four presets, posts with zones, knock-down targets, steel
// plates and catchers, each shot from a standing player's view.
#include <gtest/gtest.h>

#include "platform/render/mesh_renderer.h"
#include "player/dummy_target.h"
#include "player/hit_normal.h"
#include "player/camera_preset_key.h"
#include "scenes/rigs/action_camera_rig.h"
#include "scenes/rigs/target_prefabs.h"
#include "shot_fixture.h"

namespace shot_test {
namespace {

// Each test gets flat ground, a standing view at the origin and an action camera rig. Tests place
// targets with Put and fire with ShootAt, which plays the whole shot out and reports how the view
// changed hands.
class RangeShot : public ShotTest {
 protected:
  void SetUp() override {
    ShotTest::SetUp();
    // The offset of -200 centres the 400 by 400 ground on the shooter, so targets up to 100 away
    // still stand on it.
    Terrain::CreateTerrainObject("Ground", TerrainData::Create(33, 400, 400, 0), {-200, 0, -200});
    eye = MainCamera({0, 1.6f, 0});
    action = BuildActionCameraRig()->GetComponent<AS_ActionCamera>();
  }
  // Turned to face the shooter at the origin.
  static GameObject* Put(const Prefab& prefab, Vector3 at) {
    // Height is left out of the direction so the object stays upright: at (3, 0, 50) it faces (-3,
    // 0, -50). A position straight above or below the origin would give a zero direction.
    return Instantiate(prefab, at, LookRotation(Vector3(-at.x, 0, -at.z)));
  }
  // Fires from the eye at `aim` and runs until the bullet is gone, noting
  // whether the action camera took the view; then until the view is back.
  struct Shot {
    bool tookOver = false;
    // Set if at least one action frame had the eye off and the action camera on; it does not
    // demand this of every frame.
    bool eyeOffDuringAction = false;
    // Also false when the frame limit ran out with the bullet or the action still going.
    bool returned = false;
  };
  Shot ShootAt(Vector3 aim) {
    Shot s;
    const Vector3 from = eye->transform()->position();
    // The loop below tests this reference to learn that the bullet is gone; a plain pointer would
    // not turn null when the object is destroyed.
    Ref<GameObject> bullet(Fire(from, aim - from)->gameObject());
    // Waits for both, since the action can outlast the bullet. The cap of 3600 frames, a minute at
    // 60 a second, keeps a stuck shot from hanging the test.
    for (int i = 0; i < 60 * 60 && (bullet || action->InAction); ++i) {
      game.Frames(1);
      if (action->InAction) {
        s.tookOver = true;
        EXPECT_TRUE(AS_ActionCamera::viewTaken);
        s.eyeOffDuringAction |= !eye->enabled() && action->GetComponent<Camera>()->enabled();
      }
    }
    // Taken before the three seconds below, so it judges the cameras at the moment the action
    // ends.
    s.returned = !bullet && !action->InAction && eye->enabled() && !action->GetComponent<Camera>()->enabled();
    // Slow motion lets go and time comes back to normal.
    game.Seconds(3);
    return s;
  }

  Camera* eye = nullptr;
  AS_ActionCamera* action = nullptr;
};

TEST_F(RangeShot, ActionCameraRigCarriesFourPresetsAndTheKey) {
  GameObject* go = action->gameObject();
  EXPECT_EQ(go->name, "ActionCamera");
  EXPECT_NE(go->tag, "MainCamera");
  ASSERT_EQ(action->ActionPresets.size(), 4u);
  // The casts give null for a wrong type, which pins the order of the slots as well as their
  // presence. Other code selects a preset by this index.
  EXPECT_NE(dynamic_cast<AP_BulletFollowPreset*>(action->ActionPresets[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<AP_FastHit*>(action->ActionPresets[1].get()), nullptr);
  EXPECT_NE(dynamic_cast<AP_HitSlowPreset*>(action->ActionPresets[2].get()), nullptr);
  EXPECT_NE(dynamic_cast<AP_SlowHitPreset*>(action->ActionPresets[3].get()), nullptr);
  // No slot is forced by default, yet shots are still filmed: the head shot test leaves this at -1
  // and expects the camera to take over.
  EXPECT_EQ(action->PresetIndex, -1);
  EXPECT_FALSE(go->GetComponent<Camera>()->enabled());
  EXPECT_FALSE(go->GetComponent<AudioListener>()->enabled());
  EXPECT_NE(go->GetComponent<HowTo>(), nullptr);
  EXPECT_EQ(Camera::main(), eye);
}

TEST_F(RangeShot, BulletTemplate) {
  GameObject* b = Instantiate(MakeBulletPrefab(), Vector3(0), IdentityRotation());
  EXPECT_EQ(b->tag, "Bullet");
  EXPECT_FALSE(Physics::LayerInMask(b->layer, AS_Bullet::ignoreWalkThru)) << "no bullet ray meets a bullet";
  auto* body = b->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->useGravity);
  auto* collider = b->GetComponent<SphereCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_LE(collider->radius, 0.05f);
  auto* bullet = b->GetComponent<AS_Bullet>();
  ASSERT_NE(bullet, nullptr);
  EXPECT_TRUE(bullet->ParticleHit.valid());
  // An assert, because the next line dereferences the result.
  ASSERT_NE(b->transform()->Find("Tracer"), nullptr);
  EXPECT_NE(b->transform()->Find("Tracer")->gameObject()->GetComponent<MeshRenderer>(), nullptr);
}

TEST_F(RangeShot, ImpactBurstsPickTheirLookAndFlyOut) {
  // Dust and chips come from the same Surface kind; only the height differs, 0 against 1.5, so the
  // burst must choose its look from where it appears.
  GameObject* dust = Instantiate(MakeImpactPrefab(ImpactKind::Surface), Vector3(3, 0, 3), IdentityRotation());
  GameObject* chips = Instantiate(MakeImpactPrefab(ImpactKind::Surface), Vector3(3, 1.5f, 3), IdentityRotation());
  GameObject* blood = Instantiate(MakeImpactPrefab(ImpactKind::Flesh), Vector3(0, 1, 9), IdentityRotation());
  // On the ground it is dust; on anything standing on it, chips.
  auto colour = [](GameObject* go) {
    return go->transform()->GetChild(0)->gameObject()->GetComponent<MeshRenderer>()->material()->color();
  };
  EXPECT_GT(colour(dust).r, colour(dust).b + 0.05f) << "earthy";
  EXPECT_NEAR(colour(chips).r, colour(chips).g, 0.35f);
  // A ratio rather than a fixed shade: with green at 0.1, red must be above 0.3.
  EXPECT_GT(colour(blood).r, 3 * colour(blood).g) << "red";
  const Vector3 start = blood->transform()->GetChild(0)->localPosition;
  game.Seconds(0.2);
  EXPECT_GT(glm::length(blood->transform()->GetChild(0)->localPosition), glm::length(start));
  // Makes 0.8 seconds in all. The pieces must still exist as children then, with only their
  // renderers switched off.
  game.Seconds(0.6);
  for (Transform* piece : blood->transform()->children())
    EXPECT_FALSE(piece->gameObject()->GetComponent<MeshRenderer>()->enabled()) << "gone after its burst";
}

TEST_F(RangeShot, EveryPresetFilmsABodyShotAndGivesTheViewBack) {
  for (int preset = 0; preset < 4; ++preset) {
    SCOPED_TRACE("preset " + std::to_string(preset));
    // The name is static and would still hold the previous pass's victim, so clearing it proves
    // that this shot wrote it.
    Hit_Body::name.clear();
    // The posts stand at x = -6, -2, 2 and 6 for presets 0 to 3, so the presets are also tried at
    // different angles.
    GameObject* post = Put(MakeZonePostPrefab("Dummy" + std::to_string(preset)), {4.0f * preset - 6, 0, 60});
    auto* body = post->transform()->Find("Dummy" + std::to_string(preset))->gameObject()->GetComponent<Hit_Body>();
    ASSERT_NE(body, nullptr);
    game.Frames(1);
    action->PresetIndex = preset;
    // The counter is static and keeps growing, so the check compares it with its value before the
    // shot. More than one action per shot is allowed.
    const int started = AS_ActionCamera::actionsStarted;
    Shot s = ShootAt(body->transform()->position());
    EXPECT_GT(AS_ActionCamera::actionsStarted, started);
    EXPECT_FALSE(AS_ActionCamera::viewTaken);
    EXPECT_EQ(body->hitCount, 1);
    EXPECT_TRUE(body->bodyshoot);
    EXPECT_EQ(Hit_Body::name, "Dummy" + std::to_string(preset));
    // A miss raises this count, as the catcher test shows, so zero means the hit was not also
    // taken for a miss.
    EXPECT_EQ(FPSInputController::firecount, 0);
    EXPECT_TRUE(s.tookOver);
    EXPECT_TRUE(s.eyeOffDuringAction);
    EXPECT_TRUE(s.returned);
    // Checked after ShootAt's closing three seconds. If either value stayed slowed, the next
    // preset would start in slow motion.
    EXPECT_NEAR(Time::timeScale, 1, 0.02f);
    EXPECT_NEAR(Time::fixedDeltaTime, 0.02f, 0.001f);
    Destroy(post);
    game.Frames(1);
  }
}

TEST_F(RangeShot, HeadShotOnAPostCountsDoubleAndNamesNoVictim) {
  GameObject* post = Put(MakeZonePostPrefab("Dummy"), {0, 0, 80});
  game.Frames(1);
  auto* head = post->transform()->Find("DummyHead")->gameObject()->GetComponent<Hit_Head>();
  auto* body = post->transform()->Find("Dummy")->gameObject()->GetComponent<Hit_Body>();
  ASSERT_NE(head, nullptr);
  // Both zones point to the post itself rather than to each other, so a hit on either leads to the
  // same root.
  EXPECT_EQ(head->rootParent.get(), post);
  EXPECT_EQ(body->rootParent.get(), post);
  Shot s = ShootAt(head->transform()->position());
  // One bullet adds two here and nothing to the body, so a shot is counted by a single zone.
  EXPECT_EQ(head->hitCount, 2);
  EXPECT_TRUE(head->headshoot);
  EXPECT_EQ(body->hitCount, 0);
  EXPECT_EQ(Hit_Body::name, "");
  EXPECT_TRUE(s.tookOver);
  EXPECT_TRUE(s.returned);
  EXPECT_EQ(action->ObjectTargetRoot.get(), nullptr) << "cleared when the action ended";
}

TEST_F(RangeShot, KnockDownTargetFallsAndStandsUpAgain) {
  game.SetPref("Gun", 3);
  GameObject* target = Put(MakeDummyTargetPrefab(), {0, 0, 40});
  auto* dummy = target->GetComponent<DummyTarget>();
  GameObject* plate = dummy->Target.get();
  ASSERT_NE(plate, nullptr);
  ASSERT_NE(plate->GetComponent<Hit_Normal>(), nullptr);
  game.Seconds(1);  // settles on its stand
  // Stops the test here if the plate fell by itself, since the knocked-over check after the shot
  // would then prove nothing.
  ASSERT_FALSE(dummy->hited) << "it stands on its own";
  // Measured after settling, so the final comparison is with the resting place and not the spawn
  // position.
  const Vector3 stood = plate->transform()->position();
  Shot s = ShootAt(plate->transform()->position() + Vector3(0, 0.4f, 0));
  EXPECT_TRUE(s.tookOver) << "a plate is a zone: the camera films it";
  EXPECT_EQ(FPSInputController::firecount, 0);
  // ShootAt has already run three more seconds after the action, so the plate must stay down at
  // least that long.
  EXPECT_TRUE(dummy->hited) << "knocked over";
  // Allows up to 600 frames, ten seconds at 60 a second, for the flag to clear.
  ASSERT_TRUE(RunUntil([&] { return !dummy->hited; }, 60 * 10));
  EXPECT_NEAR(glm::length(plate->transform()->position() - stood), 0, 0.02f);
}

TEST_F(RangeShot, CatcherStopsAMissAndPlatesRing) {
  GameObject* berm = Put(MakeBulletCatcherPrefab(), {0, 0, 100});
  ASSERT_NE(berm->GetComponent<BulletHit>(), nullptr);
  GameObject* plate = Put(MakeSteelPlatePrefab(), {3, 0, 50});
  game.Frames(1);
  // The plate stands at x = 3, clear of this line, so the bullet reaches the catcher. The miss
  // goes first to set the count to 1, which the plate shot must then leave unchanged.
  Shot miss = ShootAt({0, 1.5f, 100});
  EXPECT_EQ(FPSInputController::firecount, 1);
  EXPECT_FALSE(miss.tookOver);
  // Aims at the child named Plate, because the root was placed at ground level.
  Shot ring = ShootAt(plate->transform()->Find("Plate")->position());
  EXPECT_EQ(FPSInputController::firecount, 1) << "a plate is no miss";
  EXPECT_TRUE(ring.tookOver);
}

}  // namespace
}  // namespace shot_test

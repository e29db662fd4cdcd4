// The spawner and the poser: a spawned creature is a tree of part objects that
// share one mesh per part; its clip player drives the parts; a hard cut between
// clips is eased instead of snapping; a death holds; parts the poser must not
// touch (the jeep's wheels) keep what others give them.
#include "content/rig_poser.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/test_game.h"
#include "platform/anim/anim.h"
#include "platform/render/render.h"
#include "content/content_cache.h"
#include "content/creature_spawner.h"
#include "content/rifle_view_model.h"

namespace {

using namespace platform;

class RigPoserTest : public ::testing::Test {
 protected:
  testkit::TestGame game;
};

TEST_F(RigPoserTest, SpawnedPartsShareMeshesAndFollowTheRigsTree) {
  GameObject* a = game::SpawnCreature("Wolf", "WolfA", {0, 0, 0});
  GameObject* b = game::SpawnCreature("Wolf", "WolfB", {5, 0, 0});
  ASSERT_TRUE(a && b);
  auto rig = game::ContentCache::Get().GetRig("Wolf");
  for (const game::RigPart& part : rig->parts) {
    std::string path;
    for (int i = rig->FindPart(part.name); i >= 0; i = rig->parts[static_cast<std::size_t>(i)].parent) {
      path = rig->parts[static_cast<std::size_t>(i)].name + (path.empty() ? "" : "/" + path);
    }
    Transform* ta = a->transform()->Find(path);
    Transform* tb = b->transform()->Find(path);
    ASSERT_TRUE(ta && tb) << path;
    auto* ra = ta->GetComponent<MeshRenderer>();
    auto* rb = tb->GetComponent<MeshRenderer>();
    ASSERT_TRUE(ra && rb) << path;
    EXPECT_EQ(ra->mesh.get(), rb->mesh.get()) << "one mesh for every wolf's " << part.name;
    EXPECT_EQ(ra->sharedMaterial.get(), rb->sharedMaterial.get());
  }
  auto* anim = a->GetComponent<Animation>();
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->GetClipCount(), static_cast<int>(rig->clips.size()));
  EXPECT_EQ(anim->GetClip("death")->wrapMode, WrapMode::ClampForever);
  EXPECT_EQ(anim->GetClip("walk")->wrapMode, WrapMode::Loop);
}

TEST_F(RigPoserTest, HardCutsAreEasedAndThenFollowTheClip) {
  GameObject* stag = game::SpawnCreature("Stag", "Stag", {0, 0, 0});
  auto* anim = stag->GetComponent<Animation>();
  auto* poser = stag->GetComponent<game::RigPoser>();
  Transform* neck = stag->transform()->Find("Body/Neck");
  ASSERT_TRUE(anim && poser && neck);
  anim->Play("idle2");
  game.Seconds(1.0);
  Quaternion before = neck->localRotation;
  anim->Play("idle1");  // a plain Play: the grazing head goes down from where it was
  game.Frames(1);
  game::Pose target;
  const game::Rig& rig = *poser->rig;
  rig.Evaluate(rig.FindClip("idle1"), anim->GetState("idle1")->localTime(), target);
  int n = rig.FindPart("Neck");
  float jump = Angle(before, target[static_cast<std::size_t>(n)].rotation);
  float shown = Angle(before, neck->localRotation);
  EXPECT_LT(shown, jump * 0.5f + 0.5f) << "eased, not snapped";
  game.Seconds(1.0);
  rig.Evaluate(rig.FindClip("idle1"), anim->GetState("idle1")->localTime(), target);
  EXPECT_LT(Angle(neck->localRotation, target[static_cast<std::size_t>(n)].rotation), 0.5f);
}

TEST_F(RigPoserTest, ADeathHoldsLongAfterItEnds) {
  GameObject* bear = game::SpawnCreature("Bear", "Bear", {0, 0, 0});
  auto* anim = bear->GetComponent<Animation>();
  Transform* body = bear->transform()->Find("Body");
  ASSERT_TRUE(anim && body);
  anim->Play("4LegsDeath");
  game.Seconds(3.0);
  Vector3 lying = body->localPosition;
  Quaternion roll = body->localRotation;
  game.Seconds(10.0);
  EXPECT_LT(glm::length(body->localPosition - lying), 1e-4f);
  EXPECT_LT(Angle(body->localRotation, roll), 0.01f);
  EXPECT_LT(std::abs((body->localRotation * Vector3(0, 1, 0)).y), 0.35f);
}

TEST_F(RigPoserTest, WheelsBelongToTheirSpinner) {
  GameObject* jeep = game::SpawnCreature("Jeep", "Jeep", {0, 0, 0});
  Transform* wheel = jeep->transform()->Find("Body/WheelFL");
  ASSERT_NE(wheel, nullptr);
  jeep->GetComponent<Animation>()->Play("drive");
  wheel->localRotation = Euler(40, 0, 0);  // what the wheel spinner did
  game.Frames(3);
  EXPECT_LT(Angle(wheel->localRotation, Euler(40, 0, 0)), 0.01f);
}

TEST_F(RigPoserTest, RifleViewModelHasItsClipsAndMarkers) {
  GameObject* cam = game.Create("View");
  GameObject* rifle = game::SpawnRifleViewModel(5, cam->transform(), 8);
  ASSERT_NE(rifle, nullptr);
  EXPECT_EQ(rifle->transform()->parent(), cam->transform());
  EXPECT_EQ(rifle->layer, 8);
  auto* anim = rifle->GetComponent<Animation>();
  ASSERT_NE(anim, nullptr);
  for (const char* clip : {"Idle", "Shoot", "Reload", "Bolt"}) EXPECT_NE(anim->GetClip(clip), nullptr) << clip;
  ASSERT_NE(rifle->transform()->Find("ShellSpawn"), nullptr);
  ASSERT_NE(rifle->transform()->Find("Muzzle"), nullptr);
  EXPECT_EQ(rifle->transform()->Find("Rifle/HandR")->gameObject()->layer, 8);
  // The bolt clip moves the bolt back at the moment the rifle ejects its case.
  Transform* bolt = rifle->transform()->Find("Rifle/Bolt");
  ASSERT_NE(bolt, nullptr);
  Vector3 rest = bolt->localPosition;
  anim->Play("Bolt");
  game.Seconds(0.36);
  EXPECT_LT(bolt->localPosition.z, rest.z - 0.04f);
  // A display rifle has no hands.
  GameObject* shown = game::SpawnRifleDisplay(5, {0, 0, 0}, Quaternion(1, 0, 0, 0));
  EXPECT_EQ(shown->transform()->Find("Rifle/HandR"), nullptr);
  EXPECT_NE(shown->transform()->Find("Rifle/Bolt"), nullptr);
}

}  // namespace

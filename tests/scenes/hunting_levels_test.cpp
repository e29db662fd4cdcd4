// The meadow ("Level5") and the hills ("Level4") as built: every animal is
// wired to its own zones, points and sound, and its zones bear the name it
// compares hits with. (Sight and range of every level: track_levels_test.)
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "animals/idle_animal.h"
#include "animals/stag_controller.h"
#include "animals/wolf_controller.h"
#include "kit/test_game.h"
#include "mission/level5_setup.h"
#include "mission/level4_setup.h"
#include "platform/anim/anim.h"
#include "platform/audio/audio.h"
#include "platform/app/script_session.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "player/hit_body.h"
#include "player/hit_head.h"
#include "scenes/game_setup.h"

namespace {

using namespace platform;
using namespace game;

class HuntingLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {}

  testkit::TestGame game;
};

TEST_F(HuntingLevelTest, MeadowStagsAreWiredToTheirOwnZonesAndPoints) {
  ASSERT_TRUE(game.Load("Level5"));
  game.Frames(1);
  auto* setup = GameObject::Find("StagInstantiate")->GetComponent<StagInstantiate>();
  ASSERT_NE(setup, nullptr);
  Ref<GameObject>* stags[] = {&setup->Stag1, &setup->Stag2, &setup->Stag3, &setup->Stag4, &setup->Stag5,
                              &setup->Stag6, &setup->Stag7, &setup->Stag8, &setup->Stag9, &setup->Stag10};
  for (int i = 0; i < 10; ++i) {
    GameObject* go = stags[i]->get();
    ASSERT_NE(go, nullptr) << i + 1;
    SCOPED_TRACE(go->name);
    EXPECT_FALSE(go->activeSelf()) << "the meadow as built waits for the set-up";
    go->SetActive(true);
    EXPECT_EQ(go->name, "Stag" + std::to_string(i + 1));
    auto* stag = go->GetComponent<Stag_Controller>();
    ASSERT_NE(stag, nullptr);
    EXPECT_EQ(stag->transformname, go->name);
    ASSERT_TRUE(stag->bodyhit && stag->headhit);
    EXPECT_EQ(stag->bodyhit->gameObject()->name, stag->transformname);
    EXPECT_EQ(stag->headhit->gameObject()->name, stag->transformname);
    EXPECT_EQ(stag->headhit->transform()->parent()->gameObject()->name, "Head") << "the zone follows the head";
    EXPECT_TRUE(stag->starttarget && stag->target2 && stag->target3 && stag->target4);
    EXPECT_TRUE(stag->runpoint1 && stag->runpoint2 && stag->runpoint3);
    EXPECT_TRUE(stag->deathsound);
    EXPECT_TRUE(stag->labelobject.valid());
    EXPECT_EQ(stag->myTransform.get(), go->transform());
    auto* clips = go->GetComponent<Animation>();
    ASSERT_NE(clips, nullptr);
    for (const char* c : {"walk", "run", "idle1", "idle2", "death"}) EXPECT_NE(clips->GetClip(c), nullptr) << c;
  }
  for (const char* p : {"campoint1", "campoint2", "Rabbitcampoint", "Rabbitcampoint2"})
    EXPECT_NE(GameObject::Find(p), nullptr) << p;
}

TEST_F(HuntingLevelTest, HillWolvesBearTheirNamesAndTheThirdChargesTheKnoll) {
  game.SetPref("Wolflevel2", 1);
  ASSERT_TRUE(game.Load("Level4"));
  game.Frames(1);
  auto* setup = GameObject::Find("WolfInstantiate")->GetComponent<WolfInstantiate>();
  ASSERT_NE(setup, nullptr);
  Transform* player = setup->player.get();
  Transform* point = setup->wolfcampoint.get();
  ASSERT_TRUE(player && point);
  for (auto* slot : {&setup->wolf1, &setup->wolf2, &setup->wolf3}) {
    GameObject* go = slot->get();
    ASSERT_NE(go, nullptr);
    SCOPED_TRACE(go->name);
    ASSERT_TRUE(go->activeInHierarchy());
    // Its one body zone bears its name: Hit_Body.name is compared with the body's name.
    ASSERT_NE(go->GetComponent<Hit_Body>(), nullptr);
    EXPECT_EQ(go->GetComponentInChildren<Hit_Head>(), nullptr);
  }
  // The pair of level 1 stand idle; the third roams and charges.
  for (auto* slot : {&setup->wolf1, &setup->wolf2}) {
    auto* idle = slot->get()->GetComponent<Wolf_Idle>();
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->transformname, slot->get()->name);
    EXPECT_TRUE(idle->deathsound);
  }
  GameObject* go = setup->wolf3.get();
  auto* wolf = go->GetComponent<Wolf_Controller>();
  ASSERT_NE(wolf, nullptr);
  EXPECT_EQ(wolf->transformname, go->name);
  EXPECT_EQ(wolf->player.get(), player);
  EXPECT_TRUE(wolf->deathsound);
  Transform* attack[] = {wolf->attackpoint1.get(), wolf->attackpoint2.get(), wolf->attackpoint3.get(),
                         wolf->attackpoint4.get(), wolf->attackpoint5.get()};
  // Each attack point brings the wolf closer to the knoll.
  float last = Distance(go->transform()->position(), player->position());
  for (Transform* a : attack) {
    ASSERT_NE(a, nullptr);
    const float d = Distance(a->position(), player->position());
    EXPECT_LT(d, last);
    last = d;
  }
  for (const char* p : {"BoarCamPoint1", "eagle1campoint", "eagle1campoint2"})
    EXPECT_NE(GameObject::Find(p), nullptr) << p;
}

// A head shot pays double, so the head zone is the skull (antlers left out),
// smaller than the torso; the torso goes down with the body when the stag dies,
// and stays a target.
TEST_F(HuntingLevelTest, StagZonesFitTheSkullAndTheFallingBody) {
  game.SetPref("Staglevel7", 1);  // the meadow as built waits for a level: this one has eight stags
  ASSERT_TRUE(game.Load("Level5"));
  game.Frames(1);
  for (int n = 1; n <= 10; ++n) {
    GameObject* stag = GameObject::Find("Stag" + std::to_string(n));
    if (!stag) continue;
    SCOPED_TRACE(stag->name);
    auto* head = stag->GetComponentInChildren<Hit_Head>()->GetComponent<SphereCollider>();
    auto* torso = stag->GetComponent<CapsuleCollider>();
    ASSERT_TRUE(head && torso);
    EXPECT_LE(head->radius, 0.25f);
    EXPECT_LT(head->radius, torso->radius);
  }
  GameObject* stag = GameObject::Find("Stag1");
  ASSERT_NE(stag, nullptr);
  auto* torso = stag->GetComponent<CapsuleCollider>();
  const float ground = stag->transform()->position().y;
  const float standing = stag->transform()->TransformPoint(torso->center).y - ground;
  // A body hit, as the bullet leaves it on the zone.
  auto* zone = stag->GetComponent<Hit_Body>();
  zone->bodyshoot = true;
  zone->bodyname = stag->name;
  game.Seconds(3);
  ASSERT_TRUE(stag->CompareTag("deadbody"));
  const float lying = stag->transform()->TransformPoint(torso->center).y - ground;
  EXPECT_GT(standing, 0.8f);
  EXPECT_LT(lying, standing - 0.4f) << "standing " << standing;
  EXPECT_TRUE(torso->enabled());
}

// `aim` at a zone looks at that zone's own colliders: a body aim meets the
// torso, not the space between torso and head. A pattern picks the nearest
// living match.
TEST_F(HuntingLevelTest, AimFindsTheZoneItNames) {
  std::ostringstream out, err;
  auto run = [&](const std::string& text) {
    platform::ScriptSession script("aim.txt", text, out, err);
    while (script.Step()) game.engine().Frame(1.0);
    return script.exitCode();
  };
  game.SetPref("Staglevel3", 1);
  ASSERT_EQ(run("scene Level5\nframes 2\n"), 0) << err.str();
  Transform* cam = GameObject::FindWithTag("MainCamera")->transform();
  auto firstStruck = [&]() -> Collider* {
    RaycastHit hit;
    return Physics::Raycast(cam->position(), cam->forward(), hit, 500) ? hit.collider.get() : nullptr;
  };
  GameObject* stag1 = GameObject::Find("Stag1");
  GameObject* stag2 = GameObject::Find("Stag2");
  ASSERT_TRUE(stag1 && stag2);
  ASSERT_EQ(run("aim Stag1 body\n"), 0) << err.str();
  EXPECT_EQ(firstStruck(), stag1->GetComponent<CapsuleCollider>());
  ASSERT_EQ(run("aim Stag2 head\n"), 0) << err.str();
  EXPECT_EQ(firstStruck(), stag2->GetComponentInChildren<Hit_Head>()->GetComponent<Collider>());

  const Vector3 eye = cam->position();
  const bool oneIsNearer =
      Distance(eye, stag1->transform()->position()) < Distance(eye, stag2->transform()->position());
  GameObject* nearer = oneIsNearer ? stag1 : stag2;
  GameObject* farther = oneIsNearer ? stag2 : stag1;
  ASSERT_EQ(run("aim Stag* head\n"), 0) << err.str();
  EXPECT_EQ(firstStruck(), nearer->GetComponentInChildren<Hit_Head>()->GetComponent<Collider>());
  nearer->tag = "deadbody";
  ASSERT_EQ(run("aim Stag* body\n"), 0) << err.str();
  EXPECT_EQ(firstStruck(), farther->GetComponent<CapsuleCollider>());
  EXPECT_EQ(run("aim Moose* body\n"), 2);
  EXPECT_NE(err.str().find("no active, living object matches Moose*"), std::string::npos) << err.str();
}

}  // namespace

namespace {

// The looping sounds of the place itself, playing now: those of no animal, rifle or HUD.
std::vector<std::string> AmbientLoops() {
  std::vector<std::string> out;
  for (AudioSource* s : AudioSource::All()) {
    const AudioSource::Voice& v = s->mainVoice();
    if (s->isActiveAndEnabled() && s->loop && s->spatialBlend < 1 && v.playing && v.clip) out.push_back(v.clip->name());
  }
  return out;
}

class LevelSceneSoundTest : public HuntingLevelTest, public ::testing::WithParamInterface<const char*> {};

// Each level scene has the sound bed of its own place, heard only with the effects on.
TEST_P(LevelSceneSoundTest, ThePlaceIsHeardWithEffectsOnOnly) {
  for (int fx : {1, 2}) {
    SCOPED_TRACE(fx);
    game.SetPref("FX", fx);
    ASSERT_TRUE(game.Load(GetParam()));
    game.Frames(2);
    const std::vector<std::string> loops = AmbientLoops();
    EXPECT_EQ(loops.empty(), fx != 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelSceneSoundTest,
                         ::testing::Values("Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "Level8",
                                           "Level9"));

}  // namespace

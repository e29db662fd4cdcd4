// Hit zones: what a body, head and plain zone record per hit, the dinosaur
// patrol rules, zones on animals without a patrol, and the hit sound.
#include <gtest/gtest.h>

#include "dino/walking_dino.h"
#include "platform/nav/nav.h"
#include "player/hit_sound.h"
#include "player/hit_normal.h"
#include "shot_fixture.h"

namespace shot_test {
namespace {

// The record the bullet hands a zone it struck.
RaycastHit HitOn(AS_BulletHiter& zone, Vector3 point) {
  RaycastHit hit;
  hit.point = point;
  hit.collider = zone.GetComponent<Collider>();
  hit.transform = zone.transform();
  return hit;
}

// A creature root with a body and a head zone, as a dinosaur carries them.
struct Creature {
  GameObject* root;
  Hit_Body* body;
  Hit_Head* head;
  Patrol* patrol = nullptr;
  NavMeshAgent* agent = nullptr;
};

class HitZones : public ShotTest {
 protected:
  Creature Make(const std::string& bodyName, bool withPatrol, bool withAgent) {
    Creature c{Place(bodyName + "Root", {0, 0, 10}), nullptr, nullptr};
    if (withPatrol) (c.patrol = c.root->AddComponent<Patrol>())->SetEnabled(false);
    if (withAgent) (c.agent = c.root->AddComponent<NavMeshAgent>())->SetEnabled(false);
    c.body = Zone<Hit_Body>(bodyName, {0, 1, 10});
    c.body->rootParent = c.root;
    c.head = Zone<Hit_Head>(bodyName + "Head", {0, 2, 10.5f});
    c.head->rootParent = c.root;
    game.Frames(1);  // the zones start
    return c;
  }
};

TEST_F(HitZones, BodyCountsOneAndNamesTheVictimHeadCountsTwoAndNamesNoOne) {
  Creature c = Make("Stag1", false, false);
  c.head->OnHit(HitOn(*c.head, {0, 2, 10}), nullptr);
  EXPECT_EQ(c.head->hitCount, 2);
  EXPECT_TRUE(c.head->headshoot);
  EXPECT_EQ(c.head->headname, "Stag1Head");
  EXPECT_EQ(Hit_Body::name, "") << "a head hit leaves the body record alone";
  EXPECT_FALSE(c.body->bodyshoot);

  c.body->OnHit(HitOn(*c.body, {0, 1, 9.5f}), nullptr);
  c.body->OnHit(HitOn(*c.body, {0, 1, 9.5f}), nullptr);
  EXPECT_EQ(c.body->hitCount, 2);
  EXPECT_TRUE(c.body->bodyshoot);
  EXPECT_TRUE(Hit_Body::hitbody);
  EXPECT_EQ(c.body->bodyname, "Stag1");
  EXPECT_EQ(Hit_Body::name, "Stag1");

  // A later head hit still leaves the victim's name as it was.
  c.head->OnHit(HitOn(*c.head, {0, 2, 10}), nullptr);
  EXPECT_EQ(c.head->hitCount, 4);
  EXPECT_EQ(Hit_Body::name, "Stag1");
}

TEST_F(HitZones, ZonesOnAnimalsWithoutPatrolOrAgentStillRecordTheHit) {
  // Stags, wolves and birds carry neither; a zone with no root at all is no different.
  struct Case {
    const char* what;
    bool patrol, agent, root;
  } cases[] = {{"neither", false, false, true},
               {"patrol only", true, false, true},
               {"agent only", false, true, true},
               {"no root", false, false, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Creature c = Make(std::string("Animal_") + k.what, k.patrol, k.agent);
    if (!k.root) c.body->rootParent = c.head->rootParent = nullptr;
    c.body->OnHit(HitOn(*c.body, {0, 1, 9.5f}), nullptr);
    c.head->OnHit(HitOn(*c.head, {0, 2, 10}), nullptr);
    EXPECT_EQ(c.body->hitCount, 1);
    EXPECT_TRUE(c.body->bodyshoot);
    EXPECT_EQ(Hit_Body::name, c.body->gameObject()->name);
    EXPECT_EQ(c.head->hitCount, 2);
    EXPECT_TRUE(c.head->headshoot);
    // Whatever is there is woken.
    if (c.patrol) {
      EXPECT_TRUE(c.patrol->enabled());
    }
    if (c.agent) {
      EXPECT_TRUE(c.agent->enabled());
    }
  }
}

TEST_F(HitZones, PatrolRulesOfTheDinosaurMissions) {
  // The rule itself: the flying dinosaur and missions 3, 8, 12, 16 stay put.
  for (int level2 = 0; level2 <= 20; ++level2) {
    const bool quiet = level2 == 3 || level2 == 8 || level2 == 12 || level2 == 16;
    EXPECT_EQ(Hit_Body::WakesPatrol("WalkingDino", level2), !quiet) << level2;
    EXPECT_FALSE(Hit_Body::WakesPatrol("Pteranodon", level2)) << level2;
  }

  struct Case {
    const char* body;
    int level2;
    bool bodyWakes;
  } cases[] = {{"WalkingDino", 1, true},   {"WalkingDino", 3, false},  {"WalkingDino", 8, false},
               {"WalkingDino", 12, false}, {"WalkingDino", 16, false}, {"WalkingDino", 17, true},
               {"Pteranodon", 1, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.body) + " in mission " + std::to_string(k.level2));
    game.SetPref("level2", k.level2);
    Creature c = Make(k.body, true, true);
    c.body->OnHit(HitOn(*c.body, {0, 1, 9.5f}), nullptr);
    EXPECT_EQ(c.patrol->enabled(), k.bodyWakes);
    EXPECT_EQ(c.agent->enabled(), k.bodyWakes);
    // Woken or not, the hit is recorded and the victim named.
    EXPECT_TRUE(c.body->bodyshoot);
    EXPECT_EQ(c.body->hitCount, 1);
    EXPECT_EQ(Hit_Body::name, k.body);
    // A head hit wakes the patrol in every mission.
    c.head->OnHit(HitOn(*c.head, {0, 2, 10}), nullptr);
    EXPECT_TRUE(c.patrol->enabled());
    EXPECT_TRUE(c.agent->enabled());
    Destroy(c.root);
    Destroy(c.body->gameObject());
    Destroy(c.head->gameObject());
    game.Frames(1);
  }
}

TEST_F(HitZones, ZoneStartsClearTheirRecordsAndTheLastVictimsName) {
  Creature first = Make("Boar1", false, false);
  first.body->OnHit(HitOn(*first.body, {0, 1, 9.5f}), nullptr);
  first.head->OnHit(HitOn(*first.head, {0, 2, 10}), nullptr);
  Hit_Head::hithead = Hit_Head::headtext = Hit_Body::bodytext = true;
  ASSERT_EQ(Hit_Body::name, "Boar1");

  // An animal spawned mid-mission: its body zone's start forgets the last victim.
  Creature spawned = Make("Boar2", false, false);
  EXPECT_EQ(Hit_Body::name, "");
  EXPECT_FALSE(Hit_Body::hitbody);
  EXPECT_FALSE(Hit_Body::bodytext);
  EXPECT_FALSE(Hit_Head::hithead);
  EXPECT_FALSE(Hit_Head::headtext);
  EXPECT_FALSE(spawned.body->bodyshoot);
  EXPECT_EQ(spawned.body->bodyname, "");
  // The older zones keep their own records; only the creature clears them.
  EXPECT_TRUE(first.body->bodyshoot);
  EXPECT_EQ(first.body->hitCount, 1);
  EXPECT_TRUE(first.head->headshoot);
}

TEST_F(HitZones, RootObjectDefaultsToTheZoneItself) {
  auto* own = Zone<Hit_Normal>("Plate", {0, 1, 5});
  GameObject* deer = Place("Deer", {0, 0, 0});
  GameObject* go = Place("DeerBody", {0, 1, 0});
  go->AddComponent<BoxCollider>();
  auto* given = go->AddComponent<Hit_Body>();
  given->RootObject = deer;
  game.Frames(1);
  EXPECT_EQ(own->RootObject.get(), own->gameObject());
  EXPECT_EQ(given->RootObject.get(), deer);
}

class HitSound : public ShotTest {};

TEST_F(HitSound, PitchFollowsTimeScaleWithAFloorAndTheSoundIgnoresTheFxSwitch) {
  game.SetPref("FX", 0);  // hit sounds play whatever the switch says
  struct Case {
    float scale, pitch;
  } cases[] = {{1.0f, 1.0f}, {0.1f, 0.5f}, {0.01f, 0.5f}, {0.7f, 0.7f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    auto* plate = Zone<Hit_Normal>("Plate", {0, 1, 5});
    plate->Sounds = {TestClip()};
    game.Frames(1);
    Time::timeScale = c.scale;
    plate->OnHit(HitOn(*plate, {0, 1, 4.5f}), nullptr);
    game.Frames(1);
    GameObject* sound = GameObject::Find("SoundHit");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->transform()->position(), Vector3(0, 1, 4.5f));
    auto* source = sound->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->pitch, c.pitch);
    EXPECT_TRUE(source->isPlaying());
    // As time speeds up again, so does the sound.
    Time::timeScale = 1;
    game.Frames(1);
    EXPECT_FLOAT_EQ(source->pitch, 1.0f);
    Destroy(sound);
    Destroy(plate->gameObject());
    game.Frames(1);
  }
}

TEST_F(HitSound, SilentWithoutClipsAndGoneAfterThreeSeconds) {
  auto* plate = Zone<Hit_Normal>("Plate", {0, 1, 5});
  game.Frames(1);
  plate->OnHit(HitOn(*plate, {0, 1, 4.5f}), nullptr);
  game.Frames(1);
  GameObject* sound = GameObject::Find("SoundHit");
  ASSERT_NE(sound, nullptr);
  // Adding the player brought its own source.
  auto* source = sound->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_NE(sound->GetComponent<AS_SoundOnHit>(), nullptr);
  EXPECT_FALSE(source->isPlaying());
  game.Seconds(2.9);
  EXPECT_NE(GameObject::Find("SoundHit"), nullptr);
  game.Seconds(0.2);
  EXPECT_EQ(GameObject::Find("SoundHit"), nullptr);
}

TEST_F(HitSound, APlayerAddedAloneBringsItsSource) {
  GameObject* go = Place("Lone", {0, 0, 0});
  go->AddComponent<AS_SoundOnHit>();
  EXPECT_EQ(go->GetComponents<AudioSource>().size(), 1u);
}

}  // namespace
}  // namespace shot_test

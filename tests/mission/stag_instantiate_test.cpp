// The meadow's set-up: each of its eight level keys moves the player to that
// level's camera point and leaves exactly that level's animals active.
#include "mission/stag_instantiate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/test_game.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace {

using namespace platform;
using game::StagInstantiate;

class StagInstantiateTest : public ::testing::Test {
 protected:
  // The set-up with every list object and camera point, woken as the scene builds it.
  StagInstantiate* Build() {
    auto* setup = game.CreateWith<StagInstantiate>("Setup");
    Ref<GameObject>* stags[] = {&setup->Stag1, &setup->Stag2, &setup->Stag3, &setup->Stag4, &setup->Stag5,
                                &setup->Stag6, &setup->Stag7, &setup->Stag8, &setup->Stag9, &setup->Stag10};
    Ref<GameObject>* rabbits[] = {&setup->Rabbit0, &setup->Rabbit1, &setup->Rabbit2, &setup->Rabbit3,
                                  &setup->Rabbit4, &setup->Rabbit5, &setup->Rabbit6, &setup->Rabbit7,
                                  &setup->Rabbit8, &setup->Rabbit9, &setup->Rabbit10};
    for (int i = 0; i < 10; ++i) *stags[i] = game.Create("Stag" + std::to_string(i + 1));
    for (int i = 0; i < 11; ++i) *rabbits[i] = game.Create("Rabbit" + std::to_string(i));
    setup->campoint1 = Point("campoint1", {10, 1, 0}, 30);
    setup->campoint2 = Point("campoint2", {20, 2, 0}, 60);
    setup->Rabbitcampoint = Point("Rabbitcampoint", {30, 3, 0}, 90);
    setup->Rabbitcampoint2 = Point("Rabbitcampoint2", {40, 4, 0}, 120);
    setup->player = game.Create("Player")->transform();
    return setup;
  }
  Transform* Point(const char* name, Vector3 p, float yaw) {
    Transform* t = game.Create(name)->transform();
    t->SetPosition(p);
    t->SetRotation(Euler(0, yaw, 0));
    return t;
  }
  // Names of the active list objects, in list order.
  static std::string Active() {
    std::string out;
    for (const char* prefix : {"Stag", "Rabbit"})
      for (int i = 0; i <= 10; ++i) {
        GameObject* go = GameObject::Find(prefix + std::to_string(i));
        if (go) out += (out.empty() ? "" : " ") + go->name;
      }
    return out;
  }

  testkit::TestGame game;
};

struct LevelCase {
  const char* key;
  const char* campoint;
  const char* active;
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.key; }

class StagInstantiateRows : public StagInstantiateTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(StagInstantiateRows, PlacesThePlayerAndActivatesExactlyTheLevelsAnimals) {
  const LevelCase& c = GetParam();
  game.SetPref(c.key, 1);
  StagInstantiate* setup = Build();
  Time::timeScale = 0.3f;
  game.Frames(1);
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
  EXPECT_EQ(Active(), c.active);
  Transform* point = GameObject::Find(c.campoint)->transform();
  EXPECT_EQ(setup->player->position(), point->position());
  EXPECT_LT(Angle(setup->player->rotation(), point->rotation()), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StagInstantiateRows,
    ::testing::Values(
        LevelCase{"Staglevel3", "campoint1", "Stag1 Stag2"},
        LevelCase{"Staglevel4", "campoint1", "Stag1 Stag2 Stag3 Stag4 Stag5 Stag6 Stag8 Stag10"},
        LevelCase{"Staglevel7", "campoint2", "Stag1 Stag2 Stag3 Stag4 Stag5 Stag6 Stag7 Stag8"},
        LevelCase{"RabbitLevel1", "Rabbitcampoint", "Rabbit0 Rabbit1"},
        LevelCase{"RabbitLevel2", "Rabbitcampoint2", "Rabbit0 Rabbit4 Rabbit5 Rabbit6 Rabbit7"},
        LevelCase{"RabbitLevel4", "Rabbitcampoint", "Rabbit0 Rabbit1 Rabbit2 Rabbit3 Rabbit4"},
        LevelCase{"RabbitLevel6", "Rabbitcampoint2",
                  "Rabbit2 Rabbit3 Rabbit4 Rabbit5 Rabbit6 Rabbit7 Rabbit8 Rabbit9 Rabbit10"},
        LevelCase{"RabbitLevel7", "Rabbitcampoint2",
                  "Rabbit0 Rabbit1 Rabbit2 Rabbit3 Rabbit4 Rabbit5 Rabbit6 Rabbit7 Rabbit8 Rabbit9 Rabbit10"}),
    [](const auto& info) { return std::string(info.param.key); });

// One stag is switched off and the player moved by hand before the first frame; with no key set,
// neither may change, nor may the objects that were on.
TEST_F(StagInstantiateTest, WithEveryKeyAtZeroTheSceneKeepsItsAuthoredState) {
  StagInstantiate* setup = Build();
  setup->Stag3->SetActive(false);
  setup->player->SetPosition({1, 2, 3});
  game.Frames(1);
  EXPECT_FALSE(setup->Stag3->activeInHierarchy());
  EXPECT_TRUE(setup->Stag4->activeInHierarchy());
  EXPECT_TRUE(setup->Rabbit0->activeInHierarchy());
  EXPECT_EQ(setup->player->position(), Vector3(1, 2, 3));
}

TEST_F(StagInstantiateTest, EveryKeyIsItsOwnTestSoALaterStaleKeyWins) {
  game.SetPref("Staglevel3", 1);
  game.SetPref("RabbitLevel1", 1);
  StagInstantiate* setup = Build();
  game.Frames(1);
  EXPECT_EQ(Active(), "Rabbit0 Rabbit1");
  EXPECT_EQ(setup->player->position(), GameObject::Find("Rabbitcampoint")->transform()->position());
}

TEST_F(StagInstantiateTest, MissingObjectsAndPointsAreSkipped) {
  game.SetPref("Staglevel3", 1);
  StagInstantiate* setup = Build();
  setup->Stag2 = nullptr;      // left out of the list: not touched
  setup->campoint1 = nullptr;  // no camera point: the player stays
  setup->player->SetPosition({5, 5, 5});
  game.Frames(1);
  // Stag2 is still listed because Build created it active and the set-up no longer holds it to
  // change it; the other animals are sorted as the row says.
  EXPECT_EQ(Active(), "Stag1 Stag2");
  // With campoint1 in place the player would have ended at (10, 1, 0).
  EXPECT_EQ(setup->player->position(), Vector3(5, 5, 5));
}

}  // namespace

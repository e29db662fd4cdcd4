// The meadow's set-up: each of its eight level keys moves the player to that
// level's camera point and leaves exactly that level's animals active.
#include "mission/level5_setup.h"

#include <gtest/gtest.h>

#include <string>

#include "level_setup_fixture.h"
#include "platform/core/time.h"

namespace {

using namespace platform;
using game::StagInstantiate;
using leveltest::LevelCase;

class StagInstantiateTest : public leveltest::LevelSetupTest {
 protected:
  // The set-up with every list object and camera point, woken as the scene builds it.
  StagInstantiate* Build() {
    auto* s = game.CreateWith<StagInstantiate>("Setup");
    Fill(
        {&s->Stag1, &s->Stag2, &s->Stag3, &s->Stag4, &s->Stag5, &s->Stag6, &s->Stag7, &s->Stag8, &s->Stag9, &s->Stag10},
        "Stag", 1);
    Fill({&s->Rabbit0, &s->Rabbit1, &s->Rabbit2, &s->Rabbit3, &s->Rabbit4, &s->Rabbit5, &s->Rabbit6, &s->Rabbit7,
          &s->Rabbit8, &s->Rabbit9, &s->Rabbit10},
         "Rabbit", 0);
    s->campoint1 = Point("campoint1", {10, 1, 0}, 30);
    s->campoint2 = Point("campoint2", {20, 2, 0}, 60);
    s->Rabbitcampoint = Point("Rabbitcampoint", {30, 3, 0}, 90);
    s->Rabbitcampoint2 = Point("Rabbitcampoint2", {40, 4, 0}, 120);
    s->player = game.Create("Player")->transform();
    return s;
  }
  // Names of the active list objects, in list order.
  static std::string Active() { return LevelSetupTest::Active({{"Stag", 1, 10}, {"Rabbit", 0, 10}}); }
};

class StagInstantiateRows : public StagInstantiateTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(StagInstantiateRows, PlacesThePlayerAndActivatesExactlyTheLevelsAnimals) {
  const LevelCase& c = GetParam();
  game.SetPref(c.key, 1);
  StagInstantiate* setup = Build();
  Time::timeScale = 0.3f;
  game.Frames(1);
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
  EXPECT_EQ(Active(), c.active);
  ExpectPlayerAt(setup->player.get(), c.campoint);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StagInstantiateRows,
    ::testing::Values(LevelCase{"Staglevel3", "campoint1", "Stag1 Stag2"},
                      LevelCase{"Staglevel4", "campoint1", "Stag1 Stag2 Stag3 Stag4 Stag5 Stag6 Stag8 Stag10"},
                      LevelCase{"Staglevel7", "campoint2", "Stag1 Stag2 Stag3 Stag4 Stag5 Stag6 Stag7 Stag8"},
                      LevelCase{"RabbitLevel1", "Rabbitcampoint", "Rabbit0 Rabbit1"},
                      LevelCase{"RabbitLevel2", "Rabbitcampoint2", "Rabbit0 Rabbit4 Rabbit5 Rabbit6 Rabbit7"},
                      LevelCase{"RabbitLevel4", "Rabbitcampoint", "Rabbit0 Rabbit1 Rabbit2 Rabbit3 Rabbit4"},
                      LevelCase{"RabbitLevel6", "Rabbitcampoint2",
                                "Rabbit2 Rabbit3 Rabbit4 Rabbit5 Rabbit6 Rabbit7 Rabbit8 Rabbit9 Rabbit10"},
                      LevelCase{
                          "RabbitLevel7", "Rabbitcampoint2",
                          "Rabbit0 Rabbit1 Rabbit2 Rabbit3 Rabbit4 Rabbit5 Rabbit6 Rabbit7 Rabbit8 Rabbit9 Rabbit10"}),
    [](const auto& info) { return std::string(info.param.key); });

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
  EXPECT_EQ(setup->player->position(), PointAt("Rabbitcampoint"));
}

TEST_F(StagInstantiateTest, MissingObjectsAndPointsAreSkipped) {
  game.SetPref("Staglevel3", 1);
  StagInstantiate* setup = Build();
  setup->Stag2 = nullptr;      // left out of the list: not touched
  setup->campoint1 = nullptr;  // no camera point: the player stays
  setup->player->SetPosition({5, 5, 5});
  game.Frames(1);
  EXPECT_EQ(Active(), "Stag1 Stag2");
  EXPECT_EQ(setup->player->position(), Vector3(5, 5, 5));
}

}  // namespace

// The hills' set-up: three chains of level keys (wolf, boar, eagle); in each,
// the first key at 1 places the player and leaves exactly its animals active.
#include "mission/level4_setup.h"

#include <gtest/gtest.h>

#include <string>

#include "level_setup_fixture.h"

namespace {

using namespace platform;
using game::WolfInstantiate;
using leveltest::LevelCase;

class WolfInstantiateTest : public leveltest::LevelSetupTest {
 protected:
  WolfInstantiate* Build() {
    auto* s = game.CreateWith<WolfInstantiate>("Setup");
    Fill({&s->wolf1, &s->wolf2, &s->wolf3}, "wolf", 1);
    Fill({&s->boar1, &s->boar2, &s->boar3, &s->boar4, &s->boar5, &s->boar6, &s->boar7, &s->boar8}, "boar", 1);
    Fill({&s->eagle1, &s->eagle2, &s->eagle3, &s->eagle4, &s->eagle5, &s->eagle6, &s->eagle7, &s->eagle8, &s->eagle9,
          &s->eagle10, &s->eagle11, &s->eagle12},
         "eagle", 1);
    s->wolfcampoint = Point("wolfcampoint", {10, 1, 0}, 30);
    s->BoarCamPoint1 = Point("BoarCamPoint1", {20, 2, 0}, 60);
    s->eagle1campoint = Point("eagle1campoint", {30, 3, 0}, 90);
    s->eagle1campoint2 = Point("eagle1campoint2", {40, 4, 0}, 120);
    s->player = game.Create("Player")->transform();
    return s;
  }
  static std::string Active() { return LevelSetupTest::Active({{"wolf", 1, 3}, {"boar", 1, 8}, {"eagle", 1, 12}}); }
};

class WolfInstantiateRows : public WolfInstantiateTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(WolfInstantiateRows, PlacesThePlayerAndActivatesExactlyTheLevelsAnimals) {
  const LevelCase& c = GetParam();
  game.SetPref(c.key, 1);
  WolfInstantiate* setup = Build();
  game.Frames(1);
  EXPECT_EQ(Active(), c.active);
  ExpectPlayerAt(setup->player.get(), c.campoint);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WolfInstantiateRows,
    ::testing::Values(LevelCase{"Wolflevel1", "wolfcampoint", "wolf1 wolf2"},
                      LevelCase{"Wolflevel2", "wolfcampoint", "wolf1 wolf2 wolf3"},
                      LevelCase{"Boarlevel1", "BoarCamPoint1", "boar1 boar2"},
                      LevelCase{"Boarlevel2", "BoarCamPoint1", "boar1 boar2 boar3"},
                      LevelCase{"Boarlevel4", "BoarCamPoint1", "boar1 boar2 boar3 boar4 boar5"},
                      LevelCase{"Boarlevel8", "BoarCamPoint1", "boar1 boar2 boar3 boar4 boar5 boar6 boar7 boar8"},
                      LevelCase{"Eaglelevel1", "eagle1campoint", "eagle1 eagle2 eagle11 eagle12"},
                      LevelCase{"Eaglelevel2", "eagle1campoint", "eagle1 eagle2 eagle3 eagle4"},
                      LevelCase{"Eaglelevel3", "eagle1campoint2", "eagle6 eagle7 eagle8 eagle9 eagle10 eagle11"},
                      LevelCase{"Eaglelevel4", "eagle1campoint2",
                                "eagle1 eagle2 eagle3 eagle8 eagle9 eagle10 eagle11 eagle12"},
                      LevelCase{"Eaglelevel7", "eagle1campoint2",
                                "eagle1 eagle2 eagle3 eagle4 eagle5 eagle6 eagle7 eagle8 eagle9 eagle10 eagle11 "
                                "eagle12"}),
    [](const auto& info) { return std::string(info.param.key); });

TEST_F(WolfInstantiateTest, WithinAChainTheFirstKeyWins) {
  game.SetPref("Wolflevel1", 1);
  game.SetPref("Wolflevel2", 1);  // skipped: the chain already applied Wolflevel1
  Build();
  game.Frames(1);
  EXPECT_EQ(Active(), "wolf1 wolf2");
}

TEST_F(WolfInstantiateTest, ALaterChainsRowSetsTheEarlierChainsAnimalsInactiveAgain) {
  game.SetPref("Wolflevel2", 1);
  game.SetPref("Boarlevel1", 1);
  WolfInstantiate* setup = Build();
  game.Frames(1);
  EXPECT_EQ(Active(), "boar1 boar2");
  EXPECT_EQ(setup->player->position(), PointAt("BoarCamPoint1"));
}

TEST_F(WolfInstantiateTest, WithEveryKeyAtZeroTheSceneKeepsItsAuthoredState) {
  WolfInstantiate* setup = Build();
  setup->eagle5->SetActive(false);
  setup->player->SetPosition({1, 2, 3});
  game.Frames(1);
  EXPECT_FALSE(setup->eagle5->activeInHierarchy());
  EXPECT_TRUE(setup->wolf3->activeInHierarchy());
  EXPECT_EQ(setup->player->position(), Vector3(1, 2, 3));
}

}  // namespace

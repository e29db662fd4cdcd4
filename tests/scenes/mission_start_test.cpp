// `--mission ANIMAL LEVEL`: a level whose scene holds its animals starts as its
// button would; any other is refused before anything is written.
#include <gtest/gtest.h>

#include <string>

#include "kit/test_game.h"
#include "menus/track_missions.h"
#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "platform/anim/anim.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics.h"
#include "scenes/game_setup.h"

namespace {

using namespace game;

class MissionStartTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallGame(); }
  testkit::TestGame game;
};

TEST_F(MissionStartTest, APlayableLevelWritesItsMissionAndNamesItsScene) {
  std::string scene, error;
  ASSERT_TRUE(StartMissionFromCommandLine("wolf", "2", scene, error)) << error;
  EXPECT_EQ(scene, "Level4");
  EXPECT_EQ(game.Pref("Wolflevel2"), 1);
  EXPECT_EQ(game.Pref("Gun"), 1) << "the selection screen's default rifle";
  EXPECT_EQ(DragonCounter::totalanimals, 3);
  EXPECT_EQ(GUI_Controller::time_Limit, 30);
  EXPECT_EQ(GUI_Controller::hint, "Hunt Three Wolf's by sniper gun.");
}

// A start that skips the menus still gets what they would have written: a
// fresh store plays with sound, and a level key left at 1 by an earlier run
// (rabbit 1 shares the meadow and switches the stags off) is cleared first.
TEST_F(MissionStartTest, TheMenuRoadIsWalkedBeforeTheLevelPress) {
  game.SetPref("RabbitLevel1", 1);
  game.SetPref("Eaglelevel8", 1);
  game.SetPref("Music", 2);  // a switch the player set stays as it is
  std::string scene, error;
  ASSERT_TRUE(StartMissionFromCommandLine("stag", "3", scene, error)) << error;
  EXPECT_EQ(game.Pref("Gun"), 1);
  EXPECT_EQ(game.Pref("FX"), 1);
  EXPECT_EQ(game.Pref("Music"), 2);
  EXPECT_EQ(game.Pref("RabbitLevel1"), 0);
  EXPECT_EQ(game.Pref("Eaglelevel8"), 0);
  EXPECT_EQ(game.Pref("Staglevel3"), 1);
  ASSERT_TRUE(game.Load(scene));
  game.Frames(1);
  for (const char* name : {"Stag1", "Stag2"}) {
    platform::GameObject* stag = platform::GameObject::Find(name);
    ASSERT_NE(stag, nullptr) << name;
    EXPECT_TRUE(stag->activeInHierarchy()) << name << " is the level's quarry";
  }
}

TEST_F(MissionStartTest, AFreshStoreStartsWithBothSoundSwitchesOn) {
  std::string scene, error;
  ASSERT_TRUE(StartMissionFromCommandLine("wolf", "1", scene, error)) << error;
  EXPECT_EQ(game.Pref("Music"), 1);
  EXPECT_EQ(game.Pref("FX"), 1);
}

TEST_F(MissionStartTest, EveryTrackLevelStartsInTheSceneOfItsTable) {
  for (const TrackMission& m : TrackMissions()) {
    SCOPED_TRACE(testing::Message() << AnimalName(m.animal) << " " << m.level);
    std::string scene, error;
    EXPECT_TRUE(StartMissionFromCommandLine(AnimalName(m.animal), std::to_string(m.level), scene, error))
        << AnimalName(m.animal) << " " << m.level << ": " << error;
    EXPECT_EQ(scene, m.scene);
  }
}

TEST_F(MissionStartTest, ACampaignLevelStartsAsItsPlayButtonWouldOnceItsSceneSetsItUp) {
  std::string scene, error;
  game.SetPref("Staglevel3", 1);  // left by an earlier track mission
  EXPECT_FALSE(StartMissionFromCommandLine("campaign", "26", scene, error));
  EXPECT_FALSE(StartMissionFromCommandLine("campaign", "0", scene, error));
  MarkCampaignScenePlayable("Level8");
  ASSERT_TRUE(StartMissionFromCommandLine("campaign", "11", scene, error)) << error;
  EXPECT_EQ(scene, "Level8");
  EXPECT_EQ(game.Pref("Lionlevel1"), 1);
  EXPECT_EQ(game.Pref("Staglevel3"), 0);
  EXPECT_EQ(game.Pref("FX"), 1);
  EXPECT_EQ(GUI_Controller::Reward, 1500);
  std::string inPlay;
  ASSERT_TRUE(platform::SharedState::Get("Campaign.levelInPlay", inPlay));
  EXPECT_EQ(inPlay, "11");
}

// `--mission dino N` stores the mission as the dinosaur panel's button does, on
// a store that has been down the menu road: sound on and a rifle in hand before
// the jungle's first frame, so a script can fire at once.
TEST_F(MissionStartTest, ADinosaurMissionIsStoredOnAStoreThatWalkedTheMenuRoad) {
  std::string scene, error;
  ASSERT_TRUE(StartMissionFromCommandLine("dino", "3", scene, error)) << error;
  EXPECT_EQ(scene, "DinoJungle");
  EXPECT_EQ(game.Pref("level2"), 3);
  EXPECT_EQ(game.Pref("Gun"), 1);
  EXPECT_EQ(game.Pref("FX"), 1);
  EXPECT_EQ(game.Pref("Music"), 1);
  for (const char* bad : {"0", "21", "3x"}) {
    EXPECT_FALSE(StartMissionFromCommandLine("dino", bad, scene, error)) << bad;
    EXPECT_EQ(game.Pref("level2"), 3) << "a refused start writes nothing";
  }
}

TEST_F(MissionStartTest, UnknownAnimalsAndLevelsAreRefused) {
  std::string scene, error;
  EXPECT_FALSE(StartMissionFromCommandLine("moose", "1", scene, error));
  EXPECT_NE(error.find("moose"), std::string::npos);
  EXPECT_FALSE(StartMissionFromCommandLine("stag", "9", scene, error));
  EXPECT_FALSE(StartMissionFromCommandLine("stag", "3x", scene, error));
}

}  // namespace

// The track mission table and what starting a mission writes.
#include <gtest/gtest.h>

#include <set>

#include "kit/test_game.h"
#include "menus/track_missions.h"
#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "mission/mission_rules.h"

using namespace game;

// Seen pairs go into a set, so the final 48 counts distinct animal and level pairs; a pair listed
// twice would count once.
TEST(TrackMissions, FortyEightLevelsEachPlayedWhereItsSuccessIsCounted) {
  std::set<std::pair<int, int>> seen;
  for (const TrackMission& m : TrackMissions()) {
    seen.insert({static_cast<int>(m.animal), m.level});
    // The scene a level is played in must be the one whose success raises its key.
    const auto& tested = rules::LevelKeysTestedIn(m.scene);
    std::string key = keys::LevelKey(m.animal, m.level);
    EXPECT_NE(std::find(tested.begin(), tested.end(), key), tested.end()) << key << " in " << m.scene;
  }
  EXPECT_EQ(seen.size(), 48u);
}

// Rabbit level 1 is started over old keys for Stag levels 1 and 2 and Rabbit level 5. The level
// keys must end with Rabbit 1 alone raised, while completion progress and cash keep their values.
TEST(TrackMissions, StartingWritesOneHotKeysClearedKeysAndTheDefinition) {
  testkit::TestGame game;
  game.SetPref("Staglevel1", 1);
  game.SetPref("Staglevel2", 1);
  game.SetPref("RabbitLevel5", 1);
  game.SetPref("StagLevelCompleted", 4);
  game.SetPref("Earnings", 70);
  // The lookup result is dereferenced unchecked, so the table must hold a row for Rabbit level 1.
  BeginTrackMission(*FindTrackMission(keys::Animal::Rabbit, 1));
  EXPECT_EQ(game.Pref("RabbitLevel1"), 1);
  // Level 5 is the telling one here: it was set to 1 above, so it reads 0 because starting cleared
  // it.
  for (int k = 2; k <= 8; ++k) EXPECT_EQ(game.Pref(keys::LevelKey(keys::Animal::Rabbit, k)), 0) << k;
  EXPECT_EQ(game.Pref("Staglevel1"), 0);
  EXPECT_EQ(game.Pref("Staglevel2"), 0);
  EXPECT_EQ(game.Pref("StagLevelCompleted"), 4);
  EXPECT_EQ(game.Pref("Earnings"), 70);
  EXPECT_EQ(DragonCounter::totalanimals, 1);
  EXPECT_EQ(GUI_Controller::time_Limit, 25);
  EXPECT_EQ(GUI_Controller::hint, "Hunt One Rabbit by sniper gun.");
}

TEST(TrackMissions, AnimalNames) {
  EXPECT_EQ(ParseAnimalName("Stag"), keys::Animal::Stag);
  EXPECT_EQ(ParseAnimalName("duck"), keys::Animal::Duck);
  EXPECT_FALSE(ParseAnimalName("dragon").has_value());
}

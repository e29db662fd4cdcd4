// The key families and the shared store rules.
#include <gtest/gtest.h>

#include <set>

#include "kit/test_game.h"
#include "progress/progress_keys.h"
#include "progress/progress_rules.h"

using namespace game;

// Pins the exact spelling of the stored progress keys and the rules that fill and clear them. The
// naming test works on plain strings and needs no game, while the rule tests each start a TestGame
// and look at the store through Pref and SetPref. Spelling matters because a key written one way
// and read another would be two separate entries.
TEST(ProgressKeys, FamiliesKeepTheirIrregularNames) {
  EXPECT_EQ(keys::LevelKey(keys::Animal::Stag, 1), "Staglevel1");
  EXPECT_EQ(keys::LevelKey(keys::Animal::Rabbit, 8), "RabbitLevel8");
  EXPECT_EQ(keys::CompletionKey(keys::Animal::Duck), "DuckLevelCompleted");
  EXPECT_EQ(keys::CampaignUnlockKey(25), "Level25");
  EXPECT_EQ(keys::GunOwnedKey(7), "Gun7");
  // "DuckLevel1" is a campaign key, not the duck track's first level.
  EXPECT_FALSE(keys::ParseLevelKey("DuckLevel1").has_value());
  // Tracks run from 1 to 8, so 9 is refused, and so is a valid key with extra text after it.
  EXPECT_FALSE(keys::ParseLevelKey("Staglevel9").has_value());
  EXPECT_FALSE(keys::ParseLevelKey("Staglevel1Night").has_value());
  auto info = keys::ParseLevelKey("Eaglelevel6");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->animal, keys::Animal::Eagle);
  EXPECT_EQ(info->level, 6);
  std::set<std::string> all;
  for (auto a : keys::kAnimals)
    for (int k = 1; k <= 8; ++k) all.insert(keys::LevelKey(a, k));
  // The set drops duplicates, so 48 entries, eight for each of six animals, prove that no two
  // levels share a key.
  EXPECT_EQ(all.size(), 48u);
}

// Completion keys are raised by the mission's own rule (tests/mission/mission_rules_test.cpp).
TEST(ProgressRules, FreshStoreDefaults) {
  testkit::TestGame game;
  EXPECT_EQ(game.Pref("Earnings"), 0);
  // A completion value of 0 opens level 1 and nothing beyond it.
  EXPECT_TRUE(keys::IsLevelOpen(game.Pref("WolfLevelCompleted"), 1));
  EXPECT_FALSE(keys::IsLevelOpen(game.Pref("WolfLevelCompleted"), 2));
  progress::DefaultSoundSwitches();
  EXPECT_EQ(game.Pref("Music"), 1);
  EXPECT_EQ(game.Pref("FX"), 1);
  game.SetPref("Music", 2);
  progress::DefaultSoundSwitches();
  EXPECT_EQ(game.Pref("Music"), 2) << "only a 0 is defaulted";
}

TEST(ProgressRules, SelectingALevelIsOneHot) {
  testkit::TestGame game;
  // Another level is marked first, so the loop also proves that choosing level 5 clears the old
  // choice.
  game.SetPref("Staglevel2", 1);
  progress::SelectTrackLevel(keys::Animal::Stag, 5);
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(game.Pref(keys::LevelKey(keys::Animal::Stag, k)), k == 5 ? 1 : 0);
  progress::ClearAllLevelKeys();
  EXPECT_EQ(game.Pref("Staglevel5"), 0);
}

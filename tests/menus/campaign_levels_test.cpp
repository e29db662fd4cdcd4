// The campaign table and what Play writes before the level's scene loads.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "kit/test_game.h"
#include "menus/campaign_levels.h"
#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "progress/campaign_progress.h"
#include "progress/progress_keys.h"

using namespace game;

TEST(CampaignLevels, TwentyFiveLevelsEachKeyInItsScenesGroup) {
  ASSERT_EQ(CampaignLevels().size(), 25u);
  std::set<std::string> variantKeys;
  for (int k = 1; k <= 25; ++k) {
    const CampaignLevel* level = FindCampaignLevel(k);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->level, k);
    // Comparing the two conditions checks both directions: level 1 must cost nothing, and no other
    // level may be free.
    EXPECT_EQ(level->price == 0, k == 1) << k;  // only level 1 is free
    // The group is looked up by the level's scene, and one matching key in it is enough.
    bool inGroup = false;
    for (const char* key : CampaignKeyGroup(level->scene)) inGroup |= std::string(key) == level->variantKey;
    EXPECT_TRUE(inGroup) << k;
    variantKeys.insert(level->variantKey);
  }
  // A set drops duplicates, so 25 insertions leave 25 entries only if all the keys differ.
  EXPECT_EQ(variantKeys.size(), 25u);  // no two levels share a variant key
  // The numbers just outside each end give null, so a caller has to stay within 1 to 25 or test
  // the result before dereferencing it.
  EXPECT_EQ(FindCampaignLevel(0), nullptr);
  EXPECT_EQ(FindCampaignLevel(26), nullptr);
}

// The briefing says where each level is hunted; the night levels say night.
TEST(CampaignLevels, EveryLevelNamesItsGround) {
  for (const CampaignLevel& level : CampaignLevels()) {
    const std::string ground = CampaignGround(level);
    EXPECT_FALSE(ground.empty()) << level.level;
    const bool nightKey = std::string(level.variantKey).find("Night") != std::string::npos;
    EXPECT_EQ(ground.find("night") != std::string::npos, nightKey) << level.level << " " << ground;
  }
  EXPECT_EQ(CampaignGround(*FindCampaignLevel(1)), "Pine forest by day");
  EXPECT_EQ(CampaignGround(*FindCampaignLevel(20)), "Snowfield");
}

TEST(CampaignLevels, PlayClearsStaleKeysAndWritesItsOwnGroupAndDefinition) {
  testkit::TestGame game;
  // Keys an earlier track or campaign mission left behind.
  game.SetPref("Wolflevel3", 1);
  game.SetPref("BearLevel1", 1);
  game.SetPref("Lionlevel2", 1);
  // Money sits in the same store as the level keys; it is planted to show that the clearing leaves
  // it alone.
  game.SetPref("Earnings", 500);
  BeginCampaignMission(*FindCampaignLevel(16));
  EXPECT_EQ(game.Pref("Bear_NightLevel1"), 1);
  // Three of these were planted above and must be cleared. The other two were never set, and show
  // that starting level 16 writes no key besides its own.
  for (const char* key : {"BearLevel1", "WolflevelNight", "Lion_NightLevel1", "Wolflevel3", "Lionlevel2"})
    EXPECT_EQ(game.Pref(key), 0) << key;
  EXPECT_EQ(game.Pref("Earnings"), 500);
  EXPECT_EQ(DragonCounter::totalanimals, 1);
  EXPECT_EQ(GUI_Controller::Reward, 2500);
  EXPECT_EQ(GUI_Controller::hint, "Hunt One Bear by Sniper Gun.");
  EXPECT_EQ(progress::campaignLevelInPlay, 16);
  // Put back by hand so that the tests after this one do not start with level 16 in play.
  progress::campaignLevelInPlay = 0;
}

TEST(CampaignLevels, HintAndShownTextStayAsWritten) {
  const CampaignLevel* nine = FindCampaignLevel(9);
  // The two texts of a level are separate strings, compared here letter for letter, so any change
  // of wording in the table fails this test.
  EXPECT_STREQ(nine->shown, "Hunt Two Stag by Sniper Gun.");
  EXPECT_STREQ(nine->hint, "Hunt Two Stag's by sniper gun.");
  EXPECT_STREQ(FindCampaignLevel(3)->shown, "Hunt One Flyying Duck by Sniper Gun.");
}

TEST(CampaignProgress, AWinRaisesLastLevelAndAReplayNeverLowersIt) {
  testkit::TestGame game;
  // In these rows a win of level k asks for k + 2, stored only if it is higher: winning 2 gives 4,
  // which replaces 3 but not 7.
  struct Case {
    int before, won, after;
    bool wrote;
  } cases[] = {
      {0, 1, 3, true},                       // first win shows level 2
      {3, 2, 4, true},                       // next level in order
      {7, 2, 7, false},                      // replaying an old level changes nothing
      {25, 24, 26, true},                    // winning 24 shows all 25
      {26, 25, 27, true}, {5, 0, 5, false},  // not a campaign level
  };
  for (const Case& c : cases) {
    // All rows share one store, so each sets its own starting value first.
    game.SetPref("LastLevel", c.before);
    EXPECT_EQ(progress::RaiseCampaignProgress(c.won), c.wrote) << c.before << " " << c.won;
    EXPECT_EQ(game.Pref("LastLevel"), c.after) << c.before << " " << c.won;
  }
}

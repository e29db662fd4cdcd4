// The statistics screen reads the hunter's record as saved: shots, hits and
// accuracy, kills, head-shot share and the longest shot, kills per species,
// each track's wins and losses, and the best shots with Watch, which stages a
// readable shot in its level and refuses one that cannot be read.
#include <string>

#include "menu_fixture.h"
#include "mission/hunt_record.h"
#include "mission/kill_replay.h"
#include "mission/replay_desk.h"
#include "platform/gui/draw_record.h"
#include "platform/store/prefs.h"

namespace {

using namespace platform;
using menutest::MenuTest;

class StatisticsTest : public MenuTest {
 protected:
  static void Kill(const char* species, const char* zone, double distance) {
    Prefs::AppendKill({species, zone, distance, 2, 0.2, "Level5", "Stag", 3, 1798000000});
  }
  static bool Shows(const std::string& text) { return LastDrawRecord().HasText(text); }
};

TEST_F(StatisticsTest, TheRecordAddsUpOnScreen) {
  game.SetPref(game::HuntRecord::kShotsKey, 8);
  game.SetPref(game::HuntRecord::kHitsKey, 5);
  game.SetPref(game::HuntRecord::WonKey("Stag"), 3);
  game.SetPref(game::HuntRecord::LostKey("Campaign"), 2);
  Kill("Stag", "head", 64.4);
  Kill("Wolf", "body", 121.6);
  Kill("Stag", "body", 30);
  Kill("Stag", "head", 45);
  Enter("Statistics");
  for (const char* text : {"8", "5", "63 %", "4", "50 %", "122 m  Wolf", "Stag", "3", "Wolf", "1", "Campaign", "2"})
    EXPECT_TRUE(Shows(text)) << text << "\n" << LastDrawRecord().Describe();
  EXPECT_TRUE(Shows("A level's longest kill shot\nis kept here to watch again")) << "no best shot yet";
  EXPECT_EQ(LastDrawRecord().FindNamed("stats.watch1"), nullptr);
  ASSERT_TRUE(Press("stats.back"));
  game.Frames(1);
  EXPECT_EQ(Scene(), "Newmenu");
}

TEST_F(StatisticsTest, NothingYetReadsAsNoughtsWithoutDividingByNothing) {
  Enter("Statistics");
  EXPECT_TRUE(Shows("0 %"));
  EXPECT_TRUE(Shows("-")) << "no longest shot";
  EXPECT_TRUE(Shows("Nothing shot yet"));
}

TEST_F(StatisticsTest, WatchStagesAReadableBestShotInItsLevelAndRefusesABrokenOne) {
  game::record::KillReplay shot;
  shot.scene = "Sandbox";  // any scene of the build list: the stage is its level
  shot.track = "Stag";
  shot.level = 2;
  shot.animal = "Stag1";
  shot.species = "Stag";
  shot.distance = 88;
  shot.frames.resize(4);
  Prefs::SetBestShot("Stag 2", 88, game::record::Encode(shot));
  Prefs::SetBestShot("Wolf 1", 140, "not a replay");
  Enter("Statistics");
  EXPECT_TRUE(Shows("Wolf 1"));
  EXPECT_TRUE(Shows("140 m"));
  EXPECT_TRUE(Shows("88 m"));

  // The longest first: the broken one is the first row, and stays here.
  ASSERT_TRUE(Press("stats.watch1"));
  game.Frames(1);
  EXPECT_EQ(Scene(), "Statistics");
  EXPECT_FALSE(game::ReplayDesk::staged.has_value());

  ASSERT_TRUE(Press("stats.watch2"));
  game.Frames(1);
  EXPECT_EQ(Scene(), "Sandbox");
  ASSERT_TRUE(game::ReplayDesk::staged.has_value());
  EXPECT_EQ(game::ReplayDesk::staged->distance, 88);
  EXPECT_EQ(game::ReplayDesk::returnScene, "Statistics");
}

}  // namespace

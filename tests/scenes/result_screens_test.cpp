// Every result screen, hunting and dinosaur, won and lost: the result is
// counted once, and the store stays still for as long as the screen stays up
// (a result written every frame filled the statistics with one lost mission).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dino/dino_mission_controller.h"
#include "kit/test_game.h"
#include "mission/hunt_record.h"
#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "mission/player_health.h"
#include "platform/anim/anim.h"
#include "platform/physics/physics.h"
#include "platform/store/prefs.h"
#include "scenes/game_setup.h"

namespace {

using namespace game;
using platform::Prefs;

struct StoreShot {
  std::vector<std::pair<std::string, int>> values;
  std::size_t kills = 0;
  std::size_t bestShots = 0;
  bool operator==(const StoreShot&) const = default;
};
StoreShot Shoot() { return {Prefs::All(), Prefs::Kills().size(), Prefs::BestShots().size()}; }

struct ResultCase {
  const char* what;
  const char* track;
  const char* level;
  std::function<void()> play;  // from the first frames of the mission to its result
  bool hunting;
  const char* countedKey;           // the statistic the result is counted under
  bool dinosaurStaysClose = false;  // a dinosaur by the player calls the failure again every frame
};
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.what; }

class ResultScreensTest : public ::testing::TestWithParam<ResultCase> {
 protected:
  void SetUp() override {
    platform::PhysicsModule::Install();
    platform::AnimationModule::Install();
    InstallGame();
    // A player past his first hunt: no tips hold the clock.
    game.SetPref("CoachDone", 1);
  }
  testkit::TestGame game;
};

// A hunting mission past its start panel.
void StartHunt() {
  if (GUI_Controller* c = GUI_Controller::InScene()) c->overmethod();
}

const ResultCase kResults[] = {
    {"StagWon", "stag", "3", [] { StartHunt(), DragonCounter::headshoots = 2; }, true, "StatWon.Stag"},
    {"StagLostOnTheClock", "stag", "3", [] { GUI_Controller::time_Limit = 1, StartHunt(); }, true, "StatLost.Stag"},
    {"WolfLostToTheWolves", "wolf", "1", [] { StartHunt(), PlayerHealth::playerhealth = 0; }, true, "StatLost.Wolf"},
    {"CampaignWon", "campaign", "1", [] { StartHunt(), DragonCounter::killedanimals = 1; }, true, "StatWon.Campaign"},
    {"DinosaurLostOnTheClock", "dino", "1", [] { GameplayController::Find()->timeLeft = 1.2f; }, false,
     "StatLost.Dinosaurs"},
    {"DinosaurReachedThePlayer", "dino", "1", [] { GameplayController::Find()->timeOverCheck(); }, false,
     "StatLost.Dinosaurs", true},
    {"DinosaurWon", "dino", "1",
     [] {
       GameplayController* c = GameplayController::Find();
       c->gift = c->animals - 1;
       c->addDeadShark();
     },
     false, "StatWon.Dinosaurs"},
};

TEST_P(ResultScreensTest, CountsTheResultOnceAndLeavesTheStoreStillWhileShown) {
  const ResultCase& c = GetParam();
  std::string scene, error;
  ASSERT_TRUE(StartMissionFromCommandLine(c.track, c.level, scene, error)) << error;
  ASSERT_TRUE(game.Load(scene));
  game.Frames(2);
  c.play();
  game.Seconds(4);
  if (c.hunting) {
    ASSERT_TRUE(GUI_Controller::missionsuccess || GUI_Controller::missionfailed);
  } else {
    ASSERT_TRUE(GameplayController::Find()->decided());
    ASSERT_NE(GameplayController::watch.result, "running");
  }
  game.Seconds(1);
  const StoreShot before = Shoot();
  EXPECT_EQ(game.Pref(c.countedKey), 1);
  for (int frame = 0; frame < 60 * 10; ++frame) {
    if (c.dinosaurStaysClose) GameplayController::Find()->timeOverCheck();
    game.Frames(1);
  }
  EXPECT_EQ(game.Pref(c.countedKey), 1) << "counted once, however long the screen stays";
  EXPECT_TRUE(Shoot() == before) << "something writes the store while the result is shown";
}

INSTANTIATE_TEST_SUITE_P(Results, ResultScreensTest, ::testing::ValuesIn(kResults),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace

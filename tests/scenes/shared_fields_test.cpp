// Each folder's shared-state names reach the fields they name. (The initial
// values are checked by tests/scenarios/mission_state.txt, in a fresh process.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "platform/core/shared_state.h"
#include "player/hit_body.h"
#include "scenes/game_setup.h"

// Checks the table that lets text names read and write the game's static fields. Both tests
// register the names first, so either can run alone, and registering twice in one process has to
// work. The first test asks only that each name is listed and readable; the second follows a few
// names to their fields in both directions. The fields are static, so values written here outlast
// the statement that sets them.
TEST(MissionState, EveryFieldIsRegisteredUnderItsOwnersName) {
  game::RegisterSharedState();
  // A field renamed or dropped from registration must be changed here too. The check runs one way:
  // a registered name missing from this list fails nothing.
  const std::vector<std::string> expected = {"GUI_Controller.hint",
                                             "GUI_Controller.time_Limit",
                                             "GUI_Controller.timerstop",
                                             "GUI_Controller.pause",
                                             "GUI_Controller.resume",
                                             "GUI_Controller.missionsuccess",
                                             "GUI_Controller.missionfailed",
                                             "GUI_Controller.gameover",
                                             "GUI_Controller.adstatus",
                                             "GUI_Controller.Reward",
                                             "GUI_Controller.adcount",
                                             "DragonCounter.totalanimals",
                                             "DragonCounter.killedanimals",
                                             "DragonCounter.headshoots",
                                             "DragonCounter.bodyshoots",
                                             "Coins.earning",
                                             "PlayerHealth.playerhealth",
                                             "FPSInputController.firestatus",
                                             "FPSInputController.firecount",
                                             "FPSInputController.movingTime",
                                             "GUI_Score.score",
                                             "MenuScript.gamestart",
                                             "LoadingImage.loadingstart",
                                             "Cameramove_New.target",
                                             "AS_ActionCamera.initialFixedTimeStep",
                                             "DuckFly.fire",
                                             "BulletHit.hitbullet",
                                             "Hit_Body.name",
                                             "Hit_Body.hitbody",
                                             "Hit_Body.bodytext",
                                             "Hit_Head.hithead",
                                             "Hit_Head.headtext"};
  const std::vector<std::string> names = platform::SharedState::Names();
  for (const std::string& name : expected) {
    // EXPECT rather than ASSERT, so one run reports every missing name instead of stopping at the
    // first.
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    std::string value;
    // Only the success of the read counts, not the text. It must hold even for
    // Cameramove_New.target, which refuses writes.
    EXPECT_TRUE(platform::SharedState::Get(name, value)) << name;
  }
}

TEST(MissionState, NamesReachTheirFields) {
  game::RegisterSharedState();
  // Values travel as text: "23" has to arrive in the field as the integer 23.
  ASSERT_TRUE(platform::SharedState::Set("GUI_Controller.time_Limit", "23"));
  EXPECT_EQ(game::GUI_Controller::time_Limit, 23);
  ASSERT_TRUE(platform::SharedState::Set("Hit_Body.name", "Stag4"));
  EXPECT_EQ(game::Hit_Body::name, "Stag4");
  // Now the other way round: the field is assigned directly, so reading "3" by name shows that Get
  // sees the field's current value, not a copy taken at registration.
  game::DragonCounter::headshoots = 3;
  std::string v;
  ASSERT_TRUE(platform::SharedState::Get("DragonCounter.headshoots", v));
  EXPECT_EQ(v, "3");
  EXPECT_FALSE(platform::SharedState::Set("Cameramove_New.target", "x")) << "an object reference is read-only";
}

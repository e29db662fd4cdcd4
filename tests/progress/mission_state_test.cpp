// The shared mission state: every field under its name, with its initial value.
#include <gtest/gtest.h>

#include "platform/core/shared_state.h"
#include "progress/mission_state.h"

TEST(MissionState, EveryFieldIsNamedWithItsInitialValue) {
  game::RegisterMissionState();
  // Initial values as the process starts; CTest runs each test in a process of its own.
  const std::pair<const char*, const char*> fields[] = {
      {"GUI_Controller.hint", ""},           {"GUI_Controller.time_Limit", "0"},
      {"GUI_Controller.timerstop", "false"}, {"GUI_Controller.pause", "false"},
      {"GUI_Controller.resume", "false"},    {"GUI_Controller.missionsuccess", "false"},
      {"GUI_Controller.missionfailed", "false"}, {"GUI_Controller.gameover", "true"},
      {"GUI_Controller.adstatus", "false"},  {"GUI_Controller.Reward", "0"},
      {"GUI_Controller.adcount", "0"},       {"DragonCounter.totalanimals", "0"},
      {"DragonCounter.killedanimals", "0"},  {"DragonCounter.headshoots", "0"},
      {"DragonCounter.bodyshoots", "0"},     {"Coins.earning", "0"},
      {"PlayerHealth.playerhealth", "100"},  {"FPSInputController.firestatus", "false"},
      {"FPSInputController.firecount", "0"}, {"FPSInputController.movingTime", "0"},
      {"GUI_Score.score", "0"},              {"MenuScript.gamestart", "true"},
      {"LoadingImage.loadingstart", "false"}, {"Cameramove_New.target", ""},
      {"AS_ActionCamera.initialFixedTimeStep", "1"}, {"DuckFly.fire", "false"},
      {"BulletHit.hitbullet", "false"},      {"Hit_Body.name", ""},
      {"Hit_Body.hitbody", "false"},         {"Hit_Body.bodytext", "false"},
      {"Hit_Head.hithead", "false"},         {"Hit_Head.headtext", "false"},
  };
  for (auto [name, initial] : fields) {
    std::string value;
    ASSERT_TRUE(platform::SharedState::Get(name, value)) << name;
    EXPECT_EQ(value, initial) << name;
  }
  EXPECT_TRUE(platform::SharedState::Set("GUI_Controller.time_Limit", "23"));
  std::string v;
  platform::SharedState::Get("GUI_Controller.time_Limit", v);
  EXPECT_EQ(v, "23");
  platform::SharedState::Set("GUI_Controller.time_Limit", "0");
}

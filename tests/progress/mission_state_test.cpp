// The shared mission state's names reach the fields they name. (The initial
// values are checked by tests/scenarios/mission_state.txt, in a fresh process.)
#include <gtest/gtest.h>

#include "mission/dragon_counter.h"
#include "mission/gui_controller.h"
#include "platform/core/shared_state.h"
#include "player/hit_body.h"
#include "progress/mission_state.h"

TEST(MissionState, NamesReachTheirFields) {
  game::RegisterMissionState();
  EXPECT_GE(platform::SharedState::Names().size(), 32u);
  ASSERT_TRUE(platform::SharedState::Set("GUI_Controller.time_Limit", "23"));
  EXPECT_EQ(game::GUI_Controller::time_Limit, 23);
  ASSERT_TRUE(platform::SharedState::Set("Hit_Body.name", "Stag4"));
  EXPECT_EQ(game::Hit_Body::name, "Stag4");
  game::DragonCounter::headshoots = 3;
  std::string v;
  ASSERT_TRUE(platform::SharedState::Get("DragonCounter.headshoots", v));
  EXPECT_EQ(v, "3");
  EXPECT_FALSE(platform::SharedState::Set("Cameramove_New.target", "x")) << "an object reference is read-only";
}

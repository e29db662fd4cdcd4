// The hunter's wounds: a drop in health flashes the screen's edges and jolts
// the view (only as drawn: the aim stays), gone again within a second; the heart beats only below a
// quarter of health, while alive and with sound effects on.
#include "player/hurt_feedback.h"

#include <gtest/gtest.h>

#include "kit/test_game.h"
#include "mission/mission_controller.h"
#include "mission/player_health.h"
#include "platform/core/transform.h"
#include "platform/store/prefs.h"

namespace {

using namespace platform;
using game::HurtFeedback;
using game::PlayerHealth;

class HurtFeedbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::SetInt("FX", 1);
    PlayerHealth::playerhealth = 100;
    game::GUI_Controller::missionfailed = false;
    game::GUI_Controller::missionsuccess = false;
    view = game.CreateWith<Camera>("View");
    picture = game.CreateWith<ScreenPicture>("HurtFlash");
    feedback = game.CreateWith<HurtFeedback>("Player");
    feedback->view = view;
    feedback->edgeFlash = picture;
    feedback->heartbeat = AudioClip::Create("beat", std::vector<float>(22050, 0.1f), 22050);
    game.Frames(2);
  }
  void TearDown() override { PlayerHealth::playerhealth = 100; }

  testkit::TestGame game;
  Camera* view = nullptr;
  ScreenPicture* picture = nullptr;
  HurtFeedback* feedback = nullptr;
};

TEST_F(HurtFeedbackTest, ADropFlashesAndJoltsThenBothFade) {
  EXPECT_FALSE(picture->enabled());
  PlayerHealth::playerhealth = 90;
  game.Frames(1);
  EXPECT_GT(feedback->flash(), 0.5f);
  EXPECT_TRUE(picture->enabled());
  EXPECT_GT(picture->color.a, 0.5f);
  // The jolt is drawn, never aimed with: between frames the view is where the look left it.
  const Quaternion aim = Euler(3, 20, 0);
  view->transform()->localRotation = aim;
  for (int i = 0; i < 10; ++i) {
    PlayerHealth::playerhealth -= 1;
    game.Frames(1);
    EXPECT_EQ(view->transform()->localRotation, aim);
  }
  game.Seconds(1);
  EXPECT_EQ(feedback->flash(), 0.0f);
  EXPECT_FALSE(picture->enabled());
}

TEST_F(HurtFeedbackTest, TheHeartBeatsBelowAQuarterOfHealth) {
  struct Case {
    float health;
    int fx;
    bool failed;
    bool beats;
  };
  const Case cases[] = {{100, 1, false, false}, {30, 1, false, false}, {24, 1, false, true},
                        {5, 0, false, false},   {5, 1, true, false},   {0, 1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "health " << c.health << " FX " << c.fx << " failed " << c.failed);
    PlayerHealth::playerhealth = c.health;
    Prefs::SetInt("FX", c.fx);
    game::GUI_Controller::missionfailed = c.failed;
    game.Frames(1);
    EXPECT_EQ(feedback->heartbeatPlaying(), c.beats);
  }
}

}  // namespace

// The look as a finger drives it: a drag's turn and the halving steps after
// it, the pitch limit, the yaw wrap, the last finger winning, the scope's
// sway, the camera resting at the top of its bob, and the variant look.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/gui/screen.h"
#include "platform/input/input.h"
#include "player/mouse_looking.h"
#include "player_fixture.h"

using namespace game;
using namespace playertest;
using platform::InputModule;

namespace {

class FPSControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.SetPref("Gun", 1);
    p = LoadTestPlayer(game);
  }
  InputModule& in() { return *InputModule::Get(); }
  // The view's pitch in degrees, up positive.
  float Pitch() const { return -platform::Mathf::DeltaAngle(0, p.player->transform()->eulerAngles().x); }
  float Yaw() const { return platform::Mathf::DeltaAngle(0, p.player->transform()->eulerAngles().y); }
  testkit::TestGame game;
  TestPlayer p;
};

TEST_F(FPSControllerTest, ATwentyPixelDragTurnsFiveDegreesThenHalvesWhileTheFingerRests) {
  in().TouchDown(1, 200, 400);
  game.Frames(1);
  const float start = p.look->rotationX;
  in().TouchMove(1, 220, 400);
  game.Frames(1);
  EXPECT_NEAR(p.look->rotationX - start, 5.0f, 1e-4f);  // 20 px x 15 / 60
  float before = p.look->rotationX;
  for (float step : {2.5f, 1.25f, 0.625f, 0.3125f}) {
    game.Frames(1);
    EXPECT_NEAR(p.look->rotationX - before, step, 1e-4f);
    before = p.look->rotationX;
  }
  EXPECT_NEAR(Yaw(), p.look->rotationX, 1e-3f);  // dragging right turns right
  in().TouchUp(1, 220, 400);
  game.Frames(2);
  const float lifted = p.look->rotationX;
  game.Frames(3);
  EXPECT_FLOAT_EQ(p.look->rotationX, lifted);
}

TEST_F(FPSControllerTest, DraggingUpLooksUpAndPitchStopsAtSixty) {
  in().TouchDown(1, 200, 700);
  game.Frames(1);
  float y = 700;
  for (int i = 0; i < 40; ++i) {
    y -= 15;  // up the screen
    in().TouchMove(1, 200, y);
    game.Frames(1);
    EXPECT_LE(p.look->rotationY, 60.0f);
    EXPECT_LE(Pitch(), 60.0f + 1e-3f);
  }
  EXPECT_FLOAT_EQ(p.look->rotationY, 60);
  EXPECT_NEAR(Pitch(), 60, 1e-3f);
  // And down as far: never past -60.
  for (int i = 0; i < 44; ++i) {
    y += 15;  // back down the screen, 660 pixels: far more than 120 degrees
    in().TouchMove(1, 200, y);
    game.Frames(1);
    EXPECT_GE(p.look->rotationY, -60.0f);
  }
  EXPECT_FLOAT_EQ(p.look->rotationY, -60);
}

TEST_F(FPSControllerTest, YawTurnsFreelyAndWrapsAtAFullTurn) {
  p.look->rotationXtemp = 358;
  p.look->mouseDirection = {0, 0};
  in().TouchDown(1, 100, 400);
  game.Frames(1);
  in().TouchMove(1, 140, 400);  // 10 degrees: past 360
  game.Frames(1);
  EXPECT_FLOAT_EQ(p.look->rotationX, 0);
  EXPECT_FLOAT_EQ(p.look->rotationXtemp, 0);
}

TEST_F(FPSControllerTest, TheLastOfTwoFingersInTheLookRegionTurnsTheView) {
  in().TouchDown(1, 100, 400);
  game.Frames(1);
  in().TouchDown(2, 300, 400);
  game.Frames(1);
  const float before = p.look->rotationX;
  in().TouchMove(2, 320, 400);
  game.Frames(1);
  // Finger 1 pulls the shared reference from 300 to 200; finger 2 reads 320 - 200.
  EXPECT_NEAR(p.look->rotationX - before, 120 * 15.0f / 60, 1e-3f);
}

TEST_F(FPSControllerTest, FingersOnTheRightHalfDoNotTurnTheView) {
  in().TouchDown(1, 700, 300);
  game.Frames(1);
  in().TouchMove(1, 760, 250);
  game.Frames(3);
  EXPECT_FLOAT_EQ(p.look->rotationX, 0);
  EXPECT_FLOAT_EQ(p.look->rotationY, 0);
}

TEST_F(FPSControllerTest, TheScopeSwayDriftsTheViewOnlyWhileZoomed) {
  game.Seconds(1);
  EXPECT_FLOAT_EQ(p.look->rotationX, 0);
  EXPECT_FLOAT_EQ(p.look->rotationY, 0);
  p.holder->Zoom();
  game.Seconds(3);
  EXPECT_NE(p.look->noisedeltaX, 0);
  EXPECT_NE(p.look->rotationX, 0);
  p.holder->Zoom();
  game.Frames(2);
  EXPECT_FLOAT_EQ(p.look->noisedeltaX, 0);
  const float held = p.look->rotationX;
  game.Seconds(1);
  EXPECT_FLOAT_EQ(p.look->rotationX, held);
}

TEST_F(FPSControllerTest, TheCameraRestsAtTheTopOfItsBobAndTheBoostEases) {
  p.look->motor->boostMults = 3;
  game.Seconds(4);
  EXPECT_NEAR(p.view->transform()->localPosition.y, 0.3f, 1e-3f);
  EXPECT_NEAR(p.look->motor->boostMults, 1, 0.1f);
  EXPECT_FALSE(platform::Screen::lockCursor);
}

TEST_F(FPSControllerTest, WithoutAMotorTheViewDoesNotTurn) {
  platform::Destroy(p.look->motor.get());
  game.Frames(1);
  in().TouchDown(1, 100, 400);
  game.Frames(1);
  in().TouchMove(1, 160, 400);
  game.Frames(2);
  EXPECT_FLOAT_EQ(p.look->rotationX, 0);
}

TEST_F(FPSControllerTest, HideGunSwitchesTheRifleCamera) {
  p.look->HideGun(false);
  EXPECT_FALSE(p.gunView->enabled());
  p.look->HideGun(true);
  EXPECT_TRUE(p.gunView->enabled());
}

TEST(MouseLooking, ReadsTheRightHalfAndAnswersHalfAsStronglyUpAndDown) {
  testkit::TestGame game;
  auto* look = game.CreateWith<MouseLooking>("Showcase");
  game.Frames(1);
  auto& in = *InputModule::Get();
  in.TouchDown(1, 100, 400);  // the left half: ignored
  game.Frames(1);
  in.TouchMove(1, 120, 380);
  game.Frames(1);
  EXPECT_FLOAT_EQ(look->rotationX, 0);
  in.TouchUp(1, 120, 380);
  game.Frames(2);

  in.TouchDown(2, 700, 400);
  game.Frames(1);
  in.TouchMove(2, 720, 380);  // 20 right, 20 up
  game.Frames(1);
  EXPECT_NEAR(look->rotationX, 5.0f, 1e-4f);
  EXPECT_NEAR(look->rotationY, 2.5f, 1e-4f);
  EXPECT_TRUE(platform::Screen::lockCursor);
  platform::Screen::lockCursor = false;
}

}  // namespace

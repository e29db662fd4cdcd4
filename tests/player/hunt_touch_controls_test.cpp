// The touch controls: the fire button fires while a finger rests on it and
// changes its picture, neither while paused or after a result; the zoom
// button; the saved first-use marks; and the desktop keys, wheel and drag.
#include <gtest/gtest.h>

#include "mission/mission_controller.h"
#include "platform/gui/draw_record.h"
#include "platform/input/input.h"
#include "player/picture_fire_zoom_button.h"
#include "player_fixture.h"

using namespace game;
using namespace playertest;
using platform::InputModule;

namespace {

class TouchControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.SetPref("Gun", 5);
    p = LoadTestPlayer(game);
  }
  InputModule& in() { return *InputModule::Get(); }
  testkit::TestGame game;
  TestPlayer p;
};

TEST_F(TouchControlsTest, AFingerRestingOnTheFireButtonFiresWhenTheRifleIsReady) {
  EXPECT_FALSE(FPSInputController::firestatus);
  in().TouchDown(1, kFireX, kFireY);
  game.Frames(1);
  EXPECT_EQ(p.counts->bullets, 1);
  EXPECT_TRUE(FPSInputController::firestatus);
  EXPECT_EQ(game.Pref("Shoot"), 1);
  EXPECT_EQ(p.fireButton->texture, p.pressed);
  // Still down: the bolt cycle, then the next shot as soon as the rifle is ready.
  ASSERT_TRUE(FramesUntil(
      game, [&] { return p.counts->bullets == 2; }, 300));
  EXPECT_EQ(p.gun()->gunState, 1);
  in().TouchUp(1, kFireX, kFireY);
  game.Frames(1);
  EXPECT_EQ(p.fireButton->texture, p.released);
}

TEST_F(TouchControlsTest, NoFiringWhilePausedOrAfterAResult) {
  bool* flags[] = {&GUI_Controller::pause, &GUI_Controller::missionsuccess, &GUI_Controller::missionfailed};
  for (bool* flag : flags) {
    *flag = true;
    in().TouchDown(1, kFireX, kFireY);
    game.Frames(2);
    in().KeyDown("space");
    game.Frames(2);
    EXPECT_EQ(p.counts->bullets, 0);
    EXPECT_EQ(p.fireButton->texture, p.released);
    EXPECT_FALSE(FPSInputController::firestatus);
    in().KeyUp("space");
    in().TouchUp(1, kFireX, kFireY);
    game.Frames(2);
    *flag = false;
  }
}

TEST_F(TouchControlsTest, GameOverHidesTheFireButtonAndTheControls) {
  GUI_Controller::gameover = true;
  in().TouchDown(1, kFireX, kFireY);
  game.Frames(2);
  EXPECT_FALSE(p.fireButton->enabled());
  EXPECT_EQ(p.counts->bullets, 0);
  EXPECT_EQ(platform::LastDrawRecord().FindNamed("test.zoom"), nullptr);
  EXPECT_EQ(platform::LastDrawRecord().FindNamed("test.shoot"), nullptr);
  in().TouchUp(1, kFireX, kFireY);
  GUI_Controller::gameover = false;
  game.Frames(3);
  EXPECT_TRUE(p.fireButton->enabled());  // back once no finger is down
}

TEST_F(TouchControlsTest, TheZoomButtonRaisesTheScopeAStepFurther) {
  game.Frames(1);
  ASSERT_NE(platform::LastDrawRecord().FindNamed("test.zoom"), nullptr);
  game.Tap(kZoomX, kZoomY);
  EXPECT_TRUE(p.gun()->Zooming);
  EXPECT_EQ(p.gun()->IndexZoom, 3);
  EXPECT_EQ(game.Pref("Zoom"), 1);
  game.Tap(kZoomX, kZoomY);
  EXPECT_FALSE(p.gun()->Zooming);
  EXPECT_EQ(p.gun()->IndexZoom, 4);
}

TEST_F(TouchControlsTest, AimingIsMarkedAfterTwentyFiveMoves) {
  FPSInputController::movingTime = 0;  // never reset by the game: a fresh count for this test
  game.SetPref("Aim", 0);
  in().TouchDown(1, 100, 400);
  game.Frames(1);
  for (int i = 1; i <= 24; ++i) {
    in().TouchMove(1, 100 + i, 400);
    game.Frames(1);
  }
  game.Frames(1);  // a resting finger is no move
  EXPECT_FLOAT_EQ(FPSInputController::movingTime, 24);
  EXPECT_EQ(game.Pref("Aim"), 0);
  in().TouchMove(1, 200, 400);
  game.Frames(1);
  EXPECT_FLOAT_EQ(FPSInputController::movingTime, 25);
  EXPECT_EQ(game.Pref("Aim"), 1);
}

TEST_F(TouchControlsTest, SpaceHoldsTheFireButton) {
  in().KeyDown("space");
  game.Frames(1);
  EXPECT_EQ(p.counts->bullets, 1);
  EXPECT_EQ(p.fireButton->texture, p.pressed);
  ASSERT_TRUE(FramesUntil(
      game, [&] { return p.counts->bullets == 2; }, 300));
  in().KeyUp("space");
  game.Frames(1);
  EXPECT_EQ(p.fireButton->texture, p.released);
}

TEST_F(TouchControlsTest, ZPressesZoomAndTheWheelStepsOnlyWithTheScopeUp) {
  in().Wheel(1);
  game.Frames(1);
  EXPECT_EQ(p.gun()->IndexZoom, 2);
  in().KeyDown("z");
  game.Frames(1);
  in().KeyUp("z");
  game.Frames(1);
  EXPECT_TRUE(p.gun()->Zooming);
  EXPECT_EQ(p.gun()->IndexZoom, 3);
  EXPECT_EQ(game.Pref("Zoom"), 1);
  in().Wheel(-1);
  game.Frames(1);
  EXPECT_EQ(p.gun()->IndexZoom, 2);
  in().Wheel(-1);
  game.Frames(1);
  in().Wheel(-1);
  game.Frames(1);
  EXPECT_EQ(p.gun()->IndexZoom, 0);
  in().Wheel(1);
  game.Frames(1);
  EXPECT_EQ(p.gun()->IndexZoom, 1);
}

TEST_F(TouchControlsTest, ARightButtonDragTurnsTheViewLikeAFinger) {
  in().PointerMove(800, 300);
  game.Frames(1);
  in().PointerDown(1, 800, 300);
  game.Frames(1);
  in().PointerMove(820, 300);  // 20 pixels right
  game.Frames(1);
  EXPECT_NEAR(p.look->rotationX, 5.0f, 1e-3f);
  game.Frames(1);
  EXPECT_NEAR(p.look->rotationX, 7.5f, 1e-3f);  // and the halving step while it rests
  in().PointerMove(820, 290);                   // 10 pixels up
  game.Frames(1);
  EXPECT_GT(p.look->rotationY, 0);
  in().PointerUp(1, 820, 290);
  game.Frames(3);
  const float held = p.look->rotationX;
  in().PointerMove(900, 200);  // no button: nothing turns
  game.Frames(2);
  EXPECT_FLOAT_EQ(p.look->rotationX, held);
}

TEST_F(TouchControlsTest, TheSecondControlSendsShootAndZoomByName) {
  auto* button = p.player->AddComponent<platform::ScreenPicture>(p.released, platform::Rect{400, 300, 100, 100});
  auto* fire = p.player->AddComponent<Buttons>();
  fire->btn_Name = "Fire";
  fire->btn_GUITexture = button;
  fire->btn_Textures = {p.released, p.pressed};
  game.Frames(1);
  EXPECT_EQ(fire->action.get(), p.holder);
  in().TouchDown(1, 450, 350);
  game.Frames(1);
  EXPECT_EQ(p.counts->bullets, 1);
  EXPECT_EQ(button->texture, p.pressed);
  in().TouchUp(1, 450, 350);
  game.Frames(1);
  EXPECT_EQ(button->texture, p.released);

  // As a zoom control it toggles the scope on every frame a finger is on it,
  // and never steps the zoom.
  fire->btn_Name = "Zoom";
  in().TouchDown(2, 450, 350);
  game.Frames(1);
  EXPECT_TRUE(p.gun()->Zooming);
  game.Frames(1);
  EXPECT_FALSE(p.gun()->Zooming);
  EXPECT_EQ(p.gun()->IndexZoom, 2);
}

}  // namespace

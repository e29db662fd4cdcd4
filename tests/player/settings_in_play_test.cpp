// The player's settings as the controls feel them (look speeds, inverted look,
// the left-handed layout), and a gamepad fed through the input layer: the right
// stick looks (slower behind the scope), the right trigger fires, the left
// trigger holds the scope up and the shoulders step the zoom.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "player/control_layout.h"
#include "player_fixture.h"
#include "progress/game_settings.h"

using namespace game;
using namespace playertest;
using platform::GamepadAxis;
using platform::GamepadButton;
using platform::InputModule;

namespace {

class SettingsInPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.SetPref("Gun", 5);
    p = LoadTestPlayer(game);
  }
  InputModule& in() { return *InputModule::Get(); }
  void Use(const GameSettings& s) {
    settings::Write(s);
    game.Frames(1);
  }
  // The yaw and pitch a 20 x 20 pixel drag at (x, 400) turns in its first frame.
  platform::Vector2 DragTurn(float x) {
    in().TouchDown(1, x, 400);
    game.Frames(1);
    const platform::Vector2 before{p.look->rotationX, p.look->rotationY};
    in().TouchMove(1, x + 20, 380);
    game.Frames(1);
    const platform::Vector2 turn = platform::Vector2{p.look->rotationX, p.look->rotationY} - before;
    in().TouchUp(1, x + 20, 380);
    game.Frames(2);
    return turn;
  }
  // The yaw and pitch the right stick turns over `frames` frames, held at (x, y).
  platform::Vector2 StickTurn(float x, float y, int frames = 10) {
    in().GamepadConnected(true);
    in().GamepadAxisMoved(GamepadAxis::RightX, x);
    in().GamepadAxisMoved(GamepadAxis::RightY, y);
    game.Frames(1);
    const platform::Vector2 before{p.look->rotationX, p.look->rotationY};
    game.Frames(frames);
    const platform::Vector2 turn = platform::Vector2{p.look->rotationX, p.look->rotationY} - before;
    in().GamepadAxisMoved(GamepadAxis::RightX, 0);
    in().GamepadAxisMoved(GamepadAxis::RightY, 0);
    game.Frames(1);
    return turn;
  }
  testkit::TestGame game;
  TestPlayer p;
};

TEST_F(SettingsInPlayTest, TheDragLookSpeedScalesTheStepAndInvertFlipsItsPitch) {
  struct Case {
    int percent;
    bool invert;
    float yaw, pitch;  // degrees turned by the drag right and up
  };
  // 20 pixels at 15 degrees per pixel per second over a 60th of a second is 5 degrees.
  const Case cases[] = {{100, false, 5, 5}, {200, false, 10, 10}, {50, false, 2.5f, 2.5f}, {100, true, 5, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.percent << "% invert " << c.invert);
    GameSettings s;
    s.lookDrag = c.percent;
    s.invertLook = c.invert;
    Use(s);
    const platform::Vector2 turn = DragTurn(200);
    EXPECT_NEAR(turn.x, c.yaw, 1e-3f);
    EXPECT_NEAR(turn.y, c.pitch, 1e-3f);
  }
}

TEST_F(SettingsInPlayTest, TheLeftHandedLayoutSwapsFireAndZoomAndMovesTheLookArea) {
  GameSettings s;
  s.leftHanded = true;
  Use(s);
  EXPECT_FLOAT_EQ(p.fireButton->GetScreenRect().x, 21);
  // FIRE's old place is ZOOM now: a tap there raises the scope and fires nothing...
  game.Tap(kFireX, kFireY);
  game.Frames(1);
  EXPECT_TRUE(p.gun()->Zooming);
  EXPECT_EQ(p.counts->bullets, 0);
  game.Tap(kFireX, kFireY);
  game.Frames(1);
  EXPECT_FALSE(p.gun()->Zooming);
  // ...and ZOOM's old place fires.
  in().TouchDown(1, kZoomX, kZoomY);
  game.Frames(1);
  in().TouchUp(1, kZoomX, kZoomY);
  game.Frames(1);
  EXPECT_EQ(p.counts->bullets, 1);
  EXPECT_FALSE(p.gun()->Zooming);
  // The look follows a drag on the right half only.
  EXPECT_NEAR(DragTurn(200).x, 0.0f, 1e-3f);
  EXPECT_NEAR(DragTurn(700).x, 5.0f, 1e-3f);
  // Right-handed again, at once.
  Use(GameSettings{});
  EXPECT_FLOAT_EQ(p.fireButton->GetScreenRect().x, 1024 - 141);
  EXPECT_NEAR(DragTurn(700).x, 0.0f, 1e-3f);
  EXPECT_NEAR(DragTurn(200).x, 5.0f, 1e-3f);
}

TEST_F(SettingsInPlayTest, TheRightStickLooksWithItsCurveAndSetting) {
  // Inside the dead zone nothing turns.
  EXPECT_EQ(StickTurn(0.1f, 0.1f), platform::Vector2(0, 0));
  // Full right for ten frames: 150 degrees a second for a sixth of a second.
  const platform::Vector2 full = StickTurn(1, 0);
  EXPECT_NEAR(full.x, 25.0f, 0.01f);
  EXPECT_NEAR(full.y, 0.0f, 1e-4f);
  // Half way past the dead zone is a quarter of the speed.
  const float half = rules::kStickDeadZone + (1 - rules::kStickDeadZone) / 2;
  EXPECT_NEAR(StickTurn(half, 0).x, 25.0f / 4, 0.01f);
  // Pushed up looks up; inverted, down; the stick's own speed setting scales it.
  EXPECT_GT(StickTurn(0, -1).y, 0.0f);
  GameSettings s;
  s.invertLook = true;
  s.lookStick = 200;
  s.lookDrag = 25;  // the drag's setting is not the stick's
  Use(s);
  const platform::Vector2 up = StickTurn(0, -1, 5);
  EXPECT_NEAR(up.y, -25.0f, 0.01f);
}

TEST_F(SettingsInPlayTest, TheTriggersFireAndHoldTheScopeAndTheShouldersStepTheZoom) {
  in().GamepadConnected(true);
  in().GamepadAxisMoved(GamepadAxis::RightTrigger, 0.4f);  // not pulled far enough
  game.Frames(3);
  EXPECT_EQ(p.counts->bullets, 0);
  in().GamepadAxisMoved(GamepadAxis::RightTrigger, 1);
  game.Frames(1);
  EXPECT_EQ(p.counts->bullets, 1);
  EXPECT_EQ(p.fireButton->texture, p.pressed);
  in().GamepadAxisMoved(GamepadAxis::RightTrigger, 0);
  game.Frames(1);
  EXPECT_EQ(p.fireButton->texture, p.released);

  in().GamepadAxisMoved(GamepadAxis::LeftTrigger, 1);
  game.Frames(1);
  ASSERT_TRUE(p.gun()->Zooming);
  const int step = p.gun()->IndexZoom;
  in().GamepadButtonDown(GamepadButton::RightShoulder);
  game.Frames(1);
  EXPECT_EQ(p.gun()->IndexZoom, step + 1);
  in().GamepadButtonUp(GamepadButton::RightShoulder);
  in().GamepadButtonDown(GamepadButton::LeftShoulder);
  game.Frames(1);
  EXPECT_EQ(p.gun()->IndexZoom, step);
  in().GamepadButtonUp(GamepadButton::LeftShoulder);
  // Behind the scope the stick turns slower, as the drag does.
  const float scoped = StickTurn(1, 0).x;
  in().GamepadAxisMoved(GamepadAxis::LeftTrigger, 0);
  game.Frames(1);
  EXPECT_FALSE(p.gun()->Zooming);
  EXPECT_LT(scoped, StickTurn(1, 0).x * 0.9f);
  // A pad pulled out lets go of everything.
  in().GamepadAxisMoved(GamepadAxis::RightTrigger, 1);
  in().GamepadConnected(false);
  game.Frames(1);
  EXPECT_EQ(p.counts->bullets, 1);
}

}  // namespace

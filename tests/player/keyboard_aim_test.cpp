// The keyboard and pad through the player's bindings: the look keys turn the
// view while held (slower behind the scope and with Fine aim, scaled by the
// stick's look speed), a rebound key or pad button does the action and the old
// one no longer does, hold-to-scope holds the scope up while its control is
// held, and the pad shakes on a shot.
#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "player_fixture.h"
#include "progress/control_bindings.h"
#include "progress/game_settings.h"

using namespace game;
using namespace playertest;
using platform::GamepadButton;
using platform::InputModule;

namespace {

class KeyboardAimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.SetPref("Gun", 5);
    p = LoadTestPlayer(game);
  }
  InputModule& in() { return *InputModule::Get(); }
  // The yaw and pitch turned over ten frames with `keys` held.
  platform::Vector2 KeyTurn(std::initializer_list<const char*> keys) {
    for (const char* k : keys) in().KeyDown(k);
    game.Frames(1);
    const platform::Vector2 before{p.look->rotationX, p.look->rotationY};
    game.Frames(10);
    const platform::Vector2 turn = platform::Vector2{p.look->rotationX, p.look->rotationY} - before;
    for (const char* k : keys) in().KeyUp(k);
    game.Frames(1);
    return turn;
  }
  void Tap(const char* key) {
    in().KeyDown(key);
    game.Frames(1);
    in().KeyUp(key);
    game.Frames(1);
  }
  testkit::TestGame game;
  TestPlayer p;
};

TEST_F(KeyboardAimTest, TheLookKeysTurnTheViewWhileHeld) {
  // 60 degrees a second for a sixth of a second: 10 degrees.
  const struct {
    std::initializer_list<const char*> keys;
    float yaw, pitch;
  } cases[] = {
      {{"right"}, 10, 0}, {{"d"}, 10, 0},  {{"left"}, -10, 0},        {{"a"}, -10, 0},
      {{"up"}, 0, 10},    {{"s"}, 0, -10}, {{"left", "right"}, 0, 0}, {{"right", "left shift"}, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(*c.keys.begin());
    const platform::Vector2 turn = KeyTurn(c.keys);
    EXPECT_NEAR(turn.x, c.yaw, 0.01f);
    EXPECT_NEAR(turn.y, c.pitch, 0.01f);
  }
  // The stick's (and the keys') look speed scales it, the drag's does not.
  GameSettings s;
  s.lookStick = 200;
  s.lookDrag = 25;
  settings::Write(s);
  EXPECT_NEAR(KeyTurn({"right"}).x, 20, 0.01f);
  // Behind the scope the keys turn finer, as the drag does.
  Tap("z");
  ASSERT_TRUE(p.gun()->Zooming);
  EXPECT_LT(KeyTurn({"right"}).x, 20 * 0.9f);
}

TEST_F(KeyboardAimTest, AReboundKeyAndPadButtonFireAndTheOldOnesNoLonger) {
  ControlBindings b = bindings::Read().With(ControlAction::Fire, ControlBindings::Slot::Key, 'k');
  b = b.With(ControlAction::Fire, ControlBindings::Slot::Pad, static_cast<int>(GamepadButton::A));
  bindings::Write(b);
  // A new level reads them from the store, as after a restart.
  p = LoadTestPlayer(game);
  in().KeyDown("space");
  game.Frames(3);
  in().KeyUp("space");
  in().GamepadConnected(true);
  in().GamepadAxisMoved(platform::GamepadAxis::RightTrigger, 1);
  game.Frames(3);
  in().GamepadAxisMoved(platform::GamepadAxis::RightTrigger, 0);
  game.Frames(1);
  EXPECT_EQ(p.counts->bullets, 0) << "Space and the right trigger are free now";
  in().KeyDown("k");
  game.Frames(1);
  in().KeyUp("k");
  EXPECT_EQ(p.counts->bullets, 1);
  EXPECT_EQ(platform::Input::lastRumble().frame, platform::Time::frameCount) << "the pad shakes with the shot";
  // Held, the pad's button fires as soon as the rifle is ready again.
  in().GamepadButtonDown(GamepadButton::A);
  EXPECT_TRUE(FramesUntil(
      game, [&] { return p.counts->bullets == 2; }, 300));
  in().GamepadButtonUp(GamepadButton::A);
}

TEST_F(KeyboardAimTest, HoldToScopeHoldsTheScopeUpWhileItsControlIsHeld) {
  // A press raises it and the next lowers it, without the option...
  Tap("z");
  EXPECT_TRUE(p.gun()->Zooming);
  Tap("z");
  EXPECT_FALSE(p.gun()->Zooming);
  // ...and with it, it is up while the key (or a finger on ZOOM) is held.
  GameSettings s;
  s.holdToScope = true;
  settings::Write(s);
  in().KeyDown("z");
  game.Frames(3);
  EXPECT_TRUE(p.gun()->Zooming);
  in().KeyUp("z");
  game.Frames(1);
  EXPECT_FALSE(p.gun()->Zooming);
  const float zoomX = 30 + 60, zoomY = 600 + 70;  // ZOOM's middle on the 1024 x 768 screen
  in().TouchDown(2, zoomX, zoomY);
  game.Frames(3);
  EXPECT_TRUE(p.gun()->Zooming);
  in().TouchUp(2, zoomX, zoomY);
  game.Frames(2);
  EXPECT_FALSE(p.gun()->Zooming);
}

}  // namespace

// Touches, keys and the pointer as the game reads them, fed the way SDL and
// scripts feed them (top-left pixel positions, events queued between frames).
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/gui/gui_fixture.h"
#include "platform/input/input.h"

namespace {

using namespace platform;

// Events fed through the fixture's input wait in a queue until a frame runs, and the static Input
// calls show the state of that frame. Each check therefore follows a Frame().
class InputTest : public testkit::GuiFixture {
 protected:
  void Frame() { game.Frames(1); }
};

// One row of the table: what is fed before the frame, and what must be read after it.
struct TouchStep {
  const char* what;
  std::function<void(InputModule&)> feed;
  int count;                        // touches listed this frame
  // Empty when no touch is expected, which ends the checks of that row.
  std::optional<TouchPhase> phase;  // of the first one
  Vector2 position{0, 0};           // lower-left origin
  Vector2 delta{0, 0};
};

TEST_F(InputTest, OneFingerGoesThroughEveryPhase) {
  // Screen is 768 high: top-left y 200 is lower-left y 568.
  const std::vector<TouchStep> steps = {
      {"down", [](InputModule& in) { in.TouchDown(77, 100, 200); }, 1, TouchPhase::Began, {100, 568}, {0, 0}},
      {"no event", [](InputModule&) {}, 1, TouchPhase::Stationary, {100, 568}, {0, 0}},
      {"move right and up",
       [](InputModule& in) { in.TouchMove(77, 110, 190); },
       1,
       TouchPhase::Moved,
       {110, 578},
       {10, 10}},
      {"move to the same place",
       [](InputModule& in) { in.TouchMove(77, 110, 190); },
       1,
       TouchPhase::Stationary,
       {110, 578},
       {0, 0}},
      {"two moves in a frame",
       [](InputModule& in) {
         // Both moves fall into one frame, so the delta runs from the last frame's 110 to 130.
         // That is 20, not the 10 of the second move alone.
         in.TouchMove(77, 120, 190);
         in.TouchMove(77, 130, 190);
       },
       1,
       TouchPhase::Moved,
       {130, 578},
       {20, 0}},
      {"up", [](InputModule& in) { in.TouchUp(77, 131, 190); }, 1, TouchPhase::Ended, {131, 578}, {1, 0}},
      {"gone", [](InputModule&) {}, 0, std::nullopt, {0, 0}, {0, 0}},
  };
  // The rows share one finger and build on each other: each delta is measured from the position in
  // the row before, so they can't be reordered or run alone.
  for (const auto& s : steps) {
    s.feed(input);
    Frame();
    SCOPED_TRACE(s.what);
    ASSERT_EQ(Input::touchCount(), s.count);
    // With no touch listed there is nothing at index 0 to read.
    if (!s.phase) continue;
    const Touch t = Input::GetTouch(0);
    EXPECT_EQ(TouchPhaseName(t.phase), std::string(TouchPhaseName(*s.phase)));
    // The device called this finger 77; the game sees a small id counted from 0.
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_FLOAT_EQ(t.position.x, s.position.x);
    EXPECT_FLOAT_EQ(t.position.y, s.position.y);
    EXPECT_FLOAT_EQ(t.deltaPosition.x, s.delta.x);
    EXPECT_FLOAT_EQ(t.deltaPosition.y, s.delta.y);
  }
}

TEST_F(InputTest, WhatBeginsAndEndsInOneFrameIsSeenOverTwoInOrder) {
  // A quick tap and a key press arriving together before one frame.
  input.TouchDown(1, 10, 10);
  // Frame one takes the touch down and stops at its end, since both can't show in one frame. Frame
  // two takes the end and the key press but stops at the key's release, and frame three takes
  // that. Nothing overtakes an event that has to wait, so the order of arrival is kept.
  input.TouchUp(1, 10, 10);
  input.KeyDown(KeyCode::F);
  input.KeyUp(KeyCode::F);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_FALSE(Input::GetKey(KeyCode::F)) << "the key waits behind the touch's end";
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::F));
  EXPECT_TRUE(Input::GetKey(KeyCode::F));
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::F));
  EXPECT_FALSE(Input::GetKey(KeyCode::F));
  EXPECT_EQ(input.queuedEvents(), 0u);
}

TEST_F(InputTest, FingerIdsAreSmallListedInOrderAndReused) {
  // Device ids may be huge or negative. They serve just to match later events to the touch.
  input.TouchDown(900001, 10, 10);
  Frame();
  input.TouchDown(-5, 20, 20);
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  input.TouchUp(900001, 10, 10);
  // An ended touch is listed for this one frame more. Its id is free again in the next, where
  // finger 42 picks it up.
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  input.TouchDown(42, 30, 30);
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  // The list runs by age and not by id: the older touch with id 1 has moved to the front, and the
  // newcomer with id 0 comes second.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "the lowest free id";
}

TEST_F(InputTest, CanceledTouchesAndFocusLoss) {
  input.TouchDown(1, 10, 10);
  input.KeyDown(KeyCode::Space);
  Frame();
  // Cancelling concerns this one touch; the key pressed along with it stays down.
  input.TouchCancel(1);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));

  input.TouchDown(2, 50, 50);
  // Button 1 makes no touch, so after the release below the list still holds just the one finger.
  input.PointerDown(1, 5, 5);
  Frame();
  // Touches end as Canceled and not as Ended, so a game can tell them from a real lift. Keys and
  // buttons get an ordinary release, which keeps code waiting for one from hanging.
  input.ReleaseAll();
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, HeldLeftButtonIsAlsoATouch) {
  input.PointerMove(50, 50);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0) << "hovering is no touch";
  EXPECT_TRUE(Input::mousePresent());
  // The y axis is flipped on the 768 high screen: 768 - 50 = 718.
  EXPECT_EQ(Input::mousePosition(), Vector3(50, 718, 0));

  input.PointerDown(0, 50, 50);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 718));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));

  input.PointerMove(60, 40);  // right 10, up 10
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 10));
  // Ten pixels count as 1.0, a tenth per pixel. The fed y went from 50 to 40, which is upward and
  // so positive.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 1.0f);

  input.PointerUp(0, 60, 40);
  Frame();
  // The touch made from the button is still listed in the frame of its release, just like a
  // finger's.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);

  // Other buttons are buttons only.
  input.PointerDown(1, 60, 40);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, KeysGoDownAreHeldAndComeUp) {
  input.KeyDown(KeyCode::Escape);
  Frame();
  // The plain number 27 is the code of Escape, so numbers, KeyCode values and names all reach the
  // same key.
  EXPECT_TRUE(Input::GetKeyDown(27));
  EXPECT_TRUE(Input::GetKey(27));
  EXPECT_TRUE(Input::anyKeyDown());
  input.KeyDown(KeyCode::Escape);  // the system's key repeat
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(27)) << "a repeat is no new press";
  EXPECT_TRUE(Input::GetKey(27));
  EXPECT_TRUE(input.KeyUp("Escape"));
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(27));
  EXPECT_FALSE(Input::GetKey(27));
  Frame();
  EXPECT_FALSE(Input::GetKeyUp(27));
  // The forms taking a name return whether the name is known, so a script's typing error can be
  // noticed.
  EXPECT_FALSE(input.KeyDown("no such key"));
}

TEST_F(InputTest, AxesCountThisFrameOnly) {
  input.PointerMove(100, 100);
  input.Wheel(2);
  Frame();
  // Two notches at 0.1 each.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "the first position is no motion";
  input.PointerMoveRelative(-30, 0);
  Frame();
  // Relative motion uses the same scale as positions: -30 pixels give -3.0.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), -3.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
  Frame();
  // No event came in, so the axis falls back to zero by itself and doesn't keep its last value.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST(KeyCodes, NamesAndCodesAsTheGameCountsThem) {
  const std::pair<const char*, int> cases[] = {
      {"escape", 27},      {"Escape", 27},      {"f", 102},  {"F", 102},     {"space", 32},
      {"a", 97},           {"z", 122},          {"0", 48},   {"return", 13}, {"enter", 13},
      {"Left Shift", 304}, {"left_shift", 304}, {"up", 273}, {"F1", 282},    {"f12", 293},
      {"Keypad 5", 261},   {"-", 45},           {"f13", 0},  {"", 0},        {"blorp", 0},
  };
  // Case doesn't matter, and an underscore may stand for a space. Unknown names, the empty one
  // included, give 0 and no error.
  for (auto [name, code] : cases) EXPECT_EQ(KeyCodeFromName(name), code) << name;
  // The name printed for a code must lead back to that code, though it need not be the spelling
  // used in the table.
  for (int code : {27, 102, 32, 304, 282, 273, 261}) EXPECT_EQ(KeyCodeFromName(KeyCodeName(code)), code) << code;
}

}  // namespace

namespace {

TEST_F(InputTest, AGamepadsButtonsAndAxesFollowItsEventsWhileItIsConnected) {
  using platform::GamepadAxis;
  using platform::GamepadButton;
  // No pad: nothing it would send counts.
  input.GamepadButtonDown(GamepadButton::A);
  // Sent while no pad is connected, so the frame below must show neither the press nor the motion.
  input.GamepadAxisMoved(GamepadAxis::RightX, 1);
  Frame();
  EXPECT_FALSE(Input::gamepadConnected());
  EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::A));
  EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::RightX), 0.0f);

  input.GamepadConnected(true);
  input.GamepadAxisMoved(GamepadAxis::RightX, -3);       // clamped to the stick's -1..1
  input.GamepadAxisMoved(GamepadAxis::LeftTrigger, -1);  // and a trigger's 0..1
  // A press and release within one frame's events is seen over two frames, like a key.
  input.GamepadButtonDown(GamepadButton::A);
  input.GamepadButtonUp(GamepadButton::A);
  Frame();
  EXPECT_TRUE(Input::gamepadConnected());
  EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::A));
  EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::A));
  EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::RightX), -1.0f);
  EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftTrigger), 0.0f);
  // The release was held back in the frame that showed the press and comes out now, with nothing
  // new fed.
  Frame();
  EXPECT_FALSE(Input::GetGamepadButtonDown(GamepadButton::A));
  EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::A));
  EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::A));

  // Focus loss and unplugging let go of everything and centre the sticks.
  for (auto let_go : {std::function<void()>([&] { input.ReleaseAll(); }),
                      std::function<void()>([&] { input.GamepadConnected(false); })}) {
    // Each round starts by connecting, since the second way of letting go leaves the pad
    // unplugged.
    input.GamepadConnected(true);
    input.GamepadButtonDown(GamepadButton::Start);
    input.GamepadAxisMoved(GamepadAxis::RightTrigger, 0.8f);
    // The press has to be seen in a frame first, or there would be no held button to let go of.
    Frame();
    ASSERT_TRUE(Input::GetGamepadButton(GamepadButton::Start));
    let_go();
    Frame();
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::Start));
    // The release is reported even when the pad itself is gone, so an action held on the button
    // still gets its end.
    EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::Start));
    EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::RightTrigger), 0.0f);
  }
}

TEST(GamepadNames, ButtonsAndAxesByTheirScriptNames) {
  using platform::GamepadAxis;
  using platform::GamepadButton;
  // Walks the values from 0 up to the count, so a button added to the enum is covered as long as
  // the numbering has no gaps.
  for (int i = 0; i < platform::kGamepadButtonCount; ++i) {
    const auto b = static_cast<GamepadButton>(i);
    EXPECT_EQ(platform::GamepadButtonFromName(platform::GamepadButtonName(b)), b);
  }
  for (int i = 0; i < platform::kGamepadAxisCount; ++i) {
    const auto a = static_cast<GamepadAxis>(i);
    EXPECT_EQ(platform::GamepadAxisFromName(platform::GamepadAxisName(a)), a);
  }
  // Short names are accepted beside the full ones, in either case.
  EXPECT_EQ(platform::GamepadButtonFromName("RB"), GamepadButton::RightShoulder);
  EXPECT_EQ(platform::GamepadAxisFromName("lt"), GamepadAxis::LeftTrigger);
  // An unknown name gives an empty result, which can't be mistaken for the button with value 0.
  EXPECT_FALSE(platform::GamepadButtonFromName("select").has_value());
}

}  // namespace

// Keyboard and gamepad focus over a screen's buttons: where the arrows go, what
// Enter and Escape press, the ring drawn around the focus, targets hidden under
// a later picture, pictures pressed through OnSubmit, the stick's stepping, and
// the pointer taking over again.
#include <gtest/gtest.h>

#include <map>

#include "platform/gui/gui_focus.h"
#include "platform/gui/gui_fixture.h"

namespace {

using namespace platform;

TexturePtr MakeTexture(const char* name) { return std::make_shared<Texture>(name, 4, 4); }

class GuiFocusTest : public testkit::GuiFixture {
 protected:
  void Key(const char* name) {
    input.KeyDown(name);
    game.Frames(1);
    input.KeyUp(name);
    game.Frames(1);
  }
  void Pad(GamepadButton b) {
    input.GamepadConnected(true);
    input.GamepadButtonDown(b);
    game.Frames(1);
    input.GamepadButtonUp(b);
    game.Frames(1);
  }
  // The style or picture name of what is shown focused in the last pass ("" for nothing).
  std::string Focused() const {
    for (const DrawItem& i : record().items)
      if (i.focused) return i.styleName;
    return "";
  }
  bool RingDrawn() const { return record().FindNamed("gui.focus") != nullptr; }
};

// Three buttons down the left, one on the right, and a back button at the bottom.
struct Column {
  GUIStyle top{"top"}, middle{"middle"}, bottom{"bottom"}, side{"side"}, back{"back"};
  std::map<std::string, int> presses;
  Column() { back.backAction = true; }
  void Draw() {
    for (auto [style, rect] : {std::pair{&top, Rect{100, 100, 200, 60}}, std::pair{&middle, Rect{100, 200, 200, 60}},
                               std::pair{&bottom, Rect{100, 300, 200, 60}}, std::pair{&side, Rect{600, 210, 200, 60}},
                               std::pair{&back, Rect{100, 600, 200, 60}}})
      if (GUI::Button(rect, "", *style)) ++presses[style->name];
  }
};

TEST_F(GuiFocusTest, ArrowsMoveAVisibleFocusEnterPressesItAndEscapeTakesTheWayBack) {
  Column c;
  Probe([&] { c.Draw(); });
  game.Frames(1);
  EXPECT_EQ(Focused(), "");
  EXPECT_FALSE(RingDrawn());
  // The first key shows the focus on the first button; it takes no step yet.
  Key("down");
  EXPECT_EQ(Focused(), "top");
  EXPECT_TRUE(RingDrawn());
  const struct {
    const char* key;
    const char* lands;
  } steps[] = {{"down", "middle"}, {"right", "side"}, {"right", "side"}, {"left", "middle"},
               {"down", "bottom"}, {"down", "back"},  {"up", "bottom"}};
  for (const auto& s : steps) {
    Key(s.key);
    EXPECT_EQ(Focused(), s.lands) << "after " << s.key;
  }
  EXPECT_TRUE(c.presses.empty());
  Key("return");
  EXPECT_EQ(c.presses["bottom"], 1);
  // Escape presses the back button wherever the focus is; the focus stays put.
  Key("escape");
  EXPECT_EQ(c.presses["back"], 1);
  EXPECT_EQ(Focused(), "bottom");
  // The focused button is drawn in its hover state as well as ringed.
  EXPECT_EQ(record().FindNamed("bottom")->state, ControlState::Hover);
  // The pointer takes over: the focus and its ring go, and the next key starts afresh.
  input.PointerMove(500, 500);
  game.Frames(1);
  EXPECT_EQ(Focused(), "");
  EXPECT_FALSE(RingDrawn());
  EXPECT_EQ(record().FindNamed("bottom")->state, ControlState::Normal);
  Key("up");
  EXPECT_EQ(Focused(), "top");
}

TEST_F(GuiFocusTest, AButtonUnderALaterPictureIsNotOfferedAndTheLastBackOneWins) {
  // A question over a menu: the shade covers the menu's buttons, the panel's
  // own buttons are drawn after it.
  GUIStyle menuPlay("play"), menuQuit("quit"), yes("yes"), no("no");
  menuQuit.backAction = no.backAction = true;
  bool asking = true;
  int quits = 0, nos = 0, plays = 0;
  auto shade = MakeTexture("shade");
  Probe([&] {
    if (GUI::Button({100, 100, 200, 60}, "", menuPlay)) ++plays;
    if (GUI::Button({100, 600, 200, 60}, "", menuQuit)) ++quits;
    if (!asking) return;
    GUI::DrawTexture({0, 0, 1024, 768}, shade);
    GUI::Button({300, 400, 180, 60}, "", yes);
    if (GUI::Button({520, 400, 180, 60}, "", no)) ++nos, asking = false;
  });
  game.Frames(1);
  Key("up");
  EXPECT_EQ(Focused(), "yes");
  Key("left");
  EXPECT_EQ(Focused(), "yes") << "nothing to the left but the covered menu";
  Key("escape");
  EXPECT_EQ(nos, 1);
  EXPECT_EQ(quits, 0);
  // The panel gone, the focus moves to the first of the buttons it uncovered.
  game.Frames(1);
  EXPECT_EQ(Focused(), "play");
  Key("escape");
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(plays, 0);
}

class SubmitCounter : public Behaviour {
 public:
  int submits = 0;
  void OnSubmit() override { ++submits; }
};

TEST_F(GuiFocusTest, FocusablePicturesArePressedThroughOnSubmitWithTheDpadAndA) {
  auto make = [&](const char* name, Rect r, bool focusable, bool back = false) {
    GameObject* go = game.Create(name);
    auto* pic = go->AddComponent<ScreenPicture>(MakeTexture(name), r);
    pic->focusable = focusable;
    pic->backAction = back;
    return go->AddComponent<SubmitCounter>();
  };
  SubmitCounter* left = make("Left", {100, 300, 200, 100}, true);
  SubmitCounter* right = make("Right", {600, 300, 200, 100}, true, true);
  SubmitCounter* logo = make("Logo", {300, 50, 400, 100}, false);
  game.Frames(1);
  Pad(GamepadButton::DPadRight);
  EXPECT_EQ(Focused(), "Left");
  Pad(GamepadButton::DPadUp);
  EXPECT_EQ(Focused(), "Left") << "the logo is no button";
  Pad(GamepadButton::DPadRight);
  EXPECT_EQ(Focused(), "Right");
  Pad(GamepadButton::A);
  EXPECT_EQ(right->submits, 1);
  Pad(GamepadButton::DPadLeft);
  Pad(GamepadButton::B);  // the back picture, not the focused one
  EXPECT_EQ(right->submits, 2);
  EXPECT_EQ(left->submits, 0);
  EXPECT_EQ(logo->submits, 0);
}

TEST_F(GuiFocusTest, TheLeftStickStepsOnceThenRepeatsWhileHeldOut) {
  Column c;
  Probe([&] { c.Draw(); });
  game.Frames(1);
  input.GamepadConnected(true);
  input.GamepadAxisMoved(GamepadAxis::LeftY, 0.3f);  // not out far enough
  game.Frames(2);
  EXPECT_EQ(Focused(), "");
  input.GamepadAxisMoved(GamepadAxis::LeftY, 0.9f);
  game.Frames(2);
  EXPECT_EQ(Focused(), "top");  // shown, no step
  game.Frames(static_cast<int>(GUIFocus::kStickRepeat * 60) + 1);
  EXPECT_EQ(Focused(), "middle");
  game.Frames(static_cast<int>(GUIFocus::kStickRepeat * 60));
  EXPECT_EQ(Focused(), "bottom");
  input.GamepadAxisMoved(GamepadAxis::LeftY, 0);
  game.Frames(60);
  EXPECT_EQ(Focused(), "bottom");
}

TEST(GuiFocusRules, TheNextTargetIsTheNearestOneStraightestThatWay) {
  std::vector<FocusTarget> targets(4);
  targets[0].rect = {0, 0, 10, 10};    // the start
  targets[1].rect = {100, 0, 10, 10};  // right, level
  targets[2].rect = {60, 80, 10, 10};  // down and well to the right: nearer, but off to the side
  targets[3].rect = {0, 200, 10, 10};  // straight down, further
  const struct { int dx, dy, want; } cases[] = {{1, 0, 1}, {0, 1, 3}, {-1, 0, -1}, {0, -1, -1}};
  // A target far more to the side than that way is not that way at all.
  const std::vector<FocusTarget> aside = {targets[0], targets[3]};
  EXPECT_EQ(GUIFocus::NextTarget(targets[0].rect, 1, 0, aside), -1);
  for (const auto& c : cases)
    EXPECT_EQ(GUIFocus::NextTarget(targets[0].rect, c.dx, c.dy, targets), c.want) << c.dx << "," << c.dy;
}

}  // namespace

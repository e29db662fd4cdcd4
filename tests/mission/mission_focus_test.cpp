// The keyboard's focus over the mission's own screens: the ring sits round the
// pill a player sees (START reaches over the ZOOM button, UPGRADE over the
// failure board's column, both with clear margins), and the arrows reach every
// button of the pause screen; and what pauses a hunt.
#include <gtest/gtest.h>

#include <algorithm>

#include "kit/test_game.h"
#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "platform/core/game_object.h"
#include "platform/gui/draw_record.h"
#include "platform/input/input.h"
#include "progress/control_bindings.h"
#include "scenes/rigs/mission_rig.h"

using namespace game;
using platform::DrawItem;
using platform::LastDrawRecord;
using platform::Rect;

namespace {

class MissionFocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GUI_Controller::time_Limit = 60;
    GUI_Controller::hint = "Hunt Two Stag's by sniper gun.";
    DragonCounter::totalanimals = 2;
    game.LoadBuilder("Level5", 5, [](platform::Scene&) { BuildMissionRig(); });
    controller = platform::GameObject::Find("MissionController")->GetComponent<GUI_Controller>();
    game.Frames(1);
  }
  void Key(const char* name) {
    platform::InputModule::Get()->KeyDown(name);
    game.Frames(1);
    platform::InputModule::Get()->KeyUp(name);
    game.Frames(1);
  }
  static const DrawItem* Focused() {
    for (const DrawItem& i : LastDrawRecord().items)
      if (i.focused) return &i;
    return nullptr;
  }
  static std::string FocusedName() {
    const DrawItem* i = Focused();
    return i ? i->styleName : "";
  }
  // The box the ring's strips make, in screen pixels.
  static Rect RingBox() {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const DrawItem& i : LastDrawRecord().items)
      if (i.textureName == "gui.focus") {
        x0 = std::min(x0, i.rect.x), y0 = std::min(y0, i.rect.y);
        x1 = std::max(x1, i.rect.x + i.rect.width), y1 = std::max(y1, i.rect.y + i.rect.height);
      }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // Where the focused button's picture is solid, in screen pixels.
  static Rect InkBox(const DrawItem& item) {
    const platform::Texture& t = *item.texture;
    int x0 = t.width(), y0 = t.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width(); ++x)
        if (t.GetPixel(x, y).a > 0.5f)
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    const float sx = item.rect.width / t.width(), sy = item.rect.height / t.height();
    return {item.rect.x + x0 * sx, item.rect.y + y0 * sy, (x1 + 1 - x0) * sx, (y1 + 1 - y0) * sy};
  }
  // The ring hugs the solid picture: round it, and no more than its own
  // gap and width (and the few pixels the picture keeps round its pill for
  // the shadow) away.
  static void ExpectRingOnThePill(const char* style) {
    const DrawItem* item = Focused();
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->styleName, style);
    const Rect ink = InkBox(*item), ring = RingBox();
    SCOPED_TRACE(style);
    const float slack = 8 + 10;
    EXPECT_LE(ring.x, ink.x);
    EXPECT_GE(ring.x, ink.x - slack);
    EXPECT_LE(ring.y, ink.y);
    EXPECT_GE(ring.y, ink.y - slack);
    EXPECT_GE(ring.x + ring.width, ink.x + ink.width);
    EXPECT_LE(ring.x + ring.width, ink.x + ink.width + slack);
    EXPECT_GE(ring.y + ring.height, ink.y + ink.height);
    EXPECT_LE(ring.y + ring.height, ink.y + ink.height + slack);
  }
  testkit::TestGame game;
  GUI_Controller* controller = nullptr;
};

TEST_F(MissionFocusTest, TheRingSitsOnStartsAndUpgradesPills) {
  Key("down");
  ExpectRingOnThePill("mission.start");
  Key("return");
  game.Seconds(1);
  GUI_Controller::missionfailed = true;
  game.Frames(2);
  Key("down");
  // Wherever the focus first shows, the arrows bring it to UPGRADE.
  for (const char* k : {"up", "right", "up", "right"})
    if (FocusedName() != "mission.upgrade") Key(k);
  ExpectRingOnThePill("mission.upgrade");
}

TEST_F(MissionFocusTest, TheArrowsReachEveryButtonOfThePauseScreen) {
  Key("down");
  Key("return");
  game.Seconds(1);
  Key("escape");
  ASSERT_TRUE(GUI_Controller::pause);
  ASSERT_EQ(FocusedName(), "mission.resume");
  const struct {
    const char* key;
    const char* lands;
  } steps[] = {{"down", "mission.settings"}, {"up", "mission.retry"},    {"right", "mission.home"},
               {"down", "mission.settings"}, {"left", "mission.resume"}, {"right", "mission.retry"}};
  for (const auto& s : steps) {
    Key(s.key);
    EXPECT_EQ(FocusedName(), s.lands) << "after " << s.key;
  }
}

}  // namespace

namespace {

// Pause by the player's binding, and by the pad going away mid-hunt.
TEST_F(MissionFocusTest, APadPulledOutMidHuntPausesItAndPauseFollowsItsBinding) {
  platform::InputModule& in = *platform::InputModule::Get();
  in.GamepadConnected(true);
  game.Frames(1);
  in.GamepadConnected(false);  // before the hunt runs: nothing to pause
  game.Frames(1);
  EXPECT_FALSE(GUI_Controller::pause);
  Key("down");
  Key("return");
  game.Seconds(1);
  in.GamepadConnected(true);
  game.Frames(2);
  EXPECT_FALSE(GUI_Controller::pause);
  in.GamepadConnected(false);
  game.Frames(1);
  EXPECT_TRUE(GUI_Controller::pause);
  Key("escape");  // the pause screen's way back plays on
  ASSERT_FALSE(GUI_Controller::pause);
  bindings::Write(ControlBindings::Defaults().With(ControlAction::Pause, ControlBindings::Slot::Key, 'm'));
  Key("escape");
  EXPECT_FALSE(GUI_Controller::pause) << "Escape is no longer Pause's";
  Key("m");
  EXPECT_TRUE(GUI_Controller::pause);
}

}  // namespace

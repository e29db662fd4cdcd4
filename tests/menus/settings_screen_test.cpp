// The settings screen as a player uses it: each press changes the store and
// the screen at once, values stop at their ends, Reset brings the defaults
// back, and Back (or Escape) returns to the main menu, where the Settings
// button leads here.
#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "menus/settings_screen.h"
#include "platform/audio/audio.h"
#include "platform/gui/draw_record.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "progress/control_bindings.h"
#include "progress/game_settings.h"

using namespace game;
using Row = SettingsScreen::Row;

namespace {

// Rows are pressed by control name, and after a frame the same change is looked for in the store,
// on the drawn screen and in the engine's mixer and fullscreen state. The step rules are checked
// apart from that, on plain GameSettings values with no scene. Navigation is tested from the main
// menu and back.
class SettingsScreenTest : public menutest::MenuTest {
 protected:
  // The handler is static and would outlive the fixture, so it is dropped after each test.
  void TearDown() override { platform::Application::fullscreenHandler = nullptr; }
  // The value text drawn on a row.
  std::string Shown(Row row) {
    // The text is worked out from the store and returned only if it was drawn, so a match with the
    // expected words proves the stored value and the screen agree.
    const std::string value = SettingsScreen::ValueText(settings::Read(), row);
    return platform::LastDrawRecord().HasText(value) ? value : "<not drawn>";
  }
};

TEST_F(SettingsScreenTest, EveryPressChangesTheStoreAndTheScreenAtOnce) {
  Enter("Settings");
  // Every row is on one page or another, each page behind its tab.
  using Page = SettingsScreen::Page;
  int rows = 0;
  for (Page page : {Page::Display, Page::Access, Page::General}) {
    ASSERT_TRUE(Press(SettingsScreen::TabStyleName(page).c_str()));
    game.Frames(1);
    for (Row row : SettingsScreen::PageRows(page)) {
      EXPECT_TRUE(platform::LastDrawRecord().HasText(SettingsScreen::RowLabel(row))) << SettingsScreen::RowLabel(row);
      ++rows;
    }
  }
  EXPECT_EQ(rows, SettingsScreen::kRows);
  const struct {
    Page page;
    const char* press;
    const char* key;
    int stored;
  } presses[] = {
      {Page::General, "settings.lookdrag.more", keys::SettingLookDrag, 125},
      {Page::General, "settings.lookstick.less", keys::SettingLookStick, 75},
      {Page::General, "settings.invert", keys::SettingInvertLook, 1},
      {Page::General, "settings.music.less", keys::SettingMusicVolume, 90},
      {Page::General, "settings.fx.less", keys::SettingFxVolume, 90},
      {Page::General, "settings.fullscreen", platform::Application::kFullscreenKey, 1},
      {Page::General, "settings.lefthanded", keys::SettingLeftHanded, 1},
      // Fullscreen is on: the display's choice goes on to windowed, round from borderless.
      {Page::Display, "settings.display", platform::Application::kFullscreenKey, 0},
      {Page::Display, "settings.vsync", platform::Display::kVsyncKey, 0},
      {Page::Display, "settings.framecap.less", platform::Display::kFrameCapKey, 30},
      {Page::Display, "settings.uiscale.more", keys::SettingUiScale, 110},
      {Page::Display, "settings.antialias", keys::SettingAntialias, 1},  // auto, then off, then on
      {Page::Access, "settings.holdtoscope", keys::SettingHoldToScope, 1},
      {Page::Access, "settings.captions", keys::SettingCaptions, 1},
      {Page::Access, "settings.colouraid", keys::SettingColourAid, 1},
  };
  for (const auto& p : presses) {
    SCOPED_TRACE(p.press);
    ASSERT_TRUE(Press(SettingsScreen::TabStyleName(p.page).c_str()));
    game.Frames(1);
    ASSERT_TRUE(Press(p.press));
    game.Frames(1);
    EXPECT_EQ(game.Pref(p.key), p.stored);
  }
  EXPECT_FLOAT_EQ(platform::GUI::uiScale, 1.1f) << "the UI scale is applied at once";
  ASSERT_TRUE(Press(SettingsScreen::TabStyleName(Page::Display).c_str()));
  game.Frames(1);
  ASSERT_TRUE(Press("settings.display"));  // windowed to fullscreen at the display's own mode
  game.Frames(1);
  EXPECT_EQ(game.Pref(platform::Application::kFullscreenKey), 1);
  EXPECT_EQ(game.Pref(platform::Display::kModeKey), 1);
  EXPECT_TRUE(platform::Display::wish().exclusive);
  EXPECT_FALSE(platform::Display::wish().vsync);
  EXPECT_EQ(platform::Display::wish().frameCap, 30);
  ASSERT_TRUE(Press(SettingsScreen::TabStyleName(Page::General).c_str()));
  game.Frames(1);
  EXPECT_EQ(Shown(Row::LookDrag), "125%");
  EXPECT_EQ(Shown(Row::Music), "90%");
  EXPECT_FLOAT_EQ(platform::AudioMixer::musicVolume, 0.9f);
  EXPECT_TRUE(platform::Application::IsFullscreen());
  // A switch shows its state on its own button.
  EXPECT_EQ(platform::LastDrawRecord().FindNamed("settings.invert")->text, "ON");
  ASSERT_TRUE(Press("settings.invert"));
  game.Frames(1);
  EXPECT_EQ(platform::LastDrawRecord().FindNamed("settings.invert")->text, "OFF");

  ASSERT_TRUE(Press("settings.reset"));
  game.Frames(1);
  EXPECT_EQ(settings::Read(), GameSettings{});
  EXPECT_EQ(Shown(Row::LookDrag), "100%");
  EXPECT_FLOAT_EQ(platform::AudioMixer::musicVolume, 1.0f);
  EXPECT_FALSE(platform::Application::IsFullscreen());
  EXPECT_FLOAT_EQ(platform::GUI::uiScale, 1.0f);
}

TEST(SettingsSteps, ValuesStopAtTheirEndsAndSwitchesFlip) {
  GameSettings s;
  s.musicVolume = 100;
  s.lookDrag = GameSettings::kLeastLook;
  EXPECT_EQ(SettingsScreen::Stepped(s, Row::Music, 1).musicVolume, 100);
  EXPECT_EQ(SettingsScreen::Stepped(s, Row::Music, -1).musicVolume, 90);
  EXPECT_EQ(SettingsScreen::Stepped(s, Row::LookDrag, -1).lookDrag, GameSettings::kLeastLook);
  s.lookStick = GameSettings::kMostLook;
  EXPECT_EQ(SettingsScreen::Stepped(s, Row::LookStick, 1).lookStick, GameSettings::kMostLook);
  s.fxVolume = 0;
  EXPECT_EQ(SettingsScreen::Stepped(s, Row::Effects, -1).fxVolume, 0);
  for (Row r :
       {Row::Invert, Row::Fullscreen, Row::LeftHanded, Row::Vsync, Row::HoldToScope, Row::Captions, Row::ColourAid}) {
    const GameSettings once = SettingsScreen::Stepped(s, r, 1);
    EXPECT_FALSE(once == s);
    EXPECT_EQ(SettingsScreen::Stepped(once, r, -1), s);
  }
  // Choices of several stop at their ends, or go round.
  const std::vector<WindowSize> sizes = {{800, 600}, {1024, 768}, {1280, 720}};
  s.window = {1024, 768};
  EXPECT_EQ(SettingsScreen::Stepped(s, Row::WindowSize, 1, sizes).window, (WindowSize{1280, 720}));
  s.window = {1280, 720};
  EXPECT_EQ(SettingsScreen::Stepped(s, Row::WindowSize, 1, sizes).window, (WindowSize{1280, 720}));
  s.frameCap = 0;
  EXPECT_EQ(SettingsScreen::Stepped(s, Row::FrameCap, 1).frameCap, 0) << "off is the last";
  EXPECT_EQ(SettingsScreen::Stepped(s, Row::FrameCap, -1).frameCap, 120);
  s.uiScale = GameSettings::kMostUiScale;
  EXPECT_EQ(SettingsScreen::Stepped(s, Row::UiScale, 1).uiScale, GameSettings::kMostUiScale);
  s.SetDisplayMode(DisplayMode::Borderless);
  EXPECT_EQ(SettingsScreen::Stepped(s, Row::DisplayMode, 1).displayMode(), DisplayMode::Windowed);
  EXPECT_EQ(SettingsScreen::Stepped(s, Row::DisplayMode, -1).displayMode(), DisplayMode::Fullscreen);
  s.coachDone = true;
  EXPECT_FALSE(SettingsScreen::Stepped(s, Row::ShowTips, 1).coachDone) << "the tips come back";
}

TEST_F(SettingsScreenTest, TheControlsPageRebindsAKeyAndAPadButtonByPressingThem) {
  Enter("Settings");
  platform::InputModule& in = *platform::InputModule::Get();
  auto key = [&](const char* name) {
    in.KeyDown(name);
    game.Frames(1);
    in.KeyUp(name);
    game.Frames(1);
  };
  ASSERT_TRUE(Press(SettingsScreen::TabStyleName(SettingsScreen::Page::Controls).c_str()));
  game.Frames(1);
  ASSERT_TRUE(Press("controls.fire.key"));
  game.Frames(1);
  EXPECT_EQ(platform::LastDrawRecord().FindNamed("controls.fire.key")->text, "Press a key");
  // Escape gives the wait up and leaves the screen where it is.
  key("escape");
  EXPECT_EQ(Scene(), "Settings");
  EXPECT_EQ(platform::LastDrawRecord().FindNamed("controls.fire.key")->text, "Space");
  ASSERT_TRUE(Press("controls.fire.key"));
  game.Frames(1);
  key("w");  // taken from Look up's second key
  EXPECT_EQ(game.Pref("BindKeyFire"), 'w');
  EXPECT_EQ(game.Pref("BindAltKeyLookUp"), 0);
  EXPECT_EQ(platform::LastDrawRecord().FindNamed("controls.fire.key")->text, "W");
  ASSERT_TRUE(Press("controls.pause.pad"));
  game.Frames(1);
  in.GamepadConnected(true);
  in.GamepadButtonDown(platform::GamepadButton::Y);  // Y clears the slot
  game.Frames(1);
  in.GamepadButtonUp(platform::GamepadButton::Y);
  game.Frames(1);
  EXPECT_EQ(game.Pref("BindPadPause"), pad::None);
  ASSERT_TRUE(Press("controls.pause.pad"));
  game.Frames(1);
  in.GamepadButtonDown(platform::GamepadButton::Back);  // gives up
  game.Frames(1);
  in.GamepadButtonUp(platform::GamepadButton::Back);
  game.Frames(1);
  ASSERT_TRUE(Press("controls.pause.pad"));
  game.Frames(1);
  in.GamepadButtonDown(platform::GamepadButton::X);
  game.Frames(1);
  in.GamepadButtonUp(platform::GamepadButton::X);
  game.Frames(1);
  EXPECT_EQ(game.Pref("BindPadPause"), static_cast<int>(platform::GamepadButton::X));
  ASSERT_TRUE(Press("controls.reset"));
  game.Frames(1);
  EXPECT_EQ(bindings::Read(), ControlBindings::Defaults());
}

TEST_F(SettingsScreenTest, TheMainMenusSettingsButtonLeadsHereAndBackOrEscapeLeadsHome) {
  Enter("Newmenu");
  ASSERT_TRUE(Press("Settings"));
  // The scene change gets two frames to take effect before the active scene is read.
  game.Frames(2);
  EXPECT_EQ(Scene(), "Settings");
  ASSERT_TRUE(Press("settings.back"));
  game.Frames(2);
  EXPECT_EQ(Scene(), "Newmenu");
  Enter("Settings");
  // The key is held for one frame and then released, so the screen has a frame in which to see it
  // go down.
  platform::InputModule::Get()->KeyDown("escape");
  game.Frames(1);
  platform::InputModule::Get()->KeyUp("escape");
  game.Frames(2);
  EXPECT_EQ(Scene(), "Newmenu");
}

}  // namespace

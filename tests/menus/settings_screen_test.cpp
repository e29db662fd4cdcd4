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
  for (int i = 0; i < SettingsScreen::kRows; ++i)
    EXPECT_TRUE(platform::LastDrawRecord().HasText(SettingsScreen::RowLabel(static_cast<Row>(i))));
  // The presses run one after another on the same screen, each on a different setting, so the
  // steps don't add up. From the defaults, look speeds move by 25 (100 to 125 or 75), volumes by
  // 10 (100 to 90), and switches go from 0 to 1.
  const struct {
    const char* press;
    const char* key;
    int stored;
  } presses[] = {
      {"settings.lookdrag.more", keys::SettingLookDrag, 125},
      {"settings.lookstick.less", keys::SettingLookStick, 75},
      {"settings.invert", keys::SettingInvertLook, 1},
      {"settings.music.less", keys::SettingMusicVolume, 90},
      {"settings.fx.less", keys::SettingFxVolume, 90},
      {"settings.fullscreen", platform::Application::kFullscreenKey, 1},
      {"settings.lefthanded", keys::SettingLeftHanded, 1},
  };
  for (const auto& p : presses) {
    ASSERT_TRUE(Press(p.press));
    game.Frames(1);
    EXPECT_EQ(game.Pref(p.key), p.stored) << p.press;
  }
  EXPECT_EQ(Shown(Row::LookDrag), "125%");
  EXPECT_EQ(Shown(Row::Music), "90%");
  // The store keeps percent and the mixer a fraction, so 90 becomes 0.9.
  EXPECT_FLOAT_EQ(platform::AudioMixer::musicVolume, 0.9f);
  EXPECT_TRUE(platform::Application::IsFullscreen());
  // A switch shows its state on its own button.
  EXPECT_EQ(platform::LastDrawRecord().FindNamed("settings.invert")->text, "ON");
  ASSERT_TRUE(Press("settings.invert"));
  game.Frames(1);
  EXPECT_EQ(platform::LastDrawRecord().FindNamed("settings.invert")->text, "OFF");

  ASSERT_TRUE(Press("settings.reset"));
  game.Frames(1);
  // Comparing whole settings covers each field at once. The checks below make sure the mixer and
  // the window followed the store.
  EXPECT_EQ(settings::Read(), GameSettings{});
  EXPECT_EQ(Shown(Row::LookDrag), "100%");
  EXPECT_FLOAT_EQ(platform::AudioMixer::musicVolume, 1.0f);
  EXPECT_FALSE(platform::Application::IsFullscreen());
}

TEST(SettingsSteps, ValuesStopAtTheirEndsAndSwitchesFlip) {
  GameSettings s;
  s.musicVolume = 100;
  s.lookDrag = GameSettings::kLeastLook;
  // Stepped returns changed settings and leaves s as it was, so each check here starts from the
  // values set above it.
  EXPECT_EQ(SettingsScreen::Stepped(s, Row::Music, 1).musicVolume, 100);
  EXPECT_EQ(SettingsScreen::Stepped(s, Row::Music, -1).musicVolume, 90);
  EXPECT_EQ(SettingsScreen::Stepped(s, Row::LookDrag, -1).lookDrag, GameSettings::kLeastLook);
  s.lookStick = GameSettings::kMostLook;
  EXPECT_EQ(SettingsScreen::Stepped(s, Row::LookStick, 1).lookStick, GameSettings::kMostLook);
  s.fxVolume = 0;
  EXPECT_EQ(SettingsScreen::Stepped(s, Row::Effects, -1).fxVolume, 0);
  // One step must change a switch and a second must bring back settings equal to s, which would
  // also catch another field left altered.
  for (Row r : {Row::Invert, Row::Fullscreen, Row::LeftHanded}) {
    const GameSettings once = SettingsScreen::Stepped(s, r, 1);
    EXPECT_FALSE(once == s);
    EXPECT_EQ(SettingsScreen::Stepped(once, r, -1), s);
  }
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

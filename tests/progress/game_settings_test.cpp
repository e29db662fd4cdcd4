// The player's settings in the store: each round-trips under its own key, a
// fresh store reads the defaults, odd stored values come back into range, the
// volumes and the fullscreen wish take effect as they are written, a reset
// brings back the defaults, and they outlast a restart of the game.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "kit/test_game.h"
#include "platform/audio/audio.h"
#include "platform/store/store_test_util.h"
#include "progress/game_settings.h"

using namespace game;
using platform::Application;
using platform::AudioMixer;
using platform::Prefs;

namespace {

class GameSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::fullscreenHandler = [this](bool on) { windowAsked.push_back(on); };
  }
  void TearDown() override { Application::fullscreenHandler = nullptr; }
  testkit::TestGame game;
  std::vector<bool> windowAsked;
};

struct RoundTrip {
  const char* what;
  std::function<void(GameSettings&)> change;
  const char* key;
  int stored;
};

const RoundTrip kRoundTrips[] = {
    {"drag look", [](GameSettings& s) { s.lookDrag = 150; }, keys::SettingLookDrag, 150},
    {"stick look", [](GameSettings& s) { s.lookStick = 50; }, keys::SettingLookStick, 50},
    {"invert", [](GameSettings& s) { s.invertLook = true; }, keys::SettingInvertLook, 1},
    {"music", [](GameSettings& s) { s.musicVolume = 30; }, keys::SettingMusicVolume, 30},
    {"effects", [](GameSettings& s) { s.fxVolume = 0; }, keys::SettingFxVolume, 0},
    {"fullscreen", [](GameSettings& s) { s.fullscreen = true; }, Application::kFullscreenKey, 1},
    {"left-handed", [](GameSettings& s) { s.leftHanded = true; }, keys::SettingLeftHanded, 1},
    {"edges off", [](GameSettings& s) { s.antialias = platform::AntialiasSetting::Off; }, keys::SettingAntialias, 1},
    {"edges on", [](GameSettings& s) { s.antialias = platform::AntialiasSetting::On; }, keys::SettingAntialias, 2},
};

TEST_F(GameSettingsTest, EachSettingRoundTripsUnderItsOwnKey) {
  EXPECT_EQ(settings::Read(), GameSettings{});  // a fresh store
  for (const RoundTrip& r : kRoundTrips) {
    SCOPED_TRACE(r.what);
    GameSettings s;
    r.change(s);
    ASSERT_FALSE(s == GameSettings{});
    settings::Write(s);
    EXPECT_EQ(Prefs::GetInt(r.key), r.stored);
    EXPECT_EQ(settings::Read(), s);
    EXPECT_EQ(platform::Renderer::Instance().antialias(), s.antialias) << "the renderer follows at once";
    settings::ResetToDefaults();
    EXPECT_EQ(settings::Read(), GameSettings{});
  }
}

TEST_F(GameSettingsTest, StoredValuesOutOfRangeComeBackIntoRange) {
  Prefs::SetInt(keys::SettingLookDrag, 5000);
  Prefs::SetInt(keys::SettingLookStick, -3);
  Prefs::SetInt(keys::SettingMusicVolume, 400);
  Prefs::SetInt(keys::SettingFxVolume, -10);
  Prefs::SetInt(keys::SettingInvertLook, 7);  // only 1 means on
  Prefs::SetInt(keys::SettingAntialias, 9);
  const GameSettings s = settings::Read();
  EXPECT_EQ(s.antialias, platform::AntialiasSetting::Auto);
  EXPECT_EQ(s.lookDrag, GameSettings::kMostLook);
  EXPECT_EQ(s.lookStick, GameSettings::kLeastLook);
  EXPECT_EQ(s.musicVolume, 100);
  EXPECT_EQ(s.fxVolume, 0);
  EXPECT_FALSE(s.invertLook);
}

TEST_F(GameSettingsTest, VolumesAndFullscreenTakeEffectAsTheyAreWritten) {
  GameSettings s;
  s.musicVolume = 40;
  s.fxVolume = 70;
  settings::Write(s);
  EXPECT_FLOAT_EQ(AudioMixer::musicVolume, 0.4f);
  EXPECT_FLOAT_EQ(AudioMixer::effectsVolume, 0.7f);
  EXPECT_TRUE(windowAsked.empty());  // fullscreen did not change: the window is left alone
  s.fullscreen = true;
  settings::Write(s);
  EXPECT_EQ(windowAsked, std::vector<bool>{true});
  EXPECT_TRUE(Application::IsFullscreen());
  settings::ResetToDefaults();
  EXPECT_EQ(windowAsked, (std::vector<bool>{true, false}));
  EXPECT_FLOAT_EQ(AudioMixer::musicVolume, 1.0f);
  EXPECT_FLOAT_EQ(AudioMixer::effectsVolume, 1.0f);
  // At start-up the stored volumes are handed to the mixer before anything plays.
  Prefs::SetInt(keys::SettingMusicVolume, 20);
  settings::ApplyStored();
  EXPECT_FLOAT_EQ(AudioMixer::musicVolume, 0.2f);
}

TEST_F(GameSettingsTest, SettingsOutlastARestart) {
  store_test::TempDir tmp;
  Prefs::Close();
  ASSERT_EQ(Prefs::Open(tmp.path()).state, platform::StoreState::File);
  GameSettings s;
  s.lookDrag = 175;
  s.lookStick = 75;
  s.invertLook = true;
  s.musicVolume = 10;
  s.fxVolume = 90;
  s.fullscreen = true;
  s.leftHanded = true;
  s.antialias = platform::AntialiasSetting::On;
  settings::Write(s);
  platform::Renderer::Instance().SetAntialias(platform::AntialiasSetting::Auto);  // as a new run starts
  Prefs::Close();
  ASSERT_EQ(Prefs::Open(tmp.path()).state, platform::StoreState::File);
  EXPECT_EQ(settings::Read(), s);
  settings::ApplyStored();
  EXPECT_EQ(platform::Renderer::Instance().antialias(), platform::AntialiasSetting::On);
  Prefs::Close();
  Prefs::OpenInMemory();
}

}  // namespace

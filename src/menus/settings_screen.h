#pragma once
// The settings screen: look speed for touch or mouse drag and for a gamepad
// stick, inverted look, music and effects volumes, fullscreen and the
// left-handed layout, with a reset to defaults and a way back. Every press
// changes the store and takes effect at once (settings::Write).
//
// It serves two places. In the "Settings" scene (from the main menu) it is
// always up and Back loads the main menu. On a hunting level it lies over the
// pause screen while GUI_Controller::settingsOpen is set, and Back goes back
// to the pause screen.
#include <string>

#include "platform/audio/audio.h"
#include "platform/gui/gui.h"
#include "progress/game_settings.h"

namespace game {

class SettingsScreen : public platform::Behaviour {
 public:
  enum class Place { Scene, OverPause };
  Place place = Place::Scene;

  float originalWidth = 1024, originalHeight = 768;
  // Scene-authored look.
  platform::TexturePtr shade, panel, title;
  platform::GUIStyle labelstyle, valuestyle, lessstyle, morestyle, togglestyle, resetstyle, backstyle;
  platform::AudioClipPtr btnaudio;

  static constexpr const char* kBackScene = "Newmenu";

  // The rows, top to bottom, with the style-name stem their buttons carry
  // ("settings.lookdrag" gives "settings.lookdrag.less" and ".more"; a
  // switch's button is the stem itself), for scripts and tests.
  enum class Row { LookDrag, LookStick, Invert, Music, Effects, Fullscreen, LeftHanded };
  static constexpr int kRows = 7;
  static const char* RowLabel(Row row);
  static const char* RowStem(Row row);

  // What a press on a row's buttons does to the settings (step -1 less, +1 more;
  // a switch flips on either). Pure: the screen writes the result.
  static GameSettings Stepped(GameSettings s, Row row, int step);
  // The row's value as the screen shows it ("100%", "ON").
  static std::string ValueText(const GameSettings& s, Row row);

  void Awake() override;
  void OnGUI() override;
  void Back();

 private:
  bool Shown() const;
  bool Press(const platform::Rect& rect, const platform::GUIStyle& style, std::string_view text = "");
  platform::GUIStyle Named(const platform::GUIStyle& style, const std::string& name) const;
  platform::Ref<platform::AudioSource> audio_;
  bool leaving_ = false;
};

}  // namespace game

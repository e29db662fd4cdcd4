#pragma once
// The settings screen, on four pages chosen by tabs along its top:
//   GENERAL   look speed for touch or mouse drag and for a gamepad stick or
//             the look keys, inverted look, music and effects volumes,
//             fullscreen and the left-handed layout;
//   DISPLAY   windowed, fullscreen or borderless, the window's size, vsync,
//             the frame cap, the UI scale and the edges' smoothing;
//   ACCESS    hold-to-scope, captions, the colour aid, and the first hunt's
//             tips shown again;
//   CONTROLS  every action of the hunt with its keys and pad button, each
//             rebound by pressing it and then the new key or button.
// Every press changes the store and takes effect at once (settings::Write),
// with a reset to defaults and a way back.
//
// It serves two places. In the "Settings" scene (from the main menu) it is
// always up and Back loads the main menu. On a hunting level it lies over the
// pause screen while GUI_Controller::settingsOpen is set, and Back goes back
// to the pause screen.
#include <string>
#include <vector>

#include "menus/controls_page.h"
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
  platform::GUIStyle labelstyle, valuestyle, lessstyle, morestyle, togglestyle, resetstyle, backstyle, tabstyle,
      tabonstyle;
  platform::AudioClipPtr btnaudio;
  ControlsPage controls;  // the CONTROLS page, dressed with the screen

  static constexpr const char* kBackScene = "Newmenu";

  enum class Page { General, Display, Access, Controls };
  static constexpr int kPages = 4;
  static const char* PageName(Page page);
  // A page's tab carries the style name "settings.tab.<name>" ("settings.tab.display").
  static std::string TabStyleName(Page page);

  // The rows, with the style-name stem their buttons carry
  // ("settings.lookdrag" gives "settings.lookdrag.less" and ".more"; a
  // switch's button is the stem itself), for scripts and tests.
  enum class Row {
    LookDrag,
    LookStick,
    Invert,
    Music,
    Effects,
    Fullscreen,
    LeftHanded,
    DisplayMode,
    WindowSize,
    Vsync,
    FrameCap,
    UiScale,
    Antialias,
    HoldToScope,
    Captions,
    ColourAid,
    ShowTips,
  };
  static constexpr int kRows = 17;
  // The rows of a page, top to bottom (none on CONTROLS, which is its own table).
  static std::vector<Row> PageRows(Page page);
  static const char* RowLabel(Row row);
  static const char* RowStem(Row row);

  // What a press on a row's buttons does to the settings (step -1 less, +1 more;
  // a switch flips on either, a choice of several goes round). Pure: the
  // screen writes the result. Window sizes step through `sizes`.
  static GameSettings Stepped(GameSettings s, Row row, int step,
                              const std::vector<WindowSize>& sizes = settings::WindowSizes());
  // The row's value as the screen shows it ("100%", "ON", "1280x720").
  static std::string ValueText(const GameSettings& s, Row row);

  Page page() const { return page_; }

  void Awake() override;
  void OnGUI() override;
  void Back();

 private:
  bool Shown() const;
  bool Press(const platform::Rect& rect, const platform::GUIStyle& style, std::string_view text = "");
  platform::GUIStyle Named(const platform::GUIStyle& style, const std::string& name) const;
  void DrawRows(const platform::Rect& box, GameSettings& next, const GameSettings& now);
  platform::Ref<platform::AudioSource> audio_;
  bool leaving_ = false;
  Page page_ = Page::General;
};

}  // namespace game

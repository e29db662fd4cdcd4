#include "menus/settings_screen.h"

#include <algorithm>

#include "mission/mission_controller.h"
#include "platform/core/game_object.h"
#include "platform/services/services.h"
#include "progress/progress_rules.h"

namespace game {

using platform::GUI;
using platform::Rect;

namespace {
using R = SettingsScreen::Row;
bool IsSwitch(R r) {
  return r == R::Invert || r == R::Fullscreen || r == R::LeftHanded || r == R::DisplayMode || r == R::Vsync ||
         r == R::Antialias || r == R::HoldToScope || r == R::Captions || r == R::ColourAid || r == R::ShowTips;
}
const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

// The next of `n` choices round from `at`, `step` along.
int Round(int at, int step, int n) { return ((at + (step >= 0 ? 1 : -1)) % n + n) % n; }
}  // namespace

const char* SettingsScreen::PageName(Page p) {
  switch (p) {
    case Page::General: return "GENERAL";
    case Page::Display: return "DISPLAY";
    case Page::Access: return "ACCESS";
    case Page::Controls: return "CONTROLS";
  }
  return "";
}

std::string SettingsScreen::TabStyleName(Page p) {
  std::string name = PageName(p);
  for (char& c : name) c = static_cast<char>(c - 'A' + 'a');
  return "settings.tab." + name;
}

std::vector<SettingsScreen::Row> SettingsScreen::PageRows(Page p) {
  switch (p) {
    case Page::General:
      return {R::LookDrag, R::LookStick, R::Invert, R::Music, R::Effects, R::Fullscreen, R::LeftHanded};
    case Page::Display: return {R::DisplayMode, R::WindowSize, R::Vsync, R::FrameCap, R::UiScale, R::Antialias};
    case Page::Access: return {R::HoldToScope, R::Captions, R::ColourAid, R::ShowTips};
    case Page::Controls: return {};
  }
  return {};
}

const char* SettingsScreen::RowLabel(Row r) {
  switch (r) {
    case Row::LookDrag: return "Look speed (touch, mouse)";
    case Row::LookStick: return "Look speed (gamepad, keys)";
    case Row::Invert: return "Invert vertical look";
    case Row::Music: return "Music volume";
    case Row::Effects: return "Effects volume";
    case Row::Fullscreen: return "Fullscreen";
    case Row::LeftHanded: return "Left-handed layout";
    case Row::DisplayMode: return "Display";
    case Row::WindowSize: return "Window size";
    case Row::Vsync: return "Vsync";
    case Row::FrameCap: return "Frame cap";
    case Row::UiScale: return "UI scale";
    case Row::Antialias: return "Smooth edges";
    case Row::HoldToScope: return "Hold to scope";
    case Row::Captions: return "Captions for sounds";
    case Row::ColourAid: return "Colour-blind aid";
    case Row::ShowTips: return "First hunt's tips";
  }
  return "";
}

const char* SettingsScreen::RowStem(Row r) {
  switch (r) {
    case Row::LookDrag: return "settings.lookdrag";
    case Row::LookStick: return "settings.lookstick";
    case Row::Invert: return "settings.invert";
    case Row::Music: return "settings.music";
    case Row::Effects: return "settings.fx";
    case Row::Fullscreen: return "settings.fullscreen";
    case Row::LeftHanded: return "settings.lefthanded";
    case Row::DisplayMode: return "settings.display";
    case Row::WindowSize: return "settings.windowsize";
    case Row::Vsync: return "settings.vsync";
    case Row::FrameCap: return "settings.framecap";
    case Row::UiScale: return "settings.uiscale";
    case Row::Antialias: return "settings.antialias";
    case Row::HoldToScope: return "settings.holdtoscope";
    case Row::Captions: return "settings.captions";
    case Row::ColourAid: return "settings.colouraid";
    case Row::ShowTips: return "settings.showtips";
  }
  return "";
}

GameSettings SettingsScreen::Stepped(GameSettings s, Row r, int step, const std::vector<WindowSize>& sizes) {
  switch (r) {
    case Row::LookDrag: s.lookDrag += step * GameSettings::kLookStep; break;
    case Row::LookStick: s.lookStick += step * GameSettings::kLookStep; break;
    case Row::Invert: s.invertLook = !s.invertLook; break;
    case Row::Music: s.musicVolume += step * GameSettings::kVolumeStep; break;
    case Row::Effects: s.fxVolume += step * GameSettings::kVolumeStep; break;
    case Row::Fullscreen: s.fullscreen = !s.fullscreen; break;
    case Row::LeftHanded: s.leftHanded = !s.leftHanded; break;
    case Row::DisplayMode:
      s.SetDisplayMode(static_cast<DisplayMode>(Round(static_cast<int>(s.displayMode()), step, 3)));
      break;
    case Row::WindowSize: {
      if (sizes.empty()) break;
      auto at = std::find(sizes.begin(), sizes.end(), s.window);
      int i = at == sizes.end() ? 0 : static_cast<int>(at - sizes.begin());
      i = std::clamp(i + step, 0, static_cast<int>(sizes.size()) - 1);
      s.window = sizes[static_cast<std::size_t>(i)];
      break;
    }
    case Row::Vsync: s.vsync = !s.vsync; break;
    case Row::FrameCap: {
      const int n = static_cast<int>(std::size(GameSettings::kFrameCaps));
      int i = 0;
      while (i < n && GameSettings::kFrameCaps[i] != s.frameCap) ++i;
      s.frameCap = GameSettings::kFrameCaps[std::clamp(i + step, 0, n - 1)];
      break;
    }
    case Row::UiScale: s.uiScale += step * GameSettings::kUiScaleStep; break;
    case Row::Antialias:  // auto, off, on, round
      s.antialias = static_cast<platform::AntialiasSetting>(Round(static_cast<int>(s.antialias), step, 3));
      break;
    case Row::HoldToScope: s.holdToScope = !s.holdToScope; break;
    case Row::Captions: s.captions = !s.captions; break;
    case Row::ColourAid: s.colourAid = !s.colourAid; break;
    case Row::ShowTips: s.coachDone = false; break;  // they come back on the next hunt
  }
  return s.Clamped();
}

std::string SettingsScreen::ValueText(const GameSettings& s, Row r) {
  switch (r) {
    case Row::LookDrag: return settings::Percent(s.lookDrag);
    case Row::LookStick: return settings::Percent(s.lookStick);
    case Row::Invert: return OnOff(s.invertLook);
    case Row::Music: return settings::Percent(s.musicVolume);
    case Row::Effects: return settings::Percent(s.fxVolume);
    case Row::Fullscreen: return OnOff(s.fullscreen);
    case Row::LeftHanded: return OnOff(s.leftHanded);
    case Row::DisplayMode:
      switch (s.displayMode()) {
        case DisplayMode::Windowed: return "WINDOWED";
        case DisplayMode::Fullscreen: return "FULLSCREEN";
        case DisplayMode::Borderless: return "BORDERLESS";
      }
      return "";
    case Row::WindowSize: return std::to_string(s.window.width) + "x" + std::to_string(s.window.height);
    case Row::Vsync: return OnOff(s.vsync);
    case Row::FrameCap: return s.frameCap > 0 ? std::to_string(s.frameCap) : "OFF";
    case Row::UiScale: return settings::Percent(s.uiScale);
    case Row::Antialias:
      switch (s.antialias) {
        case platform::AntialiasSetting::Auto: return "AUTO";
        case platform::AntialiasSetting::Off: return "OFF";
        case platform::AntialiasSetting::On: return "ON";
      }
      return "";
    case Row::HoldToScope: return OnOff(s.holdToScope);
    case Row::Captions: return OnOff(s.captions);
    case Row::ColourAid: return OnOff(s.colourAid);
    case Row::ShowTips: return s.coachDone ? "SHOW TIPS AGAIN" : "TIPS WILL SHOW";
  }
  return "";
}

void SettingsScreen::Awake() { audio_ = GetComponent<platform::AudioSource>(); }

bool SettingsScreen::Shown() const { return place == Place::Scene || GUI_Controller::settingsOpen; }

// Returns a renamed copy because the rows share their styles; naming the shared one would change
// it for the other rows too.
platform::GUIStyle SettingsScreen::Named(const platform::GUIStyle& style, const std::string& name) const {
  platform::GUIStyle s = style;
  s.name = name;
  return s;
}

// Draws a button and reports its press, with the click sound added. The sound follows the effects
// setting from before the press, since OnGUI writes changes later in the pass.
bool SettingsScreen::Press(const Rect& rect, const platform::GUIStyle& style, std::string_view text) {
  if (!GUI::Button(rect, text, style)) return false;
  if (btnaudio && progress::EffectsOn())
    if (auto* source = audio_.get()) source->PlayOneShot(btnaudio);
  return true;
}

void SettingsScreen::Back() {
  controls.Cancel();
  page_ = Page::General;  // the screen opens on its first page next time
  if (place == Place::OverPause) {
    GUI_Controller::settingsOpen = false;
    return;
  }
  if (leaving_) return;
  leaving_ = true;
  platform::SceneManager::LoadScene(kBackScene);
}

void SettingsScreen::DrawRows(const Rect& box, GameSettings& next, const GameSettings& now) {
  const float rowTop = 176, rowStep = 64, rowH = 52;
  const float valueX = box.x + 490, lessX = box.x + 420, moreX = box.x + 620;
  const std::vector<WindowSize> sizes = settings::WindowSizes();
  const std::vector<Row> rows = PageRows(page_);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row row = rows[i];
    const float y = rowTop + rowStep * static_cast<float>(i);
    GUI::Label({box.x + 40, y, 370, rowH}, RowLabel(row), labelstyle);
    const std::string stem = RowStem(row);
    if (IsSwitch(row)) {
      if (Press({lessX, y, 264, rowH}, Named(togglestyle, stem), ValueText(now, row)))
        next = Stepped(next, row, 1, sizes);
    } else {
      if (Press({lessX, y, 64, rowH}, Named(lessstyle, stem + ".less"))) next = Stepped(next, row, -1, sizes);
      GUI::Label({valueX, y, 130, rowH}, ValueText(now, row), valuestyle);
      if (Press({moreX, y, 64, rowH}, Named(morestyle, stem + ".more"))) next = Stepped(next, row, 1, sizes);
    }
  }
}

// Draw order: the shade and the panel, the title, the page (row by row the
// label, the value and its buttons, or the controls' table), the tabs, then
// Reset and Back along the bottom.
void SettingsScreen::OnGUI() {
  if (!Shown()) return;
  const float W = originalWidth, H = originalHeight;
  const platform::Matrix4x4 saved = GUI::matrix;
  GUI::matrix = platform::CanvasMatrix(W, H);

  if (shade) GUI::DrawTexture({0, 0, W, H}, shade);
  const Rect box{W / 2 - 360, 40, 720, 688};
  GUI::DrawTexture(box, panel);
  GUI::DrawTexture({W / 2 - 220, 12, 440, 84}, title);

  const GameSettings now = settings::Read();
  GameSettings next = now;
  bool keepEscape = false;
  if (page_ == Page::Controls) {
    keepEscape = controls.Draw(box);
  } else {
    DrawRows(box, next, now);
  }
  // The tabs after the page, so the focus comes up on the page's first row.
  const bool waiting = controls.waiting();
  const Page shownPage = page_;
  const float tabW = 160, tabGap = 8, tabsX = box.x + (box.width - (4 * tabW + 3 * tabGap)) / 2;
  for (int i = 0; i < kPages; ++i) {
    const Page p = static_cast<Page>(i);
    const platform::GUIStyle& look = p == shownPage ? tabonstyle : tabstyle;
    if (Press({tabsX + (tabW + tabGap) * static_cast<float>(i), 104, tabW, 48}, Named(look, TabStyleName(p)),
              PageName(p)) &&
        !waiting) {
      page_ = p;
      controls.Cancel();
    }
  }

  const float bottom = box.y + box.height - 96;
  bool reset = false;
  if (page_ != Page::Controls) reset = Press({box.x + 40, bottom, 320, 68}, resetstyle);
  // While the controls wait for a key, Escape is theirs: it gives up the wait.
  platform::GUIStyle back = backstyle;
  back.backAction = backstyle.backAction && !keepEscape;
  const bool leave = Press({box.x + box.width - 260, bottom, 220, 68}, back) && !keepEscape;

  if (reset) {
    next = GameSettings{};
    next.coachDone = now.coachDone;  // the tips are their own row's business
  }
  if (!(next == now)) settings::Write(next);
  GUI::matrix = saved;
  if (leave) Back();
}

}  // namespace game

#include "menus/settings_screen.h"

#include "mission/mission_controller.h"
#include "platform/core/game_object.h"
#include "platform/services/services.h"
#include "progress/progress_rules.h"

namespace game {

using platform::GUI;
using platform::Rect;

namespace {
bool IsSwitch(SettingsScreen::Row r) {
  using R = SettingsScreen::Row;
  return r == R::Invert || r == R::Fullscreen || r == R::LeftHanded;
}
const char* OnOff(bool on) { return on ? "ON" : "OFF"; }
}  // namespace

const char* SettingsScreen::RowLabel(Row r) {
  switch (r) {
    case Row::LookDrag: return "Look speed (touch, mouse)";
    case Row::LookStick: return "Look speed (gamepad stick)";
    case Row::Invert: return "Invert vertical look";
    case Row::Music: return "Music volume";
    case Row::Effects: return "Effects volume";
    case Row::Fullscreen: return "Fullscreen";
    case Row::LeftHanded: return "Left-handed layout";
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
  }
  return "";
}

GameSettings SettingsScreen::Stepped(GameSettings s, Row r, int step) {
  switch (r) {
    case Row::LookDrag: s.lookDrag += step * GameSettings::kLookStep; break;
    case Row::LookStick: s.lookStick += step * GameSettings::kLookStep; break;
    case Row::Invert: s.invertLook = !s.invertLook; break;
    case Row::Music: s.musicVolume += step * GameSettings::kVolumeStep; break;
    case Row::Effects: s.fxVolume += step * GameSettings::kVolumeStep; break;
    case Row::Fullscreen: s.fullscreen = !s.fullscreen; break;
    case Row::LeftHanded: s.leftHanded = !s.leftHanded; break;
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
  }
  return "";
}

void SettingsScreen::Awake() { audio_ = GetComponent<platform::AudioSource>(); }

bool SettingsScreen::Shown() const { return place == Place::Scene || GUI_Controller::settingsOpen; }

platform::GUIStyle SettingsScreen::Named(const platform::GUIStyle& style, const std::string& name) const {
  platform::GUIStyle s = style;
  s.name = name;
  return s;
}

bool SettingsScreen::Press(const Rect& rect, const platform::GUIStyle& style, std::string_view text) {
  if (!GUI::Button(rect, text, style)) return false;
  if (btnaudio && progress::EffectsOn())
    if (auto* source = audio_.get()) source->PlayOneShot(btnaudio);
  return true;
}

void SettingsScreen::Back() {
  if (place == Place::OverPause) {
    GUI_Controller::settingsOpen = false;
    return;
  }
  if (leaving_) return;
  leaving_ = true;
  platform::SceneManager::LoadScene(kBackScene);
}

// Draw order: the shade and the panel, the title, then row by row the label,
// the value and its buttons, then Reset and Back along the bottom.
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
  const float rowTop = 120, rowStep = 72, rowH = 56;
  const float valueX = box.x + 490, lessX = box.x + 420, moreX = box.x + 620;
  for (int i = 0; i < kRows; ++i) {
    const Row row = static_cast<Row>(i);
    const float y = rowTop + rowStep * static_cast<float>(i);
    GUI::Label({box.x + 40, y, 370, rowH}, RowLabel(row), labelstyle);
    const std::string stem = RowStem(row);
    if (IsSwitch(row)) {
      if (Press({lessX, y, 264, rowH}, Named(togglestyle, stem), ValueText(now, row))) next = Stepped(next, row, 1);
    } else {
      if (Press({lessX, y, 64, rowH}, Named(lessstyle, stem + ".less"))) next = Stepped(next, row, -1);
      GUI::Label({valueX, y, 130, rowH}, ValueText(now, row), valuestyle);
      if (Press({moreX, y, 64, rowH}, Named(morestyle, stem + ".more"))) next = Stepped(next, row, 1);
    }
  }
  const float bottom = box.y + box.height - 96;
  bool reset = Press({box.x + 40, bottom, 320, 68}, resetstyle);
  const bool back = Press({box.x + box.width - 260, bottom, 220, 68}, backstyle);

  if (reset) next = GameSettings{};
  if (!(next == now)) settings::Write(next);
  GUI::matrix = saved;
  if (back) Back();
}

}  // namespace game

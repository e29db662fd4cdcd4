#include "progress/game_settings.h"

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/gui/gui.h"
#include "platform/services/services.h"
#include "platform/store/prefs.h"

namespace game {

using platform::Prefs;

GameSettings GameSettings::Clamped() const {
  GameSettings s = *this;
  s.lookDrag = std::clamp(lookDrag, kLeastLook, kMostLook);
  s.lookStick = std::clamp(lookStick, kLeastLook, kMostLook);
  s.musicVolume = std::clamp(musicVolume, 0, 100);
  s.fxVolume = std::clamp(fxVolume, 0, 100);
  s.uiScale = std::clamp(uiScale, kLeastUiScale, kMostUiScale);
  if (std::find(std::begin(kFrameCaps), std::end(kFrameCaps), frameCap) == std::end(kFrameCaps)) s.frameCap = 60;
  if (window.width < 320 || window.height < 240) s.window = {1024, 768};
  return s;
}

namespace settings {
namespace {

// Asks whether the key exists first, because a stored 0 is a real value (a silent volume) and must
// not turn into the default.
int ReadOr(const char* key, int fallback) { return Prefs::HasKey(key) ? Prefs::GetInt(key) : fallback; }

// One factor for everything the GUI draws, read by its canvas transform.
void ApplyUiScale(const GameSettings& s) { platform::GUI::uiScale = static_cast<float>(s.uiScale) / 100.0f; }

void ApplyAntialias(const GameSettings& s) { platform::Renderer::Instance().SetAntialias(s.antialias); }

void ApplyVolumes(const GameSettings& s) {
  platform::AudioMixer::musicVolume = s.musicGain();
  platform::AudioMixer::effectsVolume = s.fxGain();
}

}  // namespace

GameSettings Read() {
  const GameSettings d;
  GameSettings s;
  s.lookDrag = ReadOr(keys::SettingLookDrag, d.lookDrag);
  s.lookStick = ReadOr(keys::SettingLookStick, d.lookStick);
  s.invertLook = Prefs::GetInt(keys::SettingInvertLook) == 1;
  s.musicVolume = ReadOr(keys::SettingMusicVolume, d.musicVolume);
  s.fxVolume = ReadOr(keys::SettingFxVolume, d.fxVolume);
  s.fullscreen = Prefs::GetInt(platform::Application::kFullscreenKey) == 1;
  s.leftHanded = Prefs::GetInt(keys::SettingLeftHanded) == 1;
  s.holdToScope = Prefs::GetInt(keys::SettingHoldToScope) == 1;
  s.captions = Prefs::GetInt(keys::SettingCaptions) == 1;
  s.colourAid = Prefs::GetInt(keys::SettingColourAid) == 1;
  s.coachDone = Prefs::GetInt(keys::CoachDone) == 1;
  s.exclusive = Prefs::GetInt(platform::Display::kModeKey) == 1;
  s.window = {ReadOr(platform::Display::kWidthKey, d.window.width),
              ReadOr(platform::Display::kHeightKey, d.window.height)};
  s.vsync = ReadOr(platform::Display::kVsyncKey, 1) == 1;
  s.frameCap = ReadOr(platform::Display::kFrameCapKey, d.frameCap);
  s.uiScale = ReadOr(keys::SettingUiScale, d.uiScale);
  s.antialias = platform::Antialias::FromStored(Prefs::GetInt(keys::SettingAntialias));
  return s.Clamped();
}

void Write(const GameSettings& wanted) {
  const GameSettings s = wanted.Clamped();
  // The store skips writes of the value already there, so this costs nothing
  // for the settings that did not change.
  Prefs::SetInt(keys::SettingLookDrag, s.lookDrag);
  Prefs::SetInt(keys::SettingLookStick, s.lookStick);
  Prefs::SetInt(keys::SettingInvertLook, s.invertLook ? 1 : 0);
  Prefs::SetInt(keys::SettingMusicVolume, s.musicVolume);
  Prefs::SetInt(keys::SettingFxVolume, s.fxVolume);
  Prefs::SetInt(keys::SettingLeftHanded, s.leftHanded ? 1 : 0);
  Prefs::SetInt(keys::SettingHoldToScope, s.holdToScope ? 1 : 0);
  Prefs::SetInt(keys::SettingCaptions, s.captions ? 1 : 0);
  Prefs::SetInt(keys::SettingColourAid, s.colourAid ? 1 : 0);
  Prefs::SetInt(keys::CoachDone, s.coachDone ? 1 : 0);
  Prefs::SetInt(keys::SettingUiScale, s.uiScale);
  Prefs::SetInt(keys::SettingAntialias, static_cast<int>(s.antialias));
  ApplyUiScale(s);
  ApplyAntialias(s);
  ApplyVolumes(s);
  // The window follows at once and keeps the wishes in the store itself.
  platform::Display::Wish wish;
  wish.exclusive = s.exclusive;
  wish.width = s.window.width;
  wish.height = s.window.height;
  wish.vsync = s.vsync;
  wish.frameCap = s.frameCap;
  platform::Display::Set(wish);
  platform::Application::SetFullscreen(s.fullscreen);
}

// Goes through Write, so the default values are stored and applied rather than the keys being
// erased.
void ResetToDefaults() { Write(GameSettings{}); }

void ApplyStored() {
  const GameSettings s = Read();
  ApplyVolumes(s);
  ApplyUiScale(s);
  ApplyAntialias(s);
}

std::string Percent(int percent) { return std::to_string(percent) + "%"; }

std::vector<WindowSize> WindowSizes() {
  static constexpr WindowSize kUsual[] = {{800, 600},  {1024, 768}, {1280, 720},  {1280, 800}, {1366, 768},
                                          {1440, 900}, {1600, 900}, {1920, 1080}, {2560, 1440}};
  const platform::Display::Area area = platform::Display::usableArea();
  std::vector<WindowSize> out;
  for (const WindowSize& w : kUsual)
    if (area.width <= 0 || (w.width <= area.width && w.height <= area.height)) out.push_back(w);
  if (out.empty()) out.push_back(kUsual[0]);
  // The size the player dragged the window to is one of them.
  const GameSettings s = Read();
  if (std::find(out.begin(), out.end(), s.window) == out.end()) {
    out.push_back(s.window);
    std::sort(out.begin(), out.end(),
              [](const WindowSize& a, const WindowSize& b) { return a.width * a.height < b.width * b.height; });
  }
  return out;
}

}  // namespace settings
}  // namespace game

/*
 * Carries the settings between the preference store, the mixer and the window. Read and Write both
 * clamp, so an out-of-range number is neither handed out nor stored. Volumes reach the mixer after
 * a Write or through ApplyStored, which leaves the window alone.
 */
#include "progress/game_settings.h"

#include <algorithm>

#include "platform/audio/audio.h"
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
  return s;
}

namespace settings {
namespace {

// Asks whether the key exists first, because a stored 0 is a real value (a silent volume) and must
// not turn into the default.
int ReadOr(const char* key, int fallback) { return Prefs::HasKey(key) ? Prefs::GetInt(key) : fallback; }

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
  // Switches are on only for exactly 1; another stored number reads as off.
  s.invertLook = Prefs::GetInt(keys::SettingInvertLook) == 1;
  s.musicVolume = ReadOr(keys::SettingMusicVolume, d.musicVolume);
  s.fxVolume = ReadOr(keys::SettingFxVolume, d.fxVolume);
  s.fullscreen = Prefs::GetInt(platform::Application::kFullscreenKey) == 1;
  s.leftHanded = Prefs::GetInt(keys::SettingLeftHanded) == 1;
  return s.Clamped();
}

void Write(const GameSettings& wanted) {
  // Clamped before anything else, so the store and the mixer get the same numbers: a look speed of
  // 10 is saved as 25.
  const GameSettings s = wanted.Clamped();
  // The store skips writes of the value already there, so this costs nothing
  // for the settings that did not change.
  Prefs::SetInt(keys::SettingLookDrag, s.lookDrag);
  Prefs::SetInt(keys::SettingLookStick, s.lookStick);
  Prefs::SetInt(keys::SettingInvertLook, s.invertLook ? 1 : 0);
  Prefs::SetInt(keys::SettingMusicVolume, s.musicVolume);
  Prefs::SetInt(keys::SettingFxVolume, s.fxVolume);
  Prefs::SetInt(keys::SettingLeftHanded, s.leftHanded ? 1 : 0);
  ApplyVolumes(s);
  // The window follows at once and keeps the wish in the store itself.
  platform::Application::SetFullscreen(s.fullscreen);
}

// Goes through Write, so the default values are stored and applied rather than the keys being
// erased.
void ResetToDefaults() { Write(GameSettings{}); }

void ApplyStored() { ApplyVolumes(Read()); }

std::string Percent(int percent) { return std::to_string(percent) + "%"; }

}  // namespace settings
}  // namespace game

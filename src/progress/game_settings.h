#pragma once
// The player's settings: look speeds, inverted look, music and effects
// volumes, fullscreen and the left-handed layout. They live in the saved
// progress store under keys of their own (below), are read from it wherever
// they are used, and a change takes effect at once: Set writes the keys and
// hands the volumes to the mixer and the fullscreen wish to the window.
//
// "Music" and "FX" stay the on/off switches they always were; the volumes
// scale what those switches let play.
#include <string>

namespace game {

namespace keys {
// Percent of the usual look speed, kLeastLook..kMostLook; a missing key means 100.
inline constexpr const char* SettingLookDrag = "SettingLookDrag";    // touch or mouse drag
inline constexpr const char* SettingLookStick = "SettingLookStick";  // the gamepad's right stick
// 1 = pushing up looks down (and a drag upward too).
inline constexpr const char* SettingInvertLook = "SettingInvertLook";
// Percent, 0..100; a missing key means 100.
inline constexpr const char* SettingMusicVolume = "SettingMusicVolume";
inline constexpr const char* SettingFxVolume = "SettingFxVolume";
// 1 = FIRE on the left, ZOOM on the right, the look area on the right half.
inline constexpr const char* SettingLeftHanded = "SettingLeftHanded";
// Fullscreen is the window's own key, kept by the engine: "WindowFullscreen".
}  // namespace keys

struct GameSettings {
  static constexpr int kLeastLook = 25, kMostLook = 300, kLookStep = 25;
  static constexpr int kVolumeStep = 10;

  int lookDrag = 100;   // percent
  int lookStick = 100;  // percent
  bool invertLook = false;
  int musicVolume = 100;  // percent
  int fxVolume = 100;     // percent
  bool fullscreen = false;
  bool leftHanded = false;

  bool operator==(const GameSettings&) const = default;

  // Out-of-range values brought into range (a store edited by hand).
  GameSettings Clamped() const;
  // The multipliers the look and the mixer use.
  float lookDragScale() const { return static_cast<float>(lookDrag) / 100.0f; }
  float lookStickScale() const { return static_cast<float>(lookStick) / 100.0f; }
  float musicGain() const { return static_cast<float>(musicVolume) / 100.0f; }
  float fxGain() const { return static_cast<float>(fxVolume) / 100.0f; }
};

namespace settings {

// What the store holds now (defaults for keys never written).
GameSettings Read();
// Writes what changed and applies it at once.
void Write(const GameSettings& s);
// Every setting back to its default, applied at once.
void ResetToDefaults();
// Hands the stored volumes to the mixer (at start-up, once the store is open).
void ApplyStored();
// "75%", "ON" / "OFF": the settings screen's wording of a value.
std::string Percent(int percent);

}  // namespace settings
}  // namespace game

#pragma once
// The player's settings: look speeds, inverted look, music and effects
// volumes, the display (windowed, fullscreen or borderless, the window's size,
// vsync, the frame cap, the UI scale, the edges' smoothing), the left-handed layout, hold-to-scope,
// captions, the colour aid and whether the first hunt's tips were seen. They live in the saved
// progress store under keys of their own (below), are read from it wherever
// they are used, and a change takes effect at once: Write writes the keys and
// hands the volumes to the mixer and the display's wishes to the window.
//
// "Music" and "FX" stay the on/off switches they always were; the volumes
// scale what those switches let play.
#include <string>
#include <vector>

#include "platform/render/render.h"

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
// 1 = the scope is up while its control is held, down when it is let go
// (otherwise a press raises or lowers it).
inline constexpr const char* SettingHoldToScope = "SettingHoldToScope";
// 1 = the sounds that matter are written on the screen, with where they came from.
inline constexpr const char* SettingCaptions = "SettingCaptions";
// 1 = what is told by colour alone (the reticle's red dot, the radar's blips,
// the kill labels) is told by shape and outline as well.
inline constexpr const char* SettingColourAid = "SettingColourAid";
// 1 = the first hunt's tips were seen through (or skipped); "Show tips again" clears it.
inline constexpr const char* CoachDone = "CoachDone";
// Percent, kLeastUiScale..kMostUiScale; a missing key means 100.
inline constexpr const char* SettingUiScale = "SettingUiScale";
// How the edges of the world are smoothed: 0 (or missing) auto, 1 off, 2 on.
inline constexpr const char* SettingAntialias = "SettingAntialias";
// Fullscreen, the window's size, its kind of fullscreen, vsync and the frame
// cap are the window's own keys, kept by the engine: "WindowFullscreen",
// "WindowWidth", "WindowHeight", "WindowMode", "WindowVsync", "WindowFrameCap".
}  // namespace keys

// A window size in points.
struct WindowSize {
  int width = 0, height = 0;
  bool operator==(const WindowSize&) const = default;
};

// How the window shows: in a window, fullscreen at the display's own mode, or
// borderless over the whole display (the desktop's fullscreen, F11's).
enum class DisplayMode { Windowed, Fullscreen, Borderless };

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
  bool holdToScope = false;
  bool captions = false;
  bool colourAid = false;
  bool coachDone = false;
  // The display. `fullscreen` above is "not windowed"; `exclusive` picks the
  // display's own mode over the borderless one when it is.
  bool exclusive = false;
  WindowSize window{1024, 768};
  bool vsync = true;
  int frameCap = 60;  // 30, 60, 120, or 0 for none
  int uiScale = 100;  // percent
  platform::AntialiasSetting antialias = platform::AntialiasSetting::Auto;
  static constexpr int kLeastUiScale = 90, kMostUiScale = 150, kUiScaleStep = 10;
  static constexpr int kFrameCaps[] = {30, 60, 120, 0};

  DisplayMode displayMode() const {
    return !fullscreen ? DisplayMode::Windowed : exclusive ? DisplayMode::Fullscreen : DisplayMode::Borderless;
  }
  void SetDisplayMode(DisplayMode m) {
    fullscreen = m != DisplayMode::Windowed;
    exclusive = m == DisplayMode::Fullscreen;
  }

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
// The window sizes offered: the usual ones that fit the display's usable area
// (all of them when it is not known), the size in use among them.
std::vector<WindowSize> WindowSizes();

}  // namespace settings
}  // namespace game

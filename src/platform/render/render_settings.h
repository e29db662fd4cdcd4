#pragma once
// The scene's environment: fog, ambient light and sky. Every scene starts from
// the defaults (the render module resets them when a scene loads), and its
// builder or set-up component changes them.
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/material.h"

namespace platform {

class Light;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
 public:
  static inline bool fog = false;
  static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  static inline float fogDensity = 0.01f;
  static inline FogMode fogMode = FogMode::ExponentialSquared;
  static inline float fogStartDistance = 0.0f;  // linear fog
  static inline float fogEndDistance = 300.0f;  // linear fog
  static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
  // Drawn by cameras that clear with the sky (a default day sky until a scene
  // sets its own); null leaves those cameras their background colour.
  static inline MaterialPtr skybox = Material::Create("Skybox", "Default-Skybox");
  // The light whose direction places the sun in the sky; unset takes the
  // brightest directional light that is on (so a night with the sun off has no sun).
  static inline Ref<Light> sun;
  // The world is only a backdrop to a screen that holds the player (a
  // mission's start panel, its result board). In a window whose still frames
  // are left undrawn, the world is then drawn again only when the view or the
  // GUI changes, not for what moves in it: a core is not kept busy redrawing
  // grazing animals behind a panel. The screen sets it while it is up.
  static inline bool worldIsBackdrop = false;
  // A world that moves slowly behind a menu (hills drifting past) looks the
  // same drawn this many times a second as sixty: in a window whose still
  // frames are left undrawn, it is drawn no more often (the GUI changing is
  // drawn at once). 0: every frame.
  static inline int backdropFrameRate = 0;

  static void Reset();
};

}  // namespace platform

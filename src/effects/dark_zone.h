#pragma once
// A zone that darkens the scene while the player is inside it (a cave mouth, a
// dense wood): entering starts a fade toward the dark sky tint, light colour,
// low light intensity, dark fog and thick fog; leaving fades back toward the
// bright values. Each frame of a fade moves the current values a growing share
// of the way to the end values, so a fade eases in, and a fade started while
// the other runs takes over from wherever the colours are.
//
// Only colliders whose physics material is named "Player" count. A zone needs
// both the sky material and the light; without either nothing fades.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"

namespace game {

enum class FadeState { FadeDark = 0, FadeBright = 1 };

class AtmoXfade : public platform::Behaviour {
 public:
  platform::MaterialPtr skyMat;
  platform::Color skyBright{0.5f, 0.5f, 0.5f, 1}, skyDark{0, 0, 0, 1};
  platform::Ref<platform::Light> dirLight;
  platform::Color lightBright{0.5f, 0.5f, 0.5f, 1}, lightDark{0, 0, 0, 1};
  float minLightIntensity = 0.2f, maxLightIntensity = 0.85f;
  float curIntensity = 0;
  bool useRenderFog = true;
  platform::Color fogBright{0.5f, 0.5f, 0.5f, 1}, fogDark{0, 0, 0, 1};
  float minFog = 0.004f, maxFog = 0.02f;
  FadeState fadeState = FadeState::FadeBright;
  float fadeTime = 80;

 protected:
  void Start() override;
  void OnTriggerEnter(platform::Collider* other) override;
  void OnTriggerExit(platform::Collider* other) override;

 private:
  platform::Routine FadeToDark();
  platform::Routine FadeToBright();
  // One frame of a fade toward the given end values at progress t.
  void Step(float t, platform::Color sky, platform::Color light, float intensity, platform::Color fog, float density);
};

// Eases from `from` to `to`: slow at both ends (t clamped to 0..1).
float SmoothStep(float from, float to, float t);

}  // namespace game

#include "effects/dark_zone.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace game {

using namespace platform;

namespace {

bool IsPlayer(const Collider* other) { return other && other->material && other->material->name == "Player"; }

constexpr float kFirstStep = 0.00001f;

}  // namespace

float SmoothStep(float from, float to, float t) {
  t = Mathf::Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

void AtmoXfade::Start() {
  if (skyMat) skyMat->SetColor("_Tint", skyBright);
  if (Light* l = dirLight.get()) l->color = lightBright;
  if (useRenderFog) {
    RenderSettings::fog = true;
    RenderSettings::fogColor = fogBright;
  } else {
    RenderSettings::fog = false;
  }
  curIntensity = maxLightIntensity;
}

void AtmoXfade::OnTriggerEnter(Collider* other) {
  if (!IsPlayer(other)) return;
  fadeState = FadeState::FadeDark;
  StartCoroutine(FadeToDark());
}

void AtmoXfade::OnTriggerExit(Collider* other) {
  if (!IsPlayer(other)) return;
  fadeState = FadeState::FadeBright;
  StartCoroutine(FadeToBright());
}

void AtmoXfade::Step(float t, Color sky, Color light, float intensity, Color fog, float density) {
  Light* l = dirLight.get();
  skyMat->SetColor("_Tint", Color::Lerp(skyMat->GetColor("_Tint"), sky, t));
  l->color = Color::Lerp(l->color, light, t);
  curIntensity = l->intensity;
  l->intensity = SmoothStep(curIntensity, intensity, t);
  if (useRenderFog) {
    RenderSettings::fogColor = Color::Lerp(RenderSettings::fogColor, fog, t);
    RenderSettings::fogDensity = SmoothStep(RenderSettings::fogDensity, density, t);
  }
}

Routine AtmoXfade::FadeToDark() {
  float t = kFirstStep;
  for (bool first = true;; first = false) {
    if (!first) t += Time::deltaTime / fadeTime;
    if (fadeState != FadeState::FadeDark || !(curIntensity > minLightIntensity)) co_return;
    if (!skyMat || !dirLight.get()) co_return;
    Step(t, skyDark, lightDark, minLightIntensity, fogDark, maxFog);
    co_await NextFrame();
  }
}

Routine AtmoXfade::FadeToBright() {
  float t = kFirstStep;
  for (bool first = true;; first = false) {
    if (!first) t += Time::deltaTime / fadeTime;
    if (fadeState != FadeState::FadeBright || !(curIntensity < maxLightIntensity)) co_return;
    if (!skyMat || !dirLight.get()) co_return;
    Step(t, skyBright, lightBright, maxLightIntensity, fogBright, minFog);
    co_await NextFrame();
  }
}

}  // namespace game

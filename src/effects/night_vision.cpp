/*
 * Builds one material for the effect and renews its grain time whenever the renderer asks, through
 * either OnRenderImage or SceneTint. Both run Start themselves if it has not run yet. Without a
 * shader, SceneTint returns null.
 */
#include "effects/night_vision.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace game {

using namespace platform;

void NightVision::Start() {
  started_ = true;
  shader = Shader::Find("Image Effects/Night Vision");
  if (!shader) {
    mat.reset();
    return;
  }
  mat = std::make_shared<Material>(shader);
  mat->name = "NightVision";
  // Read here alone, so later changes to `luminence` do not reach the material.
  const float g = luminence.g;
  mat->SetVector("lum", {g, g, g, g});
  mat->SetFloat("noiseFactor", noiseFactor);
}

// A frame time of 0 gives 0, which holds the grain still.
float NightVision::GrainTime() { return std::sin(static_cast<float>(Time::time) * Time::deltaTime); }

void NightVision::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
  // A camera can draw before this behaviour's first Start (enabled mid-frame).
  if (!started_) Start();
  if (!mat || !mat->shader()) {
    Graphics::Blit(source, destination);
    return;
  }
  mat->SetFloat("time", GrainTime());
  Graphics::Blit(source, destination, mat);
}

Material* NightVision::SceneTint() {
  if (!started_) Start();
  if (!mat || !mat->shader()) return nullptr;
  mat->SetFloat("time", GrainTime());
  return mat.get();
}

}  // namespace game

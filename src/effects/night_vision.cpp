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
  const float g = luminence.g;
  mat->SetVector("lum", {g, g, g, g});
  mat->SetFloat("noiseFactor", noiseFactor);
}

void NightVision::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
  // A camera can draw before this behaviour's first Start (enabled mid-frame).
  if (!started_) Start();
  if (!mat || !mat->shader()) {
    Graphics::Blit(source, destination);
    return;
  }
  mat->SetFloat("time", std::sin(static_cast<float>(Time::time) * Time::deltaTime));
  Graphics::Blit(source, destination, mat);
}

}  // namespace game

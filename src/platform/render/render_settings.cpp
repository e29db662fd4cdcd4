#include "platform/render/render_settings.h"

#include "platform/render/light.h"

namespace platform {

void RenderSettings::Reset() {
  fog = false;
  fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
  fogDensity = 0.01f;
  fogMode = FogMode::ExponentialSquared;
  fogStartDistance = 0.0f;
  fogEndDistance = 300.0f;
  ambientLight = {0.2f, 0.2f, 0.2f, 1.0f};
  skybox = Material::Create("Skybox", "Default-Skybox");
  sun = nullptr;
  worldIsBackdrop = false;
  backdropFrameRate = 0;
}

}  // namespace platform

/*
 * Keeps each light in a shared registry from awake to destroy, installing the render module before
 * it joins, and reads its direction from the transform.
 */
#include "platform/render/light.h"

#include "platform/core/game_object.h"
#include "platform/render/renderer.h"

namespace platform {

void Light::EngineAwake() {
  Behaviour::EngineAwake();
  InstallRenderModule();
  registry_.Join(this);
}

void Light::EngineDestroy() {
  registry_.Leave();
  Behaviour::EngineDestroy();
}

const std::vector<Light*>& Light::All() { return Registry<Light>::All(); }

Vector3 Light::direction() const { return transform()->forward(); }

}  // namespace platform

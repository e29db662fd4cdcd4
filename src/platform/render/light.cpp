#include "platform/render/light.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/renderer.h"

namespace platform {
namespace {
// Never freed: components still unregister while the process tears the engine down.
std::vector<Light*>& Registry() {
  static auto* all = new std::vector<Light*>();
  return *all;
}
}  // namespace

Light::~Light() { Unregister(); }

void Light::EngineAwake() {
  Behaviour::EngineAwake();
  InstallRenderModule();
  if (!registered_) {
    Registry().push_back(this);
    registered_ = true;
  }
}

void Light::EngineDestroy() {
  Unregister();
  Behaviour::EngineDestroy();
}

void Light::Unregister() {
  if (!registered_) return;
  std::erase(Registry(), this);
  registered_ = false;
}

const std::vector<Light*>& Light::All() { return Registry(); }

Vector3 Light::direction() const { return transform()->forward(); }

}  // namespace platform

#pragma once
// Hands up to two lights to a material whose shader lights itself ("Lit/Synchronized"):
// after everything has moved, each present light's travel direction goes into
// "_LightDirection0/1" (w = 0) and its colour into "_MyLightColor0/1". A light
// left unset leaves its pair of properties alone.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/render.h"

namespace game {

class SynchronizeLights : public platform::Behaviour {
 public:
  platform::Ref<platform::Light> light0, light1;

 protected:
  void LateUpdate() override;
};

}  // namespace game

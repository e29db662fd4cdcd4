#pragma once
// A light. A directional light shines along its object's forward (+Z); the lit
// shaders take the two brightest directional lights that are on.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/core/math.h"

namespace platform {

enum class LightType { Directional, Point };

class Light : public Behaviour {
 public:
  LightType type = LightType::Directional;
  Color color = Color::white();
  float intensity = 1.0f;
  float range = 10.0f;  // point lights

  // The way the light travels (the object's forward).
  Vector3 direction() const;

  // Every light of the scene, enabled or not, in creation order.
  static const std::vector<Light*>& All();

 protected:
  void EngineAwake() override;
  void EngineDestroy() override;

 private:
  Registry<Light>::Entry registry_;
};

}  // namespace platform

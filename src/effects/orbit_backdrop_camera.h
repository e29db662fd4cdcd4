#pragma once
// A menu backdrop camera that circles a target: the look axes turn it, the
// scroll wheel brings it closer or farther, and its pitch stays within
// [yMinLimit, yMaxLimit] so it never flips over the top or dives underground.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace game {

class PlanetMouseOrbit : public platform::Behaviour {
 public:
  platform::Ref<platform::Transform> target;
  float distance = 10;
  float x = 0, y = 0;  // yaw and pitch, degrees
  float yMaxLimit = 80, yMinLimit = -20;
  float xSpeed = 250, ySpeed = 120;
  float zoomRate = 25;

 protected:
  void Start() override;
  void Update() override;
};

// Wraps a pitch once by 360 when it has gone past a full turn, then clamps it.
float ClampOrbitAngle(float angle, float lo, float hi);

}  // namespace game

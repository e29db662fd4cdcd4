#pragma once
// Click a spot on the ground and the object turns to it and glides there: the
// pointer's ray from the main camera meets the level plane through the object;
// each frame the object closes frame time x `smooth` of the remaining way.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace game {

class ClickToMove : public platform::Behaviour {
 public:
  int smooth = 1;
  platform::Vector3 targetPosition{0, 0, 0};

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game

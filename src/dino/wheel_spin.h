#pragma once
// Spins a wheel of the jeep: a fixed turn per frame about its own axle.
#include "platform/core/component.h"

namespace game {

class TyreRotation : public platform::Behaviour {
 public:
  static constexpr float kDegreesPerFrame = 4;

 protected:
  void Update() override;
};

}  // namespace game

#pragma once
// The preset-cycling key of the action camera: F steps the camera's preset
// index on by one, and past the last preset back to -1 (a random one per shot).
// Without an action camera in the scene the key does nothing.
#include "platform/core/component.h"

namespace game {

class HowTo : public platform::Behaviour {
 protected:
  void OnGUI() override;
};

}  // namespace game

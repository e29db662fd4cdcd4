#pragma once
// The slow-motion camera that follows a bullet.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class AS_ActionCamera : public platform::Behaviour {
 public:
  static inline float initialFixedTimeStep = 1;  // the physics step to restore after slow motion
};

}  // namespace game

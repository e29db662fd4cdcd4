#pragma once
// A duck that takes off and flies a loop.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class DuckFly : public platform::Behaviour {
 public:
  static inline bool fire = false;  // while true, each duck starts its take-off
};

}  // namespace game

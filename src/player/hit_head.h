#pragma once
// A head hit zone and its class-level flags.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class Hit_Head : public platform::Behaviour {
 public:
  static inline bool hithead = false;
  static inline bool headtext = false;
};

}  // namespace game

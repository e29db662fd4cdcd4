#pragma once
// The touch controller's class-level counters: the fire mark that alarms the
// animals, the misses that bring up the upgrade hint, and the aiming counter.
#include "platform/core/component.h"

namespace game {

class FPSInputController : public platform::Behaviour {
 public:
  static inline bool firestatus = false;  // the player has fired in this level
  static inline int firecount = 0;        // bullets that missed since the last reset
  static inline float movingTime = 0;     // aiming movement counter
};

}  // namespace game

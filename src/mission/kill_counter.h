#pragma once
// The kill counter: zeroes the mission's kill counters when the level starts and
// declares success two seconds after the kill target is met.
#include "platform/core/component.h"

namespace game {

class DragonCounter : public platform::Behaviour {
 public:
  // Mission definition (written by the menu; the level never resets it).
  static inline int totalanimals = 0;
  // Mission progress (zeroed when the level's counter starts).
  static inline int killedanimals = 0;  // plain kills (every counting animal but the stag)
  static inline int headshoots = 0;     // stags killed by a head shot
  static inline int bodyshoots = 0;     // stags killed by a body shot

  int totalkilled = 0;  // headshoots + bodyshoots, recomputed each frame

  void Start() override;
  void Update() override;

 private:
  platform::Routine waitcomplete();
};

}  // namespace game

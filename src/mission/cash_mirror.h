#pragma once
// Keeps Coins::earning equal to the saved cash, so a result adds to what is there now.
#include "platform/core/component.h"

namespace game {

class Coins : public platform::Behaviour {
 public:
  static inline int earning = 0;

  void Start() override;
  void Update() override;
};

}  // namespace game

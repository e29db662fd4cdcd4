#pragma once
// Turns a showcase rifle about the world's vertical axis, 100 degrees a second.
// It also puts the clock back to normal speed, since the screens it sits on
// may follow a paused or slowed level.
#include "platform/core/component.h"

namespace game {

class Weapon_Rotation : public platform::Behaviour {
 public:
  void Start() override;
  void Update() override;
};

}  // namespace game

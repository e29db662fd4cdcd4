#pragma once
// The snow levels' set-up: the snowfields play as they are built, so it
// changes nothing, at start or after.
#include "platform/core/component.h"

namespace game {

class Level_Controller_Snow : public platform::Behaviour {
 protected:
  void Start() override {}
  void Update() override {}
};

}  // namespace game

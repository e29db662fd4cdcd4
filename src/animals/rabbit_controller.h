#pragma once
// A rabbit that hops the tagged patrol and pays no heed to shots; one body hit
// that names it kills it and counts as a kill.
#include "animals/patrolling_animal.h"

namespace game {

class Rabbit_Controller : public PatrollingAnimal {
 public:
  Rabbit_Controller() : PatrollingAnimal("run") {}

 protected:
  void Update() override;
};

}  // namespace game

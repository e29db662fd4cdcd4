#pragma once
// The snow bear: grazes on all fours, and once the player has fired and is
// within 50 units it stops, sniffs for the alarm delay and charges straight at
// the player, biting on its hind legs (0.8 health points a frame) within 3 units.
#include "animals/grazing_animal.h"

namespace game {

class Bear_Controller_Snow : public GrazingAnimal {
 public:
  bool runmode = false;      // charging
  float playerdistance = 0;  // latest distance from this component's object to the player

  Bear_Controller_Snow();

 protected:
  void Awake() override;
  void Update() override;
  void EndAlarmDelay() override { runmode = true; }

 private:
  void Charge();
};

}  // namespace game

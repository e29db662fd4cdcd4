#pragma once
// A wolf: grazes (sniffs about, howls) along its route until the player's first
// shot, looks around for the alarm delay, then charges through five attack
// points and bites the player while within 4 units, one health point a frame.
// One body hit kills it: its body zone bears the wolf's name and names it to
// the whole scene through Hit_Body.name.
#include "animals/grazing_animal.h"

namespace game {

class Wolf_Controller : public GrazingAnimal {
 public:
  float attacknumber = 1;   // charge stage 1..6 (6: the player)
  bool attackmode = false;  // charging
  platform::Ref<platform::Transform> attackpoint1, attackpoint2, attackpoint3, attackpoint4, attackpoint5;

  Wolf_Controller();

 protected:
  void Awake() override;
  void Update() override;
  void EndAlarmDelay() override { attackmode = true; }

 private:
  void Charge();
};

}  // namespace game

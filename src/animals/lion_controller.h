#pragma once
// A lion: grazes its route, stands up at the player's first shot, and after a
// short alarm delay charges through two attack points and then at the player,
// clawing (one health point a frame) while closer than its scene-set reach.
// A lion whose reach is left at 0 runs up to the player and never claws.
#include "animals/grazing_animal.h"

namespace game {

class LionController : public GrazingAnimal {
 public:
  float attacknumber = 1;   // charge stage 1..3 (3: the player)
  bool attackmode = false;  // charging
  platform::Ref<platform::Transform> attackpoint1, attackpoint2;
  float attackdistance = 0;  // claw reach, set by the scene

  LionController();

 protected:
  void Awake() override;
  void Update() override;
  void EndAlarmDelay() override { attackmode = true; }

 private:
  void Charge();
};

}  // namespace game

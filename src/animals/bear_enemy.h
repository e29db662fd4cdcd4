#pragma once
// The campaign's bears. Both patrol their tagged targets until the player has
// fired and stands near.
//
// BearEnemy (within 80 units) runs to one of the approach points tagged
// "Attack1" to "Attack3", then to "Attack5", then at the player, and bites when
// within 3 units: two seconds after the first bite the hunt is lost, unless the
// bear is killed first. BearEnemy1 (within 50 units) charges straight at the
// player at runspeed and bites while within 5 units, 0.8 health points a frame.
// One body hit that names a bear kills it and counts as a kill.
#include "animals/patrolling_animal.h"

namespace game {

class BearEnemy : public PatrollingAnimal {
 public:
  bool playertarget = false;  // the approach points are done: the bear heads for the player
  int attackpoint = 0;        // number of the current approach point
  bool runattack1 = true;     // choose the first approach point on the next frame
  bool runattack2 = false;    // choose the second (Attack5) on the next frame
  platform::Vector3 attackposition{0, 0, 0};
  int point = 0;  // approach leg 1 or 2; 0 before the first

  BearEnemy() : PatrollingAnimal("walk") {}

  // Two seconds after a bite: unless the bear has died meanwhile, the player is
  // dead and the mission fails.
  platform::Routine waitfordeath();

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The approach, then the player: false while the bear is still on its way
  // to an approach point this frame.
  bool Approach();
  void ApproachStep();
};

class BearEnemy1 : public PatrollingAnimal {
 public:
  float runspeed = 3;  // charge speed, units per second

  BearEnemy1() : PatrollingAnimal("walk") {}

 protected:
  void Update() override;
};

}  // namespace game

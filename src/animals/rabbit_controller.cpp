#include "animals/rabbit_controller.h"

#include "mission/mission_controller.h"

namespace game {

void Rabbit_Controller::Update() {
  if (!FollowMyselfOnGround()) return;
  if (GUI_Controller::gameover || death) return;
  if (NameKill("death")) return;
  PatrolStep();
}

}  // namespace game

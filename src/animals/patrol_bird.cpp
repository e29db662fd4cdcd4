#include "animals/patrol_bird.h"

#include "mission/hunt_record.h"
#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "player/hit_body.h"

namespace game {

void PatrolBird::Awake() {
  counter = true;
  TaggedPatrol::Awake();
}

void PatrolBird::Update() {
  // A bird in mid-fall at game over is left to the physics.
  if (GUI_Controller::gameover) return;
  if (!death && Hit_Body::name == objname) death = true;
  if (death) {
    if (FallStep(*this, Myself.get(), landingClip_)) {
      DragonCounter::AddPlainKill(gameObject()->name);
      HuntRecord::CountKill(gameObject()->name);
    }
    return;
  }
  PatrolStep();
}

}  // namespace game

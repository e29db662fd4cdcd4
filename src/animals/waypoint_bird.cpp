#include "animals/waypoint_bird.h"

#include "animals/steering.h"
#include "mission/hunt_record.h"
#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "platform/core/transform.h"
#include "player/hit_body.h"

namespace game {

using namespace platform;

namespace {
constexpr float kArrive = 3;
}

void WaypointBird::Awake() {
  deadcount = true;
  death = false;
  if (Transform* body = myTransform.get()) transformname = body->gameObject()->name;
}

void WaypointBird::Update() {
  // A bird in mid-fall at game over is left to the physics.
  if (GUI_Controller::gameover) return;
  if (!death && Hit_Body::name == transformname) {
    death = true;
    if (deadcount) {
      DragonCounter::AddPlainKill(gameObject()->name);
      HuntRecord::CountKill(gameObject()->name);
      deadcount = false;
    }
  }
  if (death) {
    FallStep(*this, myTransform.get(), landingClip_);
    return;
  }
  Fly();
}

bool WaypointBird::Leg(Transform* point) {
  Transform* body = myTransform.get();
  if (!point || !body) return true;
  distance = SteeringDistance(*body, point->position());
  // Exactly 3 units already counts as arrived, so every distance either steers or advances the
  // stage.
  if (distance <= kArrive) return true;
  SteerToward3D(*body, body->GetComponent<Animation>(), point->position(), moveSpeed, flyClip_, rotationSpeed);
  return false;
}

void WaypointBird::Fly() {
  if (!myTransform.get()) return;
  // Each waypoint reached hands over to the next at once, steered in the same frame.
  if (starttar) {
    if (!Leg(starttarget.get())) return;
    starttar = false;
    number = 1;
  }
  if (number == 1 && Leg(target2.get())) number = 2;
  if (number == 2 && Leg(target3.get())) number = 3;
  if (number == 3 && Leg(target4.get())) number = 4;
  // Stage 1 was tested above, so after closing the loop the bird steers for target2 from the next
  // frame.
  if (number == 4 && Leg(starttarget.get())) number = 1;
}

}  // namespace game

/*
 * Once flystate is up, steers the duck toward target each frame and passes target on to the next
 * waypoint when the duck is closer than 2 units; fire is static, so one signal reaches all ducks.
 */
#include "animals/duck_fly.h"

#include "animals/steering.h"
#include "platform/anim/anim.h"
#include "platform/core/transform.h"

namespace game {

using namespace platform;

namespace {
constexpr float kTakeoffDelay = 1;
constexpr float kWaypointReach = 2;
}  // namespace

// ---------------------------------------------------------------- DuckFly

void DuckFly::Awake() { fire = false; }

Routine DuckFly::Takeoff() {
  co_await Wait(kTakeoffDelay);
  flystate = true;
}

void DuckFly::Update() {
  // Runs every frame while fire stays up, so several take-offs can be pending; each only sets
  // flystate, and the first to end decides.
  if (fire) StartCoroutine(Takeoff());
  Transform* goal = target.get();
  if (!flystate || !goal) return;
  Transform* self = transform();
  SteerToward3D(*self, GetComponent<Animation>(), goal->position(), flyspeed, "fly", rotationSpeed);
  distance = Distance(self->position(), goal->position());
  if (distance >= kWaypointReach) return;
  // Round the loop: one, two, three, four and back to one.
  if (goal == one.get()) target = two;
  else if (goal == two.get()) target = three;
  else if (goal == three.get()) target = four;
  else if (goal == four.get()) target = one;
}

}  // namespace game

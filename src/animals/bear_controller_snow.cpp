#include "animals/bear_controller_snow.h"

#include "animals/ground_following.h"
#include "mission/mission_controller.h"
#include "platform/core/transform.h"
#include "player/hunt_touch_controls.h"

namespace game {

using namespace platform;

namespace {
constexpr float kBiteReach = 3;
constexpr float kBiteDamage = 0.8f;  // per frame in reach
const GrazingAnimal::Family kBear{
    2, {"walk", {"idle4Legs", "idle4Legs", "idle4Legs", "idle4Legs", "idle4Legs"}, {2, 2.5f, 2, 2.5f, 2}}};
}  // namespace

Bear_Controller_Snow::Bear_Controller_Snow() : GrazingAnimal(kBear) {}

void Bear_Controller_Snow::Awake() {
  GrazingAnimal::Awake();
  runmode = false;
  playerdistance = 0;
}

void Bear_Controller_Snow::Update() {
  Transform* body = Body();
  if (!body) return;
  FollowGround(*body);
  // Comes after FollowGround, so the bear still keeps to the terrain once the game is over.
  if (GUI_Controller::gameover) return;
  Transform* target = player.get();
  if (target) playerdistance = Distance(transform()->position(), target->position());
  // Alarmed once, and only near the player; without a player it never is.
  if (target && playerdistance < 50 && FPSInputController::firestatus && animstate && !runmode && !bulletfire) {
    StartCoroutine(Waitlook());
    PlayClip("idle4Legs");
  }
  if (death) return;
  if (PredatorHitTest("4LegsDeath")) return;
  if (runmode) Charge();
  if (!runmode && !bulletfire) StepRoute();
}

void Bear_Controller_Snow::Charge() {
  Transform* target = player.get();
  if (!target) return;
  const float d = Measure(target->position());
  if (d > kBiteReach) Move(target->position(), runSpeed, "run");
  if (d < kBiteReach) {
    PlayClip("2LegsBiteAttack");
    // Not scaled by frame time: 60 frames in reach ask for 48 points.
    Wound(kBiteDamage);
  }
}

}  // namespace game

#include "animals/lion_controller.h"

#include "animals/ground_following.h"
#include "mission/gui_controller.h"
#include "platform/core/transform.h"
#include "player/fps_input_controller.h"

namespace game {

using namespace platform;

namespace {
constexpr float kArrive = 3;
constexpr float kClawDamage = 1;  // per frame in reach
const GrazingAnimal::Family kLion{2, {"idle", "idle", "idle", "idle", "idle"}, {3, 2.8f, 3, 2.8f, 2}};
}  // namespace

LionController::LionController() : GrazingAnimal(kLion) {}

void LionController::Awake() {
  GrazingAnimal::Awake();
  attackmode = false;
  attacknumber = 1;
}

void LionController::Update() {
  Transform* body = Body();
  if (!body) return;
  FollowGround(*body);
  if (GUI_Controller::gameover) return;
  if (FPSInputController::firestatus && animstate && !attackmode) {
    StartCoroutine(Waitlook());
    PlayClip("idle");
  }
  if (death) return;
  if (PredatorHitTest("death")) return;
  if (attackmode) Charge();
  if (!bulletfire) StepRoute();
}

void LionController::Charge() {
  Transform* points[] = {attackpoint1.get(), attackpoint2.get()};
  for (int stage = 1; stage <= 2; ++stage) {
    if (attacknumber != stage) continue;
    Transform* p = points[stage - 1];
    const float d = p ? Measure(p->position()) : 0;
    if (p && d >= kArrive) Move(p->position(), runSpeed, "run");
    if (d < kArrive) attacknumber = static_cast<float>(stage + 1);
  }
  if (attacknumber == 3) {
    Transform* target = player.get();
    if (!target) return;
    const float d = Measure(target->position());
    if (d >= kArrive) Move(target->position(), runSpeed, "run");
    // The claw is its own test: with a reach above 3 the lion claws on the run.
    if (d < attackdistance) {
      PlayClip("clawsAttackCombo");
      if (Transform* body = myTransform.get()) body->LookAt(target->position());
      Wound(kClawDamage);
    }
  }
}

}  // namespace game

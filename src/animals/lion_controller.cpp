#include "animals/lion_controller.h"

#include "platform/core/transform.h"

namespace game {

using namespace platform;

namespace {
constexpr float kArrive = 3;
constexpr float kClawDamage = 1;  // per frame in reach
const GrazingAnimal::Family kLion{2, {"walk", {"idle", "idle", "idle", "idle", "idle"}, {3, 2.8f, 3, 2.8f, 2}}};
}  // namespace

LionController::LionController() : GrazingAnimal(kLion) {}

void LionController::Awake() {
  GrazingAnimal::Awake();
  attackmode = false;
  attacknumber = 1;
}

void LionController::Update() {
  if (!PredatorFrame(attackmode, "idle", "death")) return;
  if (attackmode) Charge();
  if (!bulletfire) StepRoute();
}

void LionController::Charge() {
  // Stages 1 and 2 run the attack points (on at 3 units too), stage 3 is the player.
  if (!RunAttackPoints(attacknumber, {attackpoint1.get(), attackpoint2.get()}, kArrive, true)) return;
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

}  // namespace game

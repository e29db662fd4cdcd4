#include "animals/wolf_controller.h"

#include "animals/ground_following.h"
#include "mission/gui_controller.h"
#include "platform/core/transform.h"
#include "player/fps_input_controller.h"

namespace game {

using namespace platform;

namespace {
constexpr float kArrive = 3;
constexpr float kBiteReach = 4;
constexpr float kBiteDamage = 1;  // per frame in reach
const GrazingAnimal::Family kWolf{3, {"idleNormal", "howl", "idleNormal", "howl", "idleNormal"}, {3, 2.8f, 3, 2.8f, 2}};
}  // namespace

Wolf_Controller::Wolf_Controller() : GrazingAnimal(kWolf) {}

void Wolf_Controller::Awake() {
  GrazingAnimal::Awake();
  attackmode = false;
  attacknumber = 1;
}

void Wolf_Controller::Update() {
  Transform* body = Body();
  if (!body) return;
  FollowGround(*body);
  if (GUI_Controller::gameover) return;
  // Not guarded by bulletfire: a fresh Waitlook starts every frame until the first one ends.
  if (FPSInputController::firestatus && animstate && !attackmode) {
    StartCoroutine(Waitlook());
    PlayClip("idleLookAround");
  }
  if (death) return;
  if (PredatorHitTest("death")) return;
  if (attackmode) Charge();
  if (!bulletfire) StepRoute();
}

void Wolf_Controller::Charge() {
  // Stages 1..5 run the attack points; reaching one hands over to the next in
  // the same frame, and a point the scene left out is passed over.
  Transform* points[] = {attackpoint1.get(), attackpoint2.get(), attackpoint3.get(), attackpoint4.get(),
                         attackpoint5.get()};
  for (int stage = 1; stage <= 5; ++stage) {
    if (attacknumber != stage) continue;
    Transform* p = points[stage - 1];
    const float d = p ? Measure(p->position()) : 0;
    if (p && d > kArrive) Move(p->position(), runSpeed, "run");
    if (d < kArrive) attacknumber = static_cast<float>(stage + 1);
  }
  if (attacknumber == 6) {
    Transform* target = player.get();
    if (!target) return;
    const float d = Measure(target->position());
    if (d > kBiteReach) Move(target->position(), runSpeed, "run");
    if (d < kBiteReach) {
      PlayClip("standBite");
      Wound(kBiteDamage);
    }
  }
}

}  // namespace game

#include "animals/grazing_animal.h"

#include "animals/ground_following.h"
#include "mission/mission_controller.h"
#include "mission/player_health.h"
#include "platform/core/transform.h"
#include "player/captions.h"
#include "player/hunt_touch_controls.h"
#include "progress/progress_rules.h"

namespace game {

using namespace platform;

void GrazingAnimal::Awake() {
  RouteWalker::Awake();
  bulletfire = false;
}

Routine GrazingAnimal::Waitlook() {
  bulletfire = true;
  co_await Wait(alarmDelay_);
  EndAlarmDelay();
  // Every frame of the alarm starts a Waitlook of its own: only the first to end warns.
  if (chargesound && !chargeWarned_ && !death && progress::EffectsOn())
    if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(chargesound);
  if (!chargecaption.empty() && !chargeWarned_ && !death)
    if (Transform* body = Body()) Captions::Say(chargecaption, body->position());
  chargeWarned_ = true;
}

bool GrazingAnimal::PredatorFrame(bool charging, std::string_view alarmClip, std::string_view deathClip) {
  Transform* body = Body();
  if (!body) return false;
  FollowGround(*body);
  if (GUI_Controller::gameover) return false;
  // Not guarded by bulletfire: a fresh Waitlook starts every frame until the first one ends.
  if (FPSInputController::firestatus && animstate && !charging) {
    StartCoroutine(Waitlook());
    PlayClip(alarmClip);
  }
  if (death) return false;
  return !PredatorHitTest(deathClip);
}

bool GrazingAnimal::RunAttackPoints(float& stage, std::initializer_list<Transform*> points, float arrive,
                                    bool runAtArrive) {
  int n = 0;
  for (Transform* p : points) {
    ++n;
    if (stage != n) continue;
    const float d = p ? Measure(p->position()) : 0;
    if (p && (d > arrive || (runAtArrive && d == arrive))) Move(p->position(), runSpeed, "run");
    if (d < arrive) stage = static_cast<float>(n + 1);
  }
  return stage == n + 1;
}

void GrazingAnimal::Wound(float amount) {
  if (PlayerHealth::playerhealth >= 0) PlayerHealth::playerhealth -= amount;
}

}  // namespace game

#include "dino/flying_dino.h"

#include "dino/dino_missions.h"
#include "dino/dino_mission_controller.h"
#include "dino/kill_camera.h"
#include "mission/hunt_record.h"
#include "platform/anim/anim.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "player/hit_body.h"
#include "progress/progress_keys.h"
#include "progress/progress_rules.h"
#include "progress/wallet.h"

namespace game {

using namespace platform;

void FlyingDino::Start() {
  zone_ = GetComponent<Hit_Body>();
  if (!gun) gun = GameObject::FindWithTag("Gun");
  controller_ = GameplayController::Find();
}

void FlyingDino::Update() {
  if (pathfollow) {
    if (GameObject* t = target.get()) {
      const Vector3 to = t->transform()->position();
      if (Distance(transform()->position(), to) > 1e-3f) transform()->LookAt(to);
      transform()->SetPosition(MoveTowards(transform()->position(), to, speed * Time::deltaTime));
    }
  }
  Hit_Body* zone = zone_.get();
  bodyshoot = zone && zone->bodyshoot;
  if (!bodyshoot) return;
  // Each hit is taken once, so one hit brings one slow motion.
  bodyshoot = false;
  zone->bodyshoot = false;
  if (hitCheck) return;  // falling already: the corpse is done with
  auto* animator = GetComponent<Animator>();
  if (zone->hitCount == 1) {
    if (animator) animator->SetBool("FlightGrowl", true);
  } else if (zone->hitCount >= 2) {
    if (auto* body = GetComponent<Rigidbody>()) {
      body->useGravity = true;
      body->isKinematic = false;
    }
    if (animator) animator->SetBool("Die", true);
    hitCheck = true;
    GameplayController* c = controller_.get();
    if (!c || c->addDeadShark()) HuntRecord::CountKill(gameObject()->name, {}, {wallet::Paying(dino::kFlyingKillCash)});
    Destroy(gameObject(), kRemoveDelay);
    pathfollow = false;
  }
  KillCamera::Begin(actionCam.get(), gun.get());
  ++holds_;
  StartCoroutine(WaitActionCamera(KillCamera::kHold));
}

Routine FlyingDino::WaitActionCamera(double waitTime) {
  co_await Wait(waitTime);
  if (holds_ > 0) --holds_;
  KillCamera::End(actionCam.get(), gun.get());
}

// The camera's hold count is shared, so a hold left behind would keep the slow motion on and the
// rifle hidden for later hits too.
void FlyingDino::OnDestroy() {
  for (; holds_ > 0; --holds_) KillCamera::End(actionCam.get(), gun.get());
}

}  // namespace game

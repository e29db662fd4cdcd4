#include "animals/idle_animal.h"

#include "animals/ground_following.h"
#include "mission/hunt_record.h"
#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "platform/anim/anim.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "player/hit_body.h"
#include "progress/progress_rules.h"

namespace game {

using namespace platform;

namespace {

// The kill every idle animal shares: its sound (when "FX" is 1) on the
// component's own object, the tag "deadbody", "death" on the body, the body's
// collider off, one more killed animal.
void KillIdle(Behaviour& self, Transform* body, const AudioClipPtr& sound) {
  if (sound && progress::EffectsOn())
    if (auto* source = self.GetComponent<AudioSource>()) source->PlayOneShot(sound);
  self.gameObject()->tag = "deadbody";
  if (body) {
    if (auto* clips = body->GetComponent<Animation>()) clips->Play("death");
    if (auto* collider = body->GetComponent<Collider>()) collider->SetEnabled(false);
  }
  DragonCounter::AddPlainKill(self.gameObject()->name);
  HuntRecord::CountKill(self.gameObject()->name);
}

}  // namespace

// ---------------------------------------------------------------- Wolf_Idle

void Wolf_Idle::Awake() {
  animstate = true;
  death = false;
  // Hits are matched on the body's name, while KillIdle records the kill under this component's
  // own object; the two may be different objects.
  if (Transform* body = myTransform.get()) transformname = body->gameObject()->name;
}

Routine Wolf_Idle::Waitlook() {
  bulletfire = true;
  co_await Wait(waittime);
  attackmode = true;
}

void Wolf_Idle::Update() {
  Transform* body = myTransform.get();
  if (body) FollowGround(*body);
  if (GUI_Controller::gameover || death) return;
  if (transformname == Hit_Body::name && animstate) {
    KillIdle(*this, body, deathsound);
    // Hit_Body::name is left as it was and can still match next frame, so these flags are what
    // keeps the wolf from being killed and counted again.
    animstate = false;
    death = true;
  }
  // Standing, the wolf plays nothing: its resting pose is the body's default clip.
}

// ---------------------------------------------------------------- Rabbit_Idle

void Rabbit_Idle::Awake() {
  animstatus = true;
  death = false;
  objname = gameObject()->name;
}

void Rabbit_Idle::Update() {
  if (GUI_Controller::gameover || death) return;
  Transform* body = Myself.get();
  if (objname == Hit_Body::name && animstatus) {
    KillIdle(*this, body, deathsound);
    animstatus = false;
    death = true;
  } else if (animstatus && body) {
    // Asked for every frame while alive, but not on the frame of the kill, where it would compete
    // with the "death" clip just started.
    if (auto* clips = body->GetComponent<Animation>()) clips->CrossFade("idle1", 0.1f);
  }
}

// ---------------------------------------------------------------- BoarController_Idle

void BoarController_Idle::Awake() {
  death = false;
  animstate = true;
  // The boar's body is its own transform, so any scene value is overwritten here.
  myTransform = transform();
  transformname = gameObject()->name;
}

void BoarController_Idle::Update() {
  Transform* body = myTransform.get();
  if (body) FollowGround(*body);
  if (GUI_Controller::gameover || death) return;
  if (transformname == Hit_Body::name && animstate) {
    KillIdle(*this, body, deathsound);
    animstate = false;
    death = true;
  } else if (animstate && body) {
    if (auto* clips = body->GetComponent<Animation>()) clips->Play("idle1");
  }
}

}  // namespace game

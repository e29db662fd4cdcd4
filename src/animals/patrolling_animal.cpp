#include "animals/patrolling_animal.h"

#include "animals/ground_following.h"
#include "mission/hunt_record.h"
#include "mission/kill_counter.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "player/hit_body.h"
#include "progress/progress_rules.h"

namespace game {

using namespace platform;

bool PatrollingAnimal::FollowMyselfOnGround() {
  Transform* body = Myself.get();
  if (!body) {
    if (!reportedNoBody_) Debug::Log("animals", gameObject()->name + " has no body (Myself)");
    reportedNoBody_ = true;
    return false;
  }
  FollowGround(*body);
  return true;
}

bool PatrollingAnimal::NameKill(std::string_view deathClip) {
  if (Hit_Body::name != objname || !animstatus) return false;
  if (deathsound && progress::EffectsOn())
    if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(deathsound);
  gameObject()->tag = "deadbody";
  PlayClip(deathClip);
  if (Transform* body = Myself.get())
    if (auto* collider = body->GetComponent<Collider>()) collider->SetEnabled(false);
  animstatus = false;
  DragonCounter::AddPlainKill(gameObject()->name);
  HuntRecord::CountKill(gameObject()->name);
  death = true;
  return true;
}

bool PatrollingAnimal::MeasurePlayer() {
  Transform* body = Myself.get();
  Transform* target = myplayer.get();
  // On failure distance keeps its previous value, so callers need the result to know whether it is
  // fresh.
  if (!body || !target) return false;
  distance = Distance(body->position(), target->position());
  return true;
}

void PatrollingAnimal::RunAtPlayer(float step) {
  if (Transform* target = myplayer.get()) StepToward(target->position(), step);
}

}  // namespace game

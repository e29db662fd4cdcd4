#include "animals/grazing_animal.h"

#include "animals/ground_following.h"
#include "animals/steering.h"
#include "mission/dragon_counter.h"
#include "mission/gui_controller.h"
#include "mission/player_health.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "player/fps_input_controller.h"
#include "player/hit_body.h"
#include "progress/progress_rules.h"

namespace game {

using namespace platform;

namespace {
constexpr float kArrive = 3;  // waypoint reach of the route, the flight and most of the charges
}

void GrazingAnimal::Awake() {
  if (Transform* body = Body()) transformname = body->gameObject()->name;
  bulletfire = false;
  death = false;
  animstate = true;
}

Routine GrazingAnimal::Waitlook() {
  bulletfire = true;
  co_await Wait(family_.alarmDelay);
  EndAlarmDelay();
}

Routine GrazingAnimal::Waitone(float waitTime) {
  co_await Wait(waitTime);
  number = 1;
}

Routine GrazingAnimal::Waittwo(float waitTime) {
  co_await Wait(waitTime);
  number = 2;
}

Routine GrazingAnimal::Waitthree(float waitTime) {
  co_await Wait(waitTime);
  number = 3;
}

Routine GrazingAnimal::Waitfour(float waitTime) {
  co_await Wait(waitTime);
  number = 4;
}

Transform* GrazingAnimal::Body() {
  Transform* body = myTransform.get();
  if (!body && !reportedNoBody_) {
    reportedNoBody_ = true;
    Debug::Log("animals", gameObject()->name + " has no body (myTransform) and stands still");
  }
  return body;
}

Animation* GrazingAnimal::Clips() const {
  Transform* body = myTransform.get();
  return body ? body->GetComponent<Animation>() : nullptr;
}

void GrazingAnimal::PlayClip(std::string_view clip) {
  if (Animation* a = Clips()) a->Play(clip);
}

float GrazingAnimal::Measure(Vector3 point) {
  if (Transform* body = myTransform.get()) distance = SteeringDistance(*body, point);
  return distance;
}

void GrazingAnimal::Move(Vector3 point, float speed, std::string_view clip) {
  if (Transform* body = myTransform.get()) SteerToward(*body, Clips(), point, speed, clip, rotationSpeed);
}

bool GrazingAnimal::RouteLeg(Transform* point, int leg) {
  // A waypoint the scene left out holds the animal where it stands.
  if (!point) return false;
  const float d = Measure(point->position());
  if (d > kArrive) Move(point->position(), moveSpeed, "walk");
  if (d >= kArrive) return false;
  PlayClip(family_.pauseClips[leg]);
  const float pause = family_.pauses[leg];
  // Standing at the waypoint, a new wait starts every frame; all of them set the
  // same stage, so the first to end moves the animal on and the rest change nothing.
  switch (leg) {
    case 0:
    case 4: StartCoroutine(Waitone(pause)); break;
    case 1: StartCoroutine(Waittwo(pause)); break;
    case 2: StartCoroutine(Waitthree(pause)); break;
    case 3: StartCoroutine(Waitfour(pause)); break;
  }
  return true;
}

void GrazingAnimal::StepRoute() {
  // Only the stage `number` holds runs; the waits change it only when they end.
  if (starttar) {
    if (RouteLeg(starttarget.get(), 0)) starttar = false;
  } else if (number == 1) {
    RouteLeg(target2.get(), 1);
  } else if (number == 2) {
    RouteLeg(target3.get(), 2);
  } else if (number == 3) {
    RouteLeg(target4.get(), 3);
  } else if (number == 4) {
    RouteLeg(starttarget.get(), 4);
  }
}

void GrazingAnimal::PlayDeathSound() {
  if (!deathsound || !progress::EffectsOn()) return;
  if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(deathsound);
}

bool GrazingAnimal::PredatorHitTest(std::string_view deathClip) {
  // Every predator whose body bears the struck zone's name dies of the one hit.
  if (Hit_Body::name != transformname || !animstate) return false;
  PlayDeathSound();
  gameObject()->tag = "deadbody";
  PlayClip(deathClip);
  if (Transform* body = myTransform.get())
    if (auto* collider = body->GetComponent<Collider>()) collider->SetEnabled(false);
  animstate = false;
  DragonCounter::killedanimals += 1;
  death = true;
  return true;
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

#include "animals/route_walker.h"

#include "animals/steering.h"
#include "mission/hunt_record.h"
#include "mission/kill_counter.h"
#include "mission/mission_rules.h"
#include "platform/anim/anim.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/gui/gui.h"
#include "platform/physics/physics.h"
#include "player/hit_body.h"
#include "player/hit_head.h"
#include "progress/progress_rules.h"

namespace game {

using namespace platform;

namespace {
constexpr float kArrive = 3;  // waypoint reach of the route
// How high above the body a stag's kill label appears.
constexpr float kLabelHeight = 2.6f;
}  // namespace

void StagZones::CopyZoneFlags() {
  if (Hit_Head* head = headhit.get()) headshoot = head->headshoot;
  if (Hit_Body* body = bodyhit.get()) bodyshoot = body->bodyshoot;
}

void RouteWalker::Awake() {
  if (Transform* body = Body()) transformname = body->gameObject()->name;
  death = false;
  animstate = true;
}

Routine RouteWalker::Waitone(float waitTime) {
  co_await Wait(waitTime);
  number = 1;
}

Routine RouteWalker::Waittwo(float waitTime) {
  co_await Wait(waitTime);
  number = 2;
}

Routine RouteWalker::Waitthree(float waitTime) {
  co_await Wait(waitTime);
  number = 3;
}

Routine RouteWalker::Waitfour(float waitTime) {
  co_await Wait(waitTime);
  number = 4;
}

Transform* RouteWalker::Body() {
  Transform* body = myTransform.get();
  if (!body && !reportedNoBody_) {
    reportedNoBody_ = true;
    Debug::Log("animals", gameObject()->name + " has no body (myTransform) and stands still");
  }
  return body;
}

Animation* RouteWalker::Clips() const {
  Transform* body = myTransform.get();
  return body ? body->GetComponent<Animation>() : nullptr;
}

void RouteWalker::PlayClip(std::string_view clip) {
  if (Animation* a = Clips()) a->Play(clip);
}

float RouteWalker::Measure(Vector3 point) {
  if (Transform* body = myTransform.get()) distance = SteeringDistance(*body, point);
  return distance;
}

void RouteWalker::Move(Vector3 point, float speed, std::string_view clip) {
  if (Transform* body = myTransform.get()) SteerToward(*body, Clips(), point, speed, clip, rotationSpeed);
}

bool RouteWalker::RouteLeg(Transform* point, int leg) {
  // A waypoint the scene left out holds the animal where it stands.
  if (!point) return false;
  const float d = Measure(point->position());
  if (d > kArrive) Move(point->position(), moveSpeed, route_.moveClip);
  if (d >= kArrive) return false;
  PlayClip(route_.pauseClips[leg]);
  const float pause = route_.pauses[leg];
  // Standing at the waypoint, a new wait starts every frame; all of them set the
  // same stage, so the first to end moves the animal on.
  switch (leg) {
    case 0:
    case 4: StartCoroutine(Waitone(pause)); break;
    case 1: StartCoroutine(Waittwo(pause)); break;
    case 2: StartCoroutine(Waitthree(pause)); break;
    case 3: StartCoroutine(Waitfour(pause)); break;
  }
  return true;
}

void RouteWalker::StepRoute() {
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

void RouteWalker::PlayDeathSound() {
  if (!deathsound || !progress::EffectsOn()) return;
  if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(deathsound);
}

bool RouteWalker::PredatorHitTest(std::string_view deathClip) {
  if (Hit_Body::name != transformname || !animstate) return false;
  PlayDeathSound();
  gameObject()->tag = "deadbody";
  PlayClip(deathClip);
  if (Transform* body = myTransform.get())
    if (auto* collider = body->GetComponent<Collider>()) collider->SetEnabled(false);
  animstate = false;
  DragonCounter::AddPlainKill(gameObject()->name);
  HuntRecord::CountKill(gameObject()->name);
  death = true;
  return true;
}

bool RouteWalker::StagHitTest(const StagZones& zones, const KillLabels& labels) {
  // The head has priority: while its flag is up the body is not looked at, so
  // a bullet that flags both zones counts one head shot.
  if (zones.headshoot) {
    Hit_Head* head = zones.headhit.get();
    if (!head || head->headname != transformname) return false;
    StagKill(zones, "head shoot", labels.head, DragonCounter::headshoots, record::KillZone::Head);
    return true;
  }
  if (zones.bodyshoot) {
    Hit_Body* body = zones.bodyhit.get();
    if (!body || body->bodyname != transformname) return false;
    StagKill(zones, "body shoot", labels.body, DragonCounter::bodyshoots, record::KillZone::Body);
    return true;
  }
  return false;
}

void RouteWalker::StagKill(const StagZones& zones, const char* log, const char* label, int& counter,
                           record::KillZone zone) {
  Debug::Log(log);
  if (!animstate) return;
  const record::Kill kill = HuntRecord::CountKill(gameObject()->name, zone);
  if (zones.labelobject.valid())
    if (Transform* body = myTransform.get()) {
      GameObject* copy =
          Instantiate(zones.labelobject, body->position() + Vector3(0, kLabelHeight, 0), body->rotation(), body);
      if (auto* text = copy->GetComponentInChildren<Text3D>())
        text->text = record::LabelWithDistance(label, kill.distance);
    }
  PlayDeathSound();
  gameObject()->tag = "deadbody";
  // The stag's collider stays on: a dead stag still stops bullets.
  PlayClip("death");
  animstate = false;
  if (DragonCounter::CountsToward(gameObject()->name)) counter = rules::CountOneMore(counter);
  death = true;
}

}  // namespace game

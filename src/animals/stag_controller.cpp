#include "animals/stag_controller.h"

#include "animals/ground_following.h"
#include "mission/mission_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "player/hunt_touch_controls.h"
#include "player/hit_head.h"

namespace game {

using namespace platform;

namespace {

constexpr float kArrive = 3;

const GrazingAnimal::Family kStag{3, {"walk", {"idle1", "idle2", "idle1", "idle2", "idle1"}, {3, 2.8f, 3, 2.8f, 2}}};
const GrazingAnimal::Family kSnowStag{4,
                                      {"walk", {"idle1", "idle2", "idle1", "idle2", "idle1"}, {4, 3.8f, 4, 3.8f, 3}}};

}  // namespace

void FleeingStag::Awake() {
  GrazingAnimal::Awake();
  runmode = false;
  runnumber = 1;
  if (Hit_Head* head = headhit.get()) headshoot = head->headshoot;
}

void FleeingStag::Update() {
  Transform* body = Body();
  if (!body) return;
  FollowGround(*body);
  CopyZoneFlags();
  if (GUI_Controller::gameover) return;
  BeforeAlarm();
  if (AlarmTest()) {
    StartCoroutine(Waitlook());
    PlayClip("idle2");
  }
  if (death) return;
  if (StagHitTest(*this, labels_)) return;
  if (runmode) Flee();
  if (RouteRuns()) StepRoute();
}

void FleeingStag::Flee() {
  // Each escape point reached hands over to the next in the same frame; a point
  // the scene left out is passed over.
  if (runnumber == 1) {
    Transform* p = runpoint1.get();
    const float d = p ? Measure(p->position()) : 0;
    if (p && d > kArrive) Move(p->position(), runSpeed, "run");
    if (d < kArrive) runnumber = 2;
  }
  if (runnumber == 2) {
    Transform* p = runpoint2.get();
    const float d = p ? Measure(p->position()) : 0;
    if (p && d > kArrive) Move(p->position(), runSpeed, "run");
    if (d < kArrive) runnumber = 3;
  }
  if (runnumber == 3) {
    Transform* p = runpoint3.get();
    const float d = p ? Measure(p->position()) : 0;
    if (p && d > kArrive) Move(p->position(), runSpeed, "run");
    // At the last point the stag stands watching, alive, until it is shot.
    if (d < kArrive) PlayClip("idle2");
  }
}

// ---------------------------------------------------------------- Stag_Controller

Stag_Controller::Stag_Controller() : FleeingStag(kStag, {"Head Shoot\n$50", "Body Shoot\n$25"}) {}

bool Stag_Controller::AlarmTest() {
  // Not guarded by bulletfire: a fresh Waitlook starts every frame until the
  // first one ends, and all of them set the same flags.
  return FPSInputController::firestatus && animstate && !runmode;
}

// ---------------------------------------------------------------- Stag_Controller_Snow

Stag_Controller_Snow::Stag_Controller_Snow() : FleeingStag(kSnowStag, {"Head Shoot \n$50", "Body Shoot \n$25"}) {}

void Stag_Controller_Snow::Awake() {
  FleeingStag::Awake();
  playerdistance = 0;
}

void Stag_Controller_Snow::BeforeAlarm() {
  if (Transform* p = player.get()) playerdistance = Distance(transform()->position(), p->position());
}

bool Stag_Controller_Snow::AlarmTest() {
  // Without a player there is nothing to be near: the snow stag is never alarmed.
  if (!player.get()) return false;
  return playerdistance < 25 && FPSInputController::firestatus && animstate && !runmode && !bulletfire;
}

}  // namespace game

#include "animals/stag_walker.h"

#include "animals/ground_following.h"
#include "mission/mission_controller.h"
#include "platform/core/transform.h"
#include "player/hit_head.h"

namespace game {

using namespace platform;

namespace {
const RouteWalker::Route kWalking{"walk", {"idle1", "idle2", "idle1", "idle2", "idle1"}, {3, 2.8f, 3, 2.8f, 2}};
// No first approach: the first slot is never used.
const RouteWalker::Route kHeadShoot{"walk", {"", "idle2", "idle1", "idle2", "idle1"}, {0, 3.8f, 4, 3.8f, 3}};
}  // namespace

// myTransform is set before the base set-up, which takes the body's name from it.
void StagWalker::Awake() {
  if (ownBody_) myTransform = transform();
  RouteWalker::Awake();
  if (Hit_Head* head = headhit.get()) headshoot = head->headshoot;
}

void StagWalker::Update() {
  Transform* body = Body();
  if (!body) return;
  FollowGround(*body);
  CopyZoneFlags();
  if (GUI_Controller::gameover || death) return;
  // A kill ends the frame, so a stag just shot takes no further route step.
  if (StagHitTest(*this, labels_)) return;
  StepRoute();
}

StagController_Walking::StagController_Walking()
    : StagWalker(kWalking, {"Head Shoot\n$50", "Body Shoot\n$25"}, false) {}

StagHeadShoot_Controller::StagHeadShoot_Controller()
    : StagWalker(kHeadShoot, {"Head Shoot \n$50", "Body Shoot \n$25"}, true) {}

void StagHeadShoot_Controller::Awake() {
  StagWalker::Awake();
  // Stage 1 with starttar cleared skips the first approach: target2 comes first.
  starttar = false;
  number = 1;
}

}  // namespace game

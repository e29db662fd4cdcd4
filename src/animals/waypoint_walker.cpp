#include "animals/waypoint_walker.h"

#include "animals/ground_following.h"
#include "mission/mission_controller.h"
#include "platform/core/transform.h"

namespace game {

using namespace platform;

namespace {
const RouteWalker::Route kWolf{
    "walk", {"idleNormal", "howl", "idleNormal", "howl", "idleNormal"}, {3, 2.8f, 3, 2.8f, 2}};
const RouteWalker::Route kRabbit{"run", {"idle1", "idle2", "idle1", "idle2", "idle1"}, {2, 2, 2, 2.8f, 2}};
const RouteWalker::Route kBoar{"walk", {"idle1", "idle2", "idle1", "idle2", "idle1"}, {3, 2.8f, 3, 2.8f, 2}};
}  // namespace

void WaypointWalker::Awake() {
  // This must come before the base set-up, which takes from the body the name a hit is matched
  // against.
  if (ownBody_) myTransform = transform();
  RouteWalker::Awake();
}

void WaypointWalker::Update() {
  Transform* body = Body();
  if (!body) return;
  // Ground following comes before the death test, so a dead body still settles on the terrain.
  FollowGround(*body);
  if (GUI_Controller::gameover || death) return;
  if (PredatorHitTest("death")) return;
  StepRoute();
}

Wolf_Controller_New::Wolf_Controller_New() : WaypointWalker(kWolf, false) {}
Rabbit_ControllerNew::Rabbit_ControllerNew() : WaypointWalker(kRabbit, false) {}
BoarController_Walk::BoarController_Walk() : WaypointWalker(kBoar, true) {}

}  // namespace game

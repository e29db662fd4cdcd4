#pragma once
// Ducks and eagles that fly a loop of four waypoints, climbing and diving
// toward each in turn with no pause; a body hit that names the bird ends its
// flight at once, counts the kill there and then, and drops it to the ground.
#include <string>

#include "animals/bird_fall.h"

namespace game {

class WaypointBird : public platform::Behaviour, public BirdFall {
 public:
  float moveSpeed = 3;      // flying speed, units per second
  float rotationSpeed = 3;  // turning factor
  platform::Ref<platform::Transform> starttarget, target2, target3, target4;
  platform::Ref<platform::Transform> myTransform;  // the body that flies, turns and is animated
  float distance = 0;                              // latest distance to the current waypoint
  bool starttar = true;                            // heading for starttarget for the first time
  float number = 0;                                // loop stage 1..4, 0 before the first arrival
  std::string transformname;
  bool death = false;     // hit
  bool deadcount = true;  // the kill is still to be counted

 protected:
  WaypointBird(const char* flyClip, const char* landingClip) : flyClip_(flyClip), landingClip_(landingClip) {}

  void Awake() override;
  void Update() override;

 private:
  void Fly();
  // A leg toward `point`: steers while farther than 3 units; true once within
  // them (a missing waypoint is passed over).
  bool Leg(platform::Transform* point);

  const char* flyClip_;
  const char* landingClip_;
};

class Duck_ControllerNew : public WaypointBird {
 public:
  Duck_ControllerNew() : WaypointBird("fly", "FallingToHitTheFloor") {}
};

class Eagle_controllerNew : public WaypointBird {
 public:
  Eagle_controllerNew() : WaypointBird("flyNormal", "hitTheGround") {}
};

}  // namespace game

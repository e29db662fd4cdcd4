#pragma once
// A duck that takes off on a signal: once DuckFly::fire is raised it takes
// off a second later and flies a loop of four waypoints, climbing and diving
// along its facing. Nothing in the hunt raises the signal, so a scene that
// wants the take-off raises it itself.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class DuckFly : public platform::Behaviour {
 public:
  static inline bool fire = false;  // while true, each duck starts its take-off

  float rotationSpeed = 3;
  float flyspeed = 8;
  platform::Ref<platform::Transform> one, two, three, four;
  platform::Ref<platform::Transform> target;  // the waypoint it flies at
  float distance = 0;
  bool flystate = false;  // flying

  platform::Routine Takeoff();

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace game

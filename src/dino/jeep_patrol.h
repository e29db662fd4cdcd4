#pragma once
// The player's jeep in the car-chase missions: it drives a looped route with
// its navigation agent, and every dinosaur tagged "Enemy" its trigger touches
// wakes (animator, agent and patrol enabled, the patrol set to follow the
// player for good, its first child switched on: the dinosaur's roar).
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace platform {
class NavMeshAgent;
}

namespace game {

class CarPatrol : public platform::Behaviour {
 public:
  std::vector<platform::Ref<platform::Transform>> points;  // the route, looped
  int destPoint = 0;                                       // the next point
  platform::Ref<platform::NavMeshAgent> agent;

  static constexpr float kArrived = 0.5f;

  void GotoNextPoint();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(platform::Collider* other) override;

 private:
  bool started_ = false;
};

}  // namespace game

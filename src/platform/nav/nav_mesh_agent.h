#pragma once
// An agent that walks the navigation mesh: given a destination it finds a path,
// moves along it over the ground at `speed` (speeding up and slowing down by
// `acceleration`), keeps clear of other agents and turns toward where it goes.
// A disabled agent stands still where it is and forgets its destination.
#include <limits>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

namespace nav_detail {
class NavWorld;
}

class NavMeshAgent : public Behaviour {
 public:
  ~NavMeshAgent() override;

  float speed = 3.5f;           // metres per second
  float acceleration = 8.0f;    // metres per second squared
  float angularSpeed = 120.0f;  // degrees per second
  float stoppingDistance = 0.0f;
  // Slow down to stop at the destination; without it the agent arrives at full
  // speed (and goes straight on to a destination set before it stops).
  bool autoBraking = true;
  float radius = 0.5f;
  float height = 2.0f;
  float baseOffset = 0.0f;  // the object stands this high above the surface
  bool updatePosition = true;
  bool updateRotation = true;
  bool isStopped = false;  // holds the agent without dropping its destination

  // Asks for a path to the nearest point of the mesh near `target`. The path is
  // worked out at the start of a later frame; until it is ready pathPending() is
  // true. False when the agent is not enabled on an active object.
  bool SetDestination(Vector3 target);
  Vector3 destination() const { return destination_; }
  bool pathPending() const { return pathPending_; }
  bool hasPath() const { return hasPath_; }
  // Along the path to its end; infinity while it is not known, 0 with no destination.
  float remainingDistance() const { return remaining_; }
  Vector3 velocity() const { return velocity_; }
  bool isOnNavMesh() const { return crowdIndex_ >= 0; }
  // Puts the agent somewhere else at once, dropping its path.
  bool Warp(Vector3 position);
  void ResetPath();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class nav_detail::NavWorld;
  static constexpr float kUnknown = std::numeric_limits<float>::infinity();
  void Forget();

  int crowdIndex_ = -1;
  Vector3 destination_{0, 0, 0};
  Vector3 target_{0, 0, 0};   // the destination as found on the mesh
  Vector3 written_{0, 0, 0};  // where the agent last put its object
  Vector3 velocity_{0, 0, 0};
  bool hasDestination_ = false;
  bool requested_ = false;  // set, not yet handed to the crowd
  bool pathPending_ = false;
  bool hasPath_ = false;
  bool arrived_ = false;
  bool stopApplied_ = false;
  bool finalRun_ = false;  // on the last straight run, at runSpeed_
  float runSpeed_ = 0;
  float remaining_ = 0;
  float appliedSpeed_ = -1, appliedAcceleration_ = -1, appliedRadius_ = -1, appliedHeight_ = -1;
};

}  // namespace platform

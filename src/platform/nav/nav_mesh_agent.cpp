/*
 * Keeps an agent's own record of its destination and path state, and registers it with the shared
 * NavWorld while enabled. SetDestination only notes the request in fields; no path is computed
 * here.
 */
#include "platform/nav/nav_mesh_agent.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/nav/nav_world.h"

namespace platform {

using nav_detail::NavWorld;

// Existing can return null, so removal is skipped when there is no world.
NavMeshAgent::~NavMeshAgent() {
  if (auto* w = NavWorld::Existing()) w->Remove(this);
}

void NavMeshAgent::OnEnable() {
  written_ = transform()->position();
  NavWorld::Get().Add(this);
}

void NavMeshAgent::OnDisable() {
  if (auto* w = NavWorld::Existing()) w->Remove(this);
  Forget();
}

// Clears the agent's fields only, so callers deal with the world's side first.
void NavMeshAgent::Forget() {
  hasDestination_ = requested_ = pathPending_ = hasPath_ = arrived_ = stopApplied_ = finalRun_ = false;
  remaining_ = 0;
  velocity_ = Vector3(0);
}

bool NavMeshAgent::SetDestination(Vector3 target) {
  if (!isActiveAndEnabled()) {
    Debug::Log("nav", "'" + (gameObject() ? gameObject()->name : std::string()) +
                          "': a destination needs an enabled agent on an active object");
    return false;
  }
  NavWorld::Get();
  destination_ = target;
  hasDestination_ = true;
  requested_ = true;
  pathPending_ = true;
  hasPath_ = false;
  arrived_ = false;
  // Not 0, which is what Forget leaves for an agent without a destination.
  remaining_ = kUnknown;
  return true;
}

bool NavMeshAgent::Warp(Vector3 position) {
  if (auto* w = NavWorld::Existing()) w->Drop(*this);
  transform()->SetPosition(position);
  // Read back after the move, so written_ matches what the transform reports.
  written_ = transform()->position();
  Forget();
  return true;
}

void NavMeshAgent::ResetPath() {
  if (auto* w = NavWorld::Existing()) w->StopMoving(*this);
  Forget();
}

}  // namespace platform

#include "dino/jeep_patrol.h"

#include "dino/walking_dino.h"
#include "platform/anim/anim.h"
#include "platform/core/game_object.h"
#include "platform/nav/nav.h"
#include "platform/physics/physics.h"

namespace game {

using namespace platform;

void CarPatrol::Awake() {
  agent = GetComponent<NavMeshAgent>();
  if (NavMeshAgent* a = agent.get()) a->autoBraking = false;
}

void CarPatrol::Start() {
  // Taken at start rather than creation: the agent is on the mesh only once enabled.
  GotoNextPoint();
}

void CarPatrol::GotoNextPoint() {
  if (points.empty()) return;
  NavMeshAgent* a = agent.get();
  destPoint %= static_cast<int>(points.size());
  if (Transform* t = points[static_cast<std::size_t>(destPoint)].get(); t && a) a->SetDestination(t->position());
  destPoint = (destPoint + 1) % static_cast<int>(points.size());
}

void CarPatrol::Update() {
  NavMeshAgent* a = agent.get();
  if (a && !a->pathPending() && a->remainingDistance() < kArrived) GotoNextPoint();
}

void CarPatrol::OnTriggerEnter(Collider* other) {
  if (!other) return;
  GameObject* go = other->gameObject();
  if (!go->CompareTag("Enemy")) return;
  if (auto* animator = go->GetComponent<Animator>()) animator->SetEnabled(true);
  if (auto* a = go->GetComponent<NavMeshAgent>()) a->SetEnabled(true);
  if (auto* patrol = go->GetComponent<Patrol>()) {
    patrol->SetEnabled(true);
    patrol->carChase = true;
  }
  if (go->transform()->childCount() > 0) go->transform()->GetChild(0)->gameObject()->SetActive(true);
}

}  // namespace game

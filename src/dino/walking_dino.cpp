#include "dino/walking_dino.h"

#include "dino/dino_missions.h"
#include "dino/dino_mission_controller.h"
#include "dino/kill_camera.h"
#include "mission/hunt_record.h"
#include "platform/anim/anim.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/gui/gui.h"
#include "platform/nav/nav.h"
#include "player/hit_body.h"
#include "player/hit_head.h"
#include "progress/progress_keys.h"
#include "progress/progress_rules.h"
#include "progress/wallet.h"

namespace game {

using namespace platform;

void Patrol::Awake() {
  agent = GetComponent<NavMeshAgent>();
  // Straight on from one leg to the next, with no slowing at each point.
  if (NavMeshAgent* a = agent.get()) a->autoBraking = false;
  GotoNextPoint();
}

void Patrol::Start() {
  if (!gun) gun = GameObject::FindWithTag("Gun");
  controller_ = GameplayController::Find();
  // At creation the agent was not yet on the mesh to take the first leg.
  if (NavMeshAgent* a = agent.get(); a && a->isActiveAndEnabled() && !a->pathPending() && !a->hasPath())
    GotoNextPoint();
}

Transform* Patrol::PlayerTransform() {
  if (!player_)
    if (GameObject* p = GameObject::FindWithTag("Player")) player_ = p->transform();
  return player_.get();
}

void Patrol::GotoNextPoint() {
  if (points.empty()) return;
  NavMeshAgent* a = agent.get();
  if (!a || !a->isActiveAndEnabled()) return;  // asleep: nowhere to go yet
  if (pathFollow) {
    const int pick = Random::Range(0, std::min<int>(4, static_cast<int>(points.size())));
    if (Transform* t = points[static_cast<std::size_t>(pick)].get()) a->SetDestination(t->position());
  } else if (Transform* p = PlayerTransform()) {
    a->SetDestination(p->position());
  }
}

void Patrol::SetBool(const char* name, bool value) {
  if (auto* animator = GetComponent<Animator>()) animator->SetBool(name, value);
}

void Patrol::Update() {
  if (dead_) {
    // A hit on the body has enabled the patrol and the agent again: the body stays down.
    if (Hit_Body* body = bodyhit.get()) body->bodyshoot = false;
    if (Hit_Head* head = headhit.get()) head->headshoot = false;
    if (NavMeshAgent* a = agent.get()) a->SetEnabled(false);
    SetEnabled(false);
    return;
  }
  Transform* player = PlayerTransform();
  NavMeshAgent* a = agent.get();
  if (carChase && player && a) a->SetDestination(player->position());
  const float toPlayer = player ? Distance(transform()->position(), player->position()) : 1e9f;
  if (toPlayer < kReach) {
    if (GameplayController* c = controller_.get()) c->timeOverCheck();
  }

  Hit_Body* body = bodyhit.get();
  Hit_Head* head = headhit.get();
  headshoot = head && head->headshoot;
  bodyshoot = body && body->bodyshoot;
  if (headshoot || bodyshoot) {
    chase = true;
    if (body) body->bodyshoot = false;
    if (head) head->headshoot = false;
    Debug::Log("Start Chase");
    const int bodyCount = body ? body->hitCount : 0;
    const int headCount = head ? head->hitCount : 0;
    if (bodyCount > 1 || headCount >= 2) {
      Die(bodyCount <= 1);
    } else if (bodyCount == 1) {
      pathFollow = false;
      GotoNextPoint();
      SetBool("ToChase", true);
    }
    KillCamera::Begin(actionCam.get(), gun.get());
    ++holds_;
    StartCoroutine(WaitActionCamera(KillCamera::kHold));
    if (dead_) return;
  }

  if (toPlayer < distanceCheck) {
    if (!pathFollow) return;
    SetBool("ToChase", true);
    pathFollow = false;
    GotoNextPoint();
  }
  if (pathFollow && a && !a->pathPending() && a->remainingDistance() < kArrived) {
    // Rest a while at the point.
    pathFollow = false;
    SetEnabled(false);
    a->SetEnabled(false);
    SetBool("IdleToWalk", false);
    SetBool("WalkToIdle", true);
    StartCoroutine(Waitone(Random::Range(kRestMin, kRestMax)));
  }
}

void Patrol::Die(bool byHead) {
  dead_ = true;
  pathFollow = false;
  SetEnabled(false);
  if (NavMeshAgent* a = agent.get()) a->SetEnabled(false);
  SetBool("ToDie", true);
  // Off the radar, and no car wakes a corpse.
  gameObject()->tag = "deadbody";
  const int cash = byHead ? dino::kHeadKillCash : dino::kBodyKillCash;
  GameplayController* c = controller_.get();
  // A kill after the mission's result is decided neither counts nor pays.
  const bool counted = !c || c->addDeadShark();
  if (GameObject* bonus = bonusText.get()) {
    bonus->SetActive(true);
    if (Transform* face = bonus->transform()->childCount() > 0 ? bonus->transform()->GetChild(0) : nullptr)
      if (auto* text = face->GetComponent<Text3D>()) text->text = counted ? (byHead ? "$50+" : "$30+") : "";
  }
  // The kill's row and its cash reach the store in one transaction.
  if (counted)
    HuntRecord::CountKill(gameObject()->name, byHead ? record::KillZone::Head : record::KillZone::Body,
                          {wallet::Paying(cash)});
}

Routine Patrol::Waitone(double waitTime) {
  co_await Wait(waitTime);
  if (chase || dead_) co_return;
  pathFollow = true;
  if (NavMeshAgent* a = agent.get()) a->SetEnabled(true);
  SetEnabled(true);
  GotoNextPoint();
  SetBool("IdleToWalk", true);
  SetBool("WalkToIdle", false);
}

Routine Patrol::WaitActionCamera(double waitTime) {
  co_await Wait(waitTime);
  if (holds_ > 0) --holds_;
  KillCamera::End(actionCam.get(), gun.get());
}

void Patrol::OnDestroy() {
  // A dinosaur taken away mid slow motion must not leave the rifle hidden.
  for (; holds_ > 0; --holds_) KillCamera::End(actionCam.get(), gun.get());
}

}  // namespace game

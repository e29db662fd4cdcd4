#include "animals/tagged_patrol.h"

#include "mission/mission_controller.h"
#include "platform/anim/anim.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace game {

using namespace platform;

namespace {

constexpr float kFade = 0.1f;

// Depth first under `root` (not `root` itself), active objects only, as a tag search finds them.
GameObject* FindTaggedUnder(const Transform& root, const std::string& tag) {
  for (Transform* child : root.children()) {
    GameObject* go = child->gameObject();
    // An inactive object is skipped together with everything under it.
    if (!go->activeInHierarchy()) continue;
    if (go->CompareTag(tag)) return go;
    if (GameObject* found = FindTaggedUnder(*child, tag)) return found;
  }
  return nullptr;
}

}  // namespace

bool TaggedPatrol::Arrived(Vector3 position, Vector3 destination) {
  const float dx = position.x - destination.x, dz = position.z - destination.z;
  // Squares are compared, which spares a square root: the limit is 0.0025, so offsets of 0.03 and
  // 0.03 (0.0018) count as arrived, 0.04 and 0.04 (0.0032) do not.
  return dx * dx + dz * dz < kArrival * kArrival;
}

void TaggedPatrol::Awake() {
  animstatus = true;
  death = false;
  objname = gameObject()->name;
  // If this is still null, FindTagged goes straight to the whole scene.
  if (!patrolArea.get()) patrolArea = transform()->parent();
  // The upper bound is exclusive, so the draw gives 1, 2 or 3. Draws may repeat.
  way1 = Random::Range(1, 4);
  way2 = Random::Range(1, 4);
  way3 = Random::Range(1, 4);
  path = 0;
  if (!GUI_Controller::gameover) CrossFadeClip(moveClip_);
  // Without its target the animal stays where it is until the next one.
  targetPosition = transform()->position();
  // Leg 0 heads for way3, so the first arrival leads on to way1.
  SetDestination(way3);
}

GameObject* TaggedPatrol::FindTagged(std::string_view prefix, int n) {
  const std::string tag = std::string(prefix) + std::to_string(n);
  if (Transform* area = patrolArea.get())
    if (GameObject* local = FindTaggedUnder(*area, tag)) return local;
  if (GameObject* any = GameObject::FindWithTag(tag)) return any;
  // The brackets keep one tag from matching inside a longer one, as "target1" would in "target10".
  if (reportedMissing_.find("[" + tag + "]") == std::string::npos) {
    reportedMissing_ += "[" + tag + "]";
    Debug::Log("animals", gameObject()->name + " finds no object tagged " + tag);
  }
  return nullptr;
}

void TaggedPatrol::SetDestination(int way) {
  GameObject* target = FindTagged("target", way);
  // When no target is found, player becomes null but targetPosition keeps the point just reached,
  // so the new leg counts as arrived at its next test and the patrol moves on.
  player = target;
  if (target) targetPosition = target->transform()->position();
}

void TaggedPatrol::PatrolStep() {
  CrossFadeClip(moveClip_);
  const Vector3 here = transform()->position();
  // Each target reached hands over to the next in the same frame, so targets
  // drawn twice are passed at once.
  if (path == 0 && Arrived(here, targetPosition)) {
    path = 1;
    SetDestination(way1);
  }
  if (path == 1 && Arrived(here, targetPosition)) {
    path = 2;
    SetDestination(way2);
  }
  if (path == 2 && Arrived(here, targetPosition)) {
    path = 0;
    SetDestination(way3);
  }
  // The height is taken afresh each frame, because the animal's own may have changed since the
  // target was set.
  targetPosition.y = here.y;
  StepToward(targetPosition, Speed * Time::deltaTime);
}

void TaggedPatrol::StepToward(Vector3 destination, float step) {
  Transform* self = transform();
  const Vector3 here = self->position();
  destination.y = here.y;
  // Standing on the point there is nothing to face.
  if (glm::length(Vector2(here.x - destination.x, here.z - destination.z)) > 1e-4f) self->LookAt(destination);
  self->SetPosition(MoveTowards(here, destination, step));
}

Animation* TaggedPatrol::Clips() const {
  Transform* body = Myself.get();
  return body ? body->GetComponent<Animation>() : nullptr;
}

void TaggedPatrol::PlayClip(std::string_view clip) {
  if (Animation* a = Clips()) a->Play(clip);
}

void TaggedPatrol::CrossFadeClip(std::string_view clip) {
  if (Animation* a = Clips()) a->CrossFade(clip, kFade);
}

}  // namespace game

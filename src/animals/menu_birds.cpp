/*
 * Flies the menu duck from point to point, with path telling which one it is heading for: 0 is
 * point3, 1 is point1 and 2 is point2. Awake aims it at point3, and Update tests for arrival
 * before it turns and moves.
 */
#include "animals/menu_birds.h"

#include "platform/anim/anim.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace game {

using namespace platform;

namespace {
constexpr float kFade = 0.1f;
// Can be this small because MoveTowards stops exactly on the target instead of overshooting it.
constexpr float kArrival = 0.00001f;
}  // namespace

// ---------------------------------------------------------------- MenuDuck

void MenuDuck::Awake() {
  Myself = transform();
  path = 0;
  if (auto* clips = GetComponent<Animation>()) clips->CrossFade("fly", kFade);
  if (Transform* p = point3.get()) targetPosition = p->position();
}

// With an unset point only path changes; the target stays the one just reached, so the next
// arrival test passes and that point is skipped.
void MenuDuck::Head(Transform* point, int nextPath) {
  path = nextPath;
  if (point) targetPosition = point->position();
}

void MenuDuck::Update() {
  if (auto* clips = GetComponent<Animation>()) clips->CrossFade("fly", kFade);
  Transform* self = transform();
  const Vector3 here = self->position();
  if (path == 0 && Distance(here, targetPosition) < kArrival) Head(point1.get(), 1);
  if (path == 1 && Distance(here, targetPosition) < kArrival) Head(point2.get(), 2);
  if (path == 2 && Distance(here, targetPosition) < kArrival) Head(point3.get(), 0);
  // Keeps the flight level and lets the arrival test succeed: with a point at height 5 and the
  // duck at 2, the distance would never drop below 3.
  targetPosition.y = here.y;
  if (Distance(here, targetPosition) > 1e-4f) self->LookAt(targetPosition);
  self->SetPosition(MoveTowards(here, targetPosition, Speed * Time::deltaTime));
}

// ---------------------------------------------------------------- MenuEagle

void MenuEagle::Awake() {
  Myself = transform();
  number = 1;
}

}  // namespace game

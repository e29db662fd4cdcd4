#include "player/dummy_target.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"

namespace game {

using namespace platform;

namespace {
// Rotations compared as the engine's physics leaves them: a target resting on its
// stand settles by far less than this, a knock turns it by far more.
bool SameRotation(const Quaternion& a, const Quaternion& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f; }
}  // namespace

void DummyTarget::Start() {
  if (GameObject* t = Target.get()) {
    positionTemp = t->transform()->position();
    rotationTemp = t->transform()->rotation();
  }
  timeTemp = Time::time;
}

void DummyTarget::Update() {
  GameObject* t = Target.get();
  if (!t) return;
  Transform* tr = t->transform();
  if (!hited && !SameRotation(tr->rotation(), rotationTemp)) {
    hited = true;
    timeTemp = Time::time;
  }
  if (hited && Time::time > timeTemp + kStandUpDelay * Time::timeScale) {
    tr->SetPosition(positionTemp);
    tr->SetRotation(rotationTemp);
    // A knocked body keeps no spin or speed of its fall once it stands again.
    if (auto* body = t->GetComponent<Rigidbody>(); body && !body->isKinematic) {
      body->SetVelocity(Vector3(0));
      body->SetAngularVelocity(Vector3(0));
    }
    hited = false;
  }
}

}  // namespace game

#include "player/first_person_look.h"

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/gui/gui.h"
#include "platform/physics/physics.h"
#include "player/look_rules.h"

namespace game {

using platform::Time;
using platform::Vector3;
using platform::Mathf::Lerp;

void FPSController::Start() {
  if (!FPSCamera) {
    // Depth first over the children, as the rig lays them out: the main camera comes first.
    for (platform::Transform* child : transform()->children())
      if (auto* cam = child->gameObject()->GetComponentInChildren<platform::Camera>(true)) {
        FPSCamera = cam;
        break;
      }
  }
  if (platform::Camera* cam = FPSCamera.get()) {
    localCameraPositionTemp = cam->transform()->localPosition;
    localCameraRotationTemp = cam->transform()->localRotation;
  }
  motor = GetComponent<CharacterMotor>();
  if (auto* body = GetComponent<platform::Rigidbody>()) body->freezeRotation = true;
  originalRotation = transform()->localRotation;
}

void FPSController::Update() {
  platform::Screen::lockCursor = false;
  CharacterMotor* m = motor.get();
  if (!m) return;  // without a motor the view does not turn
  const float dt = Time::deltaTime;
  m->boostMults = Lerp(m->boostMults, 1.0f, dt);
  TurnView(mouseDirection.x * sensitivityXMult, mouseDirection.y * sensitivityYMult);

  const Vector3 now = transform()->eulerAngles();
  rotationDif = now - lastRotation;
  lastRotation = now;
}

void FPSController::FixedUpdate() {
  CharacterMotor* m = motor.get();
  if (!m) return;
  CharacterController* controller = m->controller();
  if (!controller) return;
  platform::Camera* cam = FPSCamera.get();
  const float step = Time::deltaTime;
  const rules::Bob bob = rules::CameraBobFor(controller->speed());
  localCameraRotationOffset = platform::Lerp(localCameraRotationOffset, Vector3(0, 0, 0), 3 * step);
  if (!cam) return;
  platform::Transform* ct = cam->transform();
  const Vector3 target = localCameraPositionTemp + rules::BobOffset(bob, Time::time);
  ct->localPosition = platform::Lerp(ct->localPosition, target, 3 * step);
  const platform::Quaternion targetRotation =
      platform::Euler(platform::EulerAngles(localCameraRotationTemp) + localCameraRotationOffset);
  ct->localRotation = platform::Slerp(ct->localRotation, targetRotation, 3 * step);
}

void FPSController::HideGun(bool visible) {
  if (platform::Camera* gun = GunView.get()) gun->SetEnabled(visible);
}

}  // namespace game

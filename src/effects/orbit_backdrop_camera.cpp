#include "effects/orbit_backdrop_camera.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

namespace game {

using namespace platform;

float ClampOrbitAngle(float angle, float lo, float hi) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return Mathf::Clamp(angle, lo, hi);
}

void PlanetMouseOrbit::Start() {
  const Vector3 e = transform()->eulerAngles();
  x = e.y;
  y = e.x;
}

void PlanetMouseOrbit::Update() {
  Transform* t = target.get();
  if (!t) return;
  x += Input::GetAxis("Mouse X") * xSpeed * 0.02f;
  y -= Input::GetAxis("Mouse Y") * ySpeed * 0.02f;
  distance -= Input::GetAxis("Mouse ScrollWheel") * Time::deltaTime * zoomRate * std::fabs(distance);
  y = ClampOrbitAngle(y, yMinLimit, yMaxLimit);
  const Quaternion rotation = Euler(y, x, 0);
  transform()->SetRotation(rotation);
  transform()->SetPosition(rotation * Vector3(0, 0, -distance) + t->position());
}

}  // namespace game

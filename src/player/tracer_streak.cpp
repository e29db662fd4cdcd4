#include "player/tracer_streak.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "player/action_camera.h"

namespace game {

using namespace platform;

namespace {

// The camera drawing the world this frame.
Camera* DrawingCamera() {
  if (AS_ActionCamera* action = AS_ActionCamera::Find(); action && AS_ActionCamera::viewTaken)
    if (auto* c = action->GetComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
  return Camera::main();
}

}  // namespace

void TracerStreak::Start() { from_ = transform()->position(); }

void TracerStreak::LateUpdate() {
  Transform* t = transform();
  const Vector3 at = t->position();
  float speed = 0;
  if (Transform* parent = t->parent())
    if (auto* body = parent->gameObject()->GetComponent<Rigidbody>()) speed = glm::length(body->velocity());
  const float flown = Distance(from_, at);
  // At 800 m/s the time limit gives 9.6 m, but 2 m from the start the streak is only 2 m long.
  // With no parent body the speed stays 0, and so does the length.
  const float length = std::clamp(std::min(flown, speed * trailSeconds), 0.0f, maxLength);
  // Width from the view: a fixed number of pixels at the distance of the bullet.
  float radius = restRadius;
  if (Camera* cam = DrawingCamera()) {
    const float d = std::max(0.05f, Distance(cam->transform()->position(), at));
    // At 10 m with a 60-degree view a pixel covers about 0.015 m, so the radius comes to about
    // 0.019 m.
    const float metresPerPixel = 2.0f * d * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad) / 768.0f;
    radius = 0.5f * pixelsWide * metresPerPixel;
  }
  const float across = radius / restRadius;
  // The floor keeps the length scale above zero before the bullet has moved.
  t->localScale = Vector3(across, across, std::max(1e-4f, length / restLength));
}

}  // namespace game

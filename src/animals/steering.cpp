/*
 * Moves a body one frame at a time along its own facing. Both public steps only work out a
 * direction, level or with height, and pass it to Steer, which plays the clip, turns and advances.
 */
#include "animals/steering.h"

#include "platform/anim/anim.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace game {

using namespace platform;

float SteeringDistance(const Transform& body, Vector3 point) { return Distance(body.position(), point); }

namespace {

void Steer(Transform& body, Animation* clips, Vector3 direction, float speed, std::string_view clip,
           float rotationSpeed) {
  if (clips) clips->Play(clip);
  const float dt = Time::deltaTime;
  // Straight above or below the point there is no bearing to turn to; keep the facing.
  if (glm::dot(direction, direction) > 1e-8f)
    body.SetRotation(Slerp(body.rotation(), LookRotation(direction), Mathf::Clamp01(rotationSpeed * dt)));
  // The forward vector is read after the turn, so the step follows the new facing. At speed 3 and
  // a 0.02 s frame it covers 0.06 units.
  body.SetPosition(body.position() + body.forward() * (speed * dt));
}

}  // namespace

void SteerToward(Transform& body, Animation* clips, Vector3 point, float speed, std::string_view clip,
                 float rotationSpeed) {
  Vector3 direction = point - body.position();
  // Dropping the height keeps a ground animal from pitching toward a point upslope.
  direction.y = 0;
  Steer(body, clips, direction, speed, clip, rotationSpeed);
}

void SteerToward3D(Transform& body, Animation* clips, Vector3 point, float speed, std::string_view clip,
                   float rotationSpeed) {
  Steer(body, clips, point - body.position(), speed, clip, rotationSpeed);
}

}  // namespace game

#pragma once
// What a behaviour is told when its object starts touching another:
// OnCollisionEnter(const Collision&) on the behaviours of both objects, each
// seeing the other one.
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

struct ContactPoint {
  Vector3 point{0, 0, 0};
  // Points from the other collider toward this one: the way this one is pushed.
  Vector3 normal{0, 1, 0};
  float separation = 0;  // negative while the shapes overlap
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

class Collision {
 public:
  // The other side of the contact.
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // empty when the other collider has none
  Ref<Transform> transform;
  Ref<GameObject> gameObject;
  std::vector<ContactPoint> contacts;
  // This body's velocity minus the other's, as they were just before they met.
  Vector3 relativeVelocity{0, 0, 0};
};

}  // namespace platform

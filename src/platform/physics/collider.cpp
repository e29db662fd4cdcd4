/*
 * Ties a collider's time in the physics world to its enabled state and hands the world a fresh
 * copy of its shape fields on request. Joining goes through Get(), leaving through Existing() with
 * a null check, so a collider that outlives the world does not call into it.
 */
#include "platform/physics/collider.h"

#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace platform {

using physics_detail::PhysicsWorld;

Collider::~Collider() {
  // record_ is set only while the world holds this collider, so one that already left skips the
  // lookup.
  if (record_)
    if (auto* w = PhysicsWorld::Existing()) w->Remove(this);
}

Rigidbody* Collider::attachedRigidbody() const {
  return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr;
}

// OnEnable and OnDisable come both from the object's activation and from
// SetEnabled, so they are where a collider joins and leaves the world.
void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }

void Collider::OnDisable() {
  if (auto* w = PhysicsWorld::Existing()) w->Remove(this);
}

void Collider::EngineDestroy() {
  Behaviour::EngineDestroy();
  if (auto* w = PhysicsWorld::Existing()) w->Remove(this);
}

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = center;
  s.size = size;
  return s;
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = center;
  s.radius = radius;
  return s;
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center;
  s.radius = radius;
  s.height = height;
  s.direction = direction;
  return s;
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  s.source = sharedMesh.get();
  // ColliderShape compares the version too, so a mesh edited in place, with its pointer unchanged,
  // still counts as a new shape.
  s.version = version_;
  return s;
}

}  // namespace platform

#pragma once
// Colliders: the shapes that rays strike, triggers overlap and rigid bodies rest
// on. A collider belongs to the physics world while it is enabled on an active
// object. Without a rigid body it follows its object's transform, which game
// code moves freely; the world picks the move up before the next physics step
// or ray query. With a rigid body on its object or an ancestor, a solid box,
// sphere or capsule becomes part of that body; triangle meshes and terrains
// always stay fixed shapes that follow their transform.
//
// A transform moved by game code counts at once, for the very next ray. The
// shape fields (size, radius, center, ...), the trigger flag and the material
// are read when the collider joins the world and at every physics step.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/mesh_data.h"

namespace platform {

class Rigidbody;
struct TerrainData;

namespace physics_detail {
struct ColliderRecord;
class PhysicsWorld;
}  // namespace physics_detail

// Surface properties. Scenes also use the name to tell colliders apart (a zone
// reacts only to colliders whose material is named "Player").
struct PhysicMaterial {
  std::string name;
  float friction = 0.6f;
  float bounciness = 0.0f;
};

// What a collider's shape is, in the collider's own space before its object's
// scale. The world rebuilds its shape whenever this (or the scale) changes.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh, Terrain };
  Kind kind = Kind::Box;
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};         // box
  float radius = 0.5f;           // sphere, capsule
  float height = 2.0f;           // capsule, end to end
  int direction = 1;             // capsule axis: 0 x, 1 y, 2 z
  const void* source = nullptr;  // mesh or terrain data
  std::uint64_t version = 0;     // bumped by whoever edits the source in place
  bool operator==(const ColliderShape&) const = default;
};

class Collider : public Behaviour {
 public:
  ~Collider() override;

  // Overlaps report OnTriggerEnter/Exit instead of pushing anything.
  bool isTrigger = false;
  std::optional<PhysicMaterial> material;

  // The rigid body this collider is part of, if any.
  Rigidbody* attachedRigidbody() const;
  // The shape as the world sees it; subclasses fill in their fields.
  virtual ColliderShape shape() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void EngineDestroy() override;

 private:
  friend class physics_detail::PhysicsWorld;
  physics_detail::ColliderRecord* record_ = nullptr;
};

class BoxCollider : public Collider {
 public:
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};
  ColliderShape shape() const override;
};

class SphereCollider : public Collider {
 public:
  Vector3 center{0, 0, 0};
  float radius = 0.5f;
  ColliderShape shape() const override;
};

// A cylinder with round ends; `height` runs end to end along `direction`.
class CapsuleCollider : public Collider {
 public:
  Vector3 center{0, 0, 0};
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;  // 0 x, 1 y, 2 z
  ColliderShape shape() const override;
};

// A fixed triangle mesh (rocks, buildings). Assign a new mesh to change it, or
// call MeshChanged() after editing the shared one in place.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<const MeshData> sharedMesh;
  // After editing the shared mesh in place: taken up at the next physics step.
  void MeshChanged() { ++version_; }
  ColliderShape shape() const override;

 private:
  std::uint64_t version_ = 0;
};

}  // namespace platform

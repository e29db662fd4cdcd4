#pragma once
// The Bullet world behind colliders and rigid bodies. Private to physics/.
//
// Every enabled collider has a record here. A solid convex collider under a
// registered rigid body is part of that body's shape; every other collider is a
// collision object of its own. Before each ray query, Sync() moves whatever
// collider's transform game code has moved since the last look (TransformWatch),
// so a moved collider is hit where it now stands. Before each step it also
// takes up changed shape fields, trigger flags and materials of every collider.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/transform_watch.h"

namespace platform::physics_detail {

// Terrain rays skip blocks of this many cells a side.
constexpr int kFieldBlock = 16;
struct ColliderRecord;
void BuildFieldBlocks(ColliderRecord& rec);
// The first point where the unit ray meets the terrain within maxDistance.
bool RaycastField(const ColliderRecord& rec, Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                  Vector3& normal);

// Bullet objects' user index says which record their user pointer is.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

struct BodyRecord;

struct ColliderRecord {
  Collider* owner = nullptr;
  Transform* transform = nullptr;  // the owner's, kept at hand: checked at every query
  std::uint64_t id = 0;
  ColliderShape built;  // the shape description the Bullet shape was made from
  Vector3 builtScale{1, 1, 1};
  bool builtTrigger = false;
  float builtFriction = -1, builtBounce = -1;
  Vector3 scale{1, 1, 1};
  // Storage a mesh or heightfield shape points into (declared first: freed last).
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  std::vector<float> heights;
  std::unique_ptr<btTriangleIndexVertexArray> meshArrays;
  std::unique_ptr<btCollisionShape> shape;
  Vector3 shapeOffset{0, 0, 0};  // where the shape's origin sits in the collider's space (terrain centring)
  std::unique_ptr<btCollisionObject> object;  // when it stands alone
  BodyRecord* body = nullptr;                 // when it is part of a body's compound
  BodyRecord* follows = nullptr;              // a standalone collider under a body (trigger, mesh)
  int child = -1;
  btTransform childLocal = btTransform::getIdentity();
  bool childDirty = false;
  int watch = -1;  // its transform's place in the watch table
  bool needsResolve = true;
  // A terrain's grid as rays meet it (see terrain_raycast.cpp).
  int fieldResolution = 0;
  float fieldCellWidth = 0, fieldCellLength = 0, fieldLow = 0, fieldHigh = 0;
  Vector3 fieldOrigin{0, 0, 0};
  int fieldBlocks = 0;
  std::vector<float> blockLow, blockHigh;
  bool inWorld = false;
};

struct BodyRecord {
  Rigidbody* owner = nullptr;
  Transform* transform = nullptr;
  std::uint64_t id = 0;
  std::unique_ptr<btCompoundShape> compound;  // declared before the body that points at it
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderRecord*> children;
  int watch = -1;
  bool rebuild = true;
  bool inWorld = false;
  bool direct = false;  // the body's shape is its one collider's, not the compound
  // What was last applied to Bullet, to notice changes to the component's fields.
  bool kinematic = false;
  bool gravity = true;
  float mass = -1;
  int constraints = -1;
  Vector3 preStepVelocity{0, 0, 0};
};

class PhysicsWorld {
 public:
  // The world, made (and its module installed) on first use.
  static PhysicsWorld& Get();
  // The world if it was ever made; unregistering never creates it.
  static PhysicsWorld* Existing();

  // A fresh, empty Bullet world (scene change). Records still registered move over.
  void Reset();

  void Add(Collider* c);
  void Remove(Collider* c);
  void Add(Rigidbody* rb);
  void Remove(Rigidbody* rb);
  // The collider's rigid body changed its mind about it (trigger flag, hierarchy).
  void MarkResolve(Collider* c);

  // `full`: also take up changed shapes, flags and materials (before a step).
  void Sync(bool full);
  void Step(float dt);

  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, bool hitTriggers, RaycastHit* hit);
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                     bool hitTriggers);

  // --- used by the query and event code ---
  btDiscreteDynamicsWorld* dynamics() { return world_.get(); }
  // The collider a Bullet object (and, for a compound, child index) stands for.
  static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
  static bool ObjectPasses(const btCollisionObject* object, int layerMask, bool hitTriggers);
  static bool ColliderPasses(const Collider* c, int layerMask, bool hitTriggers);
  // Which pairs of objects the narrow phase looks at (see PairFilter).
  static bool PairWanted(const btCollisionObject* a, const btCollisionObject* b);
  static Rigidbody* BodyOf(const Collider* c);

 private:
  PhysicsWorld();
  void CreateBullet();
  void Resolve(ColliderRecord& rec);
  void Detach(ColliderRecord& rec);
  void PrepareWatch();
  void RebuildWatch();
  void SyncCollider(ColliderRecord& rec, bool moved);
  void BuildShape(ColliderRecord& rec, const ColliderShape& s, Vector3 scale);
  void EnsureStandaloneObject(ColliderRecord& rec);
  void RemoveStandaloneObject(ColliderRecord& rec);
  void SyncBody(BodyRecord& b, bool moved);
  void RebuildBody(BodyRecord& b);
  void ApplyBodyFlags(BodyRecord& b);
  void ApplyPendingForces(BodyRecord& b, float dt);
  void WriteBack(BodyRecord& b);
  btTransform ColliderPose(const ColliderRecord& rec) const;
  float ClipRay(Vector3 origin, Vector3 direction, float maxDistance) const;
  void CollectAndDispatchEvents();

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  Vector3 appliedGravity_{0, 0, 0};

  std::vector<std::unique_ptr<ColliderRecord>> colliders_;  // registration order
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  std::vector<ColliderRecord*> terrains_;  // their rays are cast in terrain_raycast.cpp, not by Bullet
  TransformWatch watch_;
  std::vector<int> colliderWatch_;  // colliders_[i]'s watch index, packed for the per-query look
  bool anyPending_ = true;          // some collider needs more than a look at its transform

  // Pairs touching after the last step, by the colliders' instance ids.
  struct PairKey {
    std::uint64_t a = 0, b = 0;
    auto operator<=>(const PairKey&) const = default;
  };
  struct PairState {
    Ref<Collider> a, b;
    bool trigger = false;
  };
  std::map<PairKey, PairState> touching_;
};

}  // namespace platform::physics_detail

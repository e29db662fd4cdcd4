/*
 * Keeps a Bullet world in step with the game's colliders and rigid bodies. Registering makes a
 * record and marks work as pending; Sync later turns records into shapes, standalone objects or
 * parts of a body. Colliders are synced before bodies, since they set the rebuild and childDirty
 * flags on which the bodies' turn depends. Step runs a full sync, applies forces, simulates,
 * writes back and only then dispatches events. Records, Bullet objects and shapes refer to each
 * other by raw pointer, so anything pointed at must be unhooked before it is freed.
 */
#include "platform/physics/physics_world.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/terrain.h"

namespace platform {
namespace physics_detail {
namespace {

// Fixed colliders never need the narrow phase against each other, except when
// one is a trigger: a zone must notice an animal walking in although neither
// has a rigid body. A body's own triggers never touch its own compound.
struct PairFilter : btOverlapFilterCallback {
  // With a callback set, Bullet asks it instead of comparing filter groups and masks, so
  // PairWanted alone decides about pairs.
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    return PhysicsWorld::PairWanted(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                    static_cast<const btCollisionObject*>(p1->m_clientObject));
  }
};

enum class Category { Fixed, Trigger, Dynamic, Kinematic };

// Reads builtTrigger and Bullet's own flags, not the component's fields, so the answer fits the
// object as it was built. An object with neither user index counts as Fixed.
Category CategoryOf(const btCollisionObject* o) {
  if (o->getUserIndex() == kBodyObject)
    return (o->getCollisionFlags() & btCollisionObject::CF_KINEMATIC_OBJECT) ? Category::Kinematic : Category::Dynamic;
  if (o->getUserIndex() == kColliderObject && static_cast<const ColliderRecord*>(o->getUserPointer())->builtTrigger)
    return Category::Trigger;
  return Category::Fixed;
}

// For a standalone collider this is the body it sits under without being part of its shape; null
// means no body at all.
const BodyRecord* OwnerBody(const btCollisionObject* o) {
  if (o->getUserIndex() == kBodyObject) return static_cast<const BodyRecord*>(o->getUserPointer());
  if (o->getUserIndex() == kColliderObject) return static_cast<const ColliderRecord*>(o->getUserPointer())->follows;
  return nullptr;
}

// Which layer pairs never touch: bit j of row i. Process-wide, like the rest of
// the physics settings.
std::array<std::uint32_t, 32>& IgnoredLayerPairs() {
  // All bits start at zero, so every pair of layers touches until IgnoreLayerCollision says
  // otherwise.
  static std::array<std::uint32_t, 32> rows{};
  return rows;
}

// A body counts with the layer of its own game object, whatever layers its child colliders have.
// Queries differ: ObjectPasses looks at each child's layer.
int LayerOf(const btCollisionObject* o) {
  const Component* owner = nullptr;
  if (o->getUserIndex() == kBodyObject) owner = static_cast<const BodyRecord*>(o->getUserPointer())->owner;
  if (o->getUserIndex() == kColliderObject) owner = static_cast<const ColliderRecord*>(o->getUserPointer())->owner;
  return owner ? owner->gameObject()->layer : 0;
}

// Lower bound for half extents, radii and the height range of a terrain, so that a scale of zero
// still leaves a shape with some thickness.
constexpr float kMinExtent = 1e-4f;

float MaxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

// Hands out the pointer by reference: Get can fill it in, while Existing reads it without making a
// world.
PhysicsWorld*& Instance() {
  static PhysicsWorld* world = nullptr;
  return world;
}

}  // namespace

PhysicsWorld::PhysicsWorld() { CreateBullet(); }

PhysicsWorld& PhysicsWorld::Get() {
  PhysicsWorld*& w = Instance();
  // Never freed: components unregister while the engine itself is torn down at exit.
  if (!w) w = new PhysicsWorld();
  PhysicsModule::Install();
  return *w;
}

PhysicsWorld* PhysicsWorld::Existing() { return Instance(); }

// The world keeps raw pointers to the other parts, so they are made before it, and Reset destroys
// it before them.
void PhysicsWorld::CreateBullet() {
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ =
      std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  filter_ = std::make_unique<PairFilter>();
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  appliedGravity_ = Physics::gravity;
  world_->setGravity(ToBt(appliedGravity_));
}

void PhysicsWorld::Reset() {
  // Bullet's world touches its objects when it is destroyed: take them out first.
  for (auto& rec : colliders_) {
    RemoveStandaloneObject(*rec);
    // Resolve returns early when the wanted body equals rec.body. With the body's children emptied
    // below, a pointer left here would keep the collider out of the new compound. The collider's
    // own shape is kept and used again.
    rec->body = rec->follows = nullptr;
    rec->child = -1;
    rec->needsResolve = true;
  }
  for (auto& b : bodies_) {
    if (b->body && b->inWorld) world_->removeRigidBody(b->body.get());
    b->inWorld = false;
    // The body points at the compound, so it goes first.
    b->body.reset();
    b->compound.reset();
    b->children.clear();
    b->rebuild = true;
    b->mass = -1;
  }
  // Overlaps from the old world are dropped here without an event.
  touching_.clear();
  watch_.Invalidate();
  anyPending_ = true;
  world_.reset();
  solver_.reset();
  broadphase_.reset();
  dispatcher_.reset();
  config_.reset();
  filter_.reset();
  CreateBullet();
}

// --- registration -------------------------------------------------------------

void PhysicsWorld::Add(Collider* c) {
  if (c->record_) return;
  auto rec = std::make_unique<ColliderRecord>();
  rec->owner = c;
  rec->transform = c->transform();
  rec->id = c->GetInstanceID();
  // The record stays at one heap address while the vector grows, so this pointer, the one in
  // terrains_ and Bullet's user pointers remain valid until Remove.
  c->record_ = rec.get();
  if (dynamic_cast<TerrainCollider*>(c)) terrains_.push_back(rec.get());
  colliders_.push_back(std::move(rec));
  watch_.Invalidate();
  anyPending_ = true;
}

void PhysicsWorld::Remove(Collider* c) {
  ColliderRecord* rec = c->record_;
  if (!rec) return;
  // Both Detach and the removal below need the record alive: a compound or a standalone object may
  // still point at its shape.
  Detach(*rec);
  RemoveStandaloneObject(*rec);
  c->record_ = nullptr;
  // A collider that leaves the world ends its overlaps silently.
  std::erase_if(touching_, [id = rec->id](const auto& kv) { return kv.first.a == id || kv.first.b == id; });
  std::erase(terrains_, rec);
  // Frees the record, so nothing after this may read rec.
  std::erase_if(colliders_, [rec](const auto& r) { return r.get() == rec; });
  watch_.Invalidate();
}

void PhysicsWorld::Add(Rigidbody* rb) {
  if (rb->record_) return;
  auto b = std::make_unique<BodyRecord>();
  b->owner = rb;
  b->transform = rb->transform();
  b->id = rb->GetInstanceID();
  rb->record_ = b.get();
  bodies_.push_back(std::move(b));
  watch_.Invalidate();
  // Its colliders (already standing alone, perhaps) now belong to it.
  for (Collider* c : rb->gameObject()->GetComponentsInChildren<Collider>(true))
    if (c->record_) c->record_->needsResolve = true;
  anyPending_ = true;
}

void PhysicsWorld::Remove(Rigidbody* rb) {
  BodyRecord* b = rb->record_;
  if (!b) return;
  // No Detach here: the whole body is going, so rebuilding its compound for each child would be
  // wasted.
  for (ColliderRecord* child : b->children) {
    child->body = nullptr;
    child->child = -1;
    child->needsResolve = true;
  }
  anyPending_ = true;
  b->children.clear();
  // Colliders that only follow the body are not in its children list, so all records are searched.
  // A follows pointer left behind would dangle, and PairWanted reads it.
  for (auto& rec : colliders_)
    if (rec->follows == b) {
      rec->follows = nullptr;
      rec->needsResolve = true;
    }
  // Bullet must let go of the body before the erase below frees it.
  if (b->body && b->inWorld) world_->removeRigidBody(b->body.get());
  rb->record_ = nullptr;
  std::erase_if(bodies_, [b](const auto& r) { return r.get() == b; });
  watch_.Invalidate();
}

// Only leaves a mark. The collider changes body at the next Sync, and anyPending_ makes even a
// sync before a ray take the full walk over the colliders.
void PhysicsWorld::MarkResolve(Collider* c) {
  if (c->record_) c->record_->needsResolve = true;
  anyPending_ = true;
}

// Gives the answer of the last Resolve, for colliders in the body's shape and for those that only
// follow it.
Rigidbody* PhysicsWorld::BodyOf(const Collider* c) {
  const ColliderRecord* rec = c->record_;
  if (!rec) return nullptr;
  if (rec->body) return rec->body->owner;
  if (rec->follows) return rec->follows->owner;
  return nullptr;
}

// Decides where a collider belongs. A solid box, sphere or capsule joins the nearest body's
// compound; a trigger, mesh or terrain stays standalone and only records the body in follows. A
// box switched to trigger thus leaves the compound, and SyncCollider then gives it its own object.
void PhysicsWorld::Resolve(ColliderRecord& rec) {
  rec.needsResolve = false;
  Collider* c = rec.owner;
  Rigidbody* rb = c->gameObject()->GetComponentInParent<Rigidbody>();
  // A body that is not registered has no record, and the collider then stands alone.
  BodyRecord* nearest = rb ? rb->record_ : nullptr;
  const ColliderShape::Kind kind = c->shape().kind;
  const bool solidConvex = !c->isTrigger && (kind == ColliderShape::Kind::Box || kind == ColliderShape::Kind::Sphere ||
                                             kind == ColliderShape::Kind::Capsule);
  BodyRecord* want = solidConvex ? nearest : nullptr;
  rec.follows = solidConvex ? nullptr : nearest;
  if (nearest && !solidConvex && !c->isTrigger && !nearest->owner->isKinematic)
    Debug::Log("physics",
               "'" + c->name() + "': a mesh or terrain collider stays fixed; its rigid body does not carry it");
  if (want == rec.body) return;
  Detach(rec);
  if (want) {
    // Otherwise the collider would be in the world twice, once alone and once in the compound.
    RemoveStandaloneObject(rec);
    if (!rec.shape) {
      // The body's compound takes this shape at its rebuild, which may come first.
      rec.scale = rec.transform->lossyScale();
      BuildShape(rec, c->shape(), rec.scale);
      rec.builtTrigger = c->isTrigger;
      rec.builtFriction = c->material ? c->material->friction : 0.6f;
      rec.builtBounce = c->material ? c->material->bounciness : 0.0f;
    }
    rec.body = want;
    want->children.push_back(&rec);
    want->rebuild = true;
  }
}

// Does nothing for a collider outside a compound. The collider leaves the children list before the
// rebuild, so the new compound is made without it.
void PhysicsWorld::Detach(ColliderRecord& rec) {
  BodyRecord* b = rec.body;
  if (!b) return;
  std::erase(b->children, &rec);
  rec.body = nullptr;
  rec.child = -1;
  // The compound points at this collider's shape: rebuild it now, not at the next sync.
  if (b->body) RebuildBody(*b);
  else b->rebuild = true;
}

// --- shapes and standalone objects -------------------------------------------

void PhysicsWorld::BuildShape(ColliderRecord& rec, const ColliderShape& s, Vector3 scale) {
  // The shape points into the arrays cleared below it, so it goes first. A Bullet object using the
  // old shape must already be out of the world.
  rec.shape.reset();
  rec.meshArrays.reset();
  rec.vertices.clear();
  rec.indices.clear();
  rec.heights.clear();
  rec.shapeOffset = Vector3(0);
  using Kind = ColliderShape::Kind;
  switch (s.kind) {
    case Kind::Box: {
      // Size 2 at scale -3 gives a half extent of 3; mirrored scales count by their size.
      Vector3 half = glm::max(glm::abs(s.size * scale) * 0.5f, Vector3(kMinExtent));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // Bullet keeps its margin inside the box; small boxes need a small one.
      box->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
      rec.shape = std::move(box);
      break;
    }
    case Kind::Sphere: {
      // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 2, -3) becomes
      // 1.5.
      float r = s.radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
      rec.shape = std::make_unique<btSphereShape>(std::max(r, kMinExtent));
      break;
    }
    case Kind::Capsule: {
      const int axis = std::clamp(s.direction, 0, 2);
      const float across = axis == 0   ? MaxAbs(scale.y, scale.z)
                           : axis == 1 ? MaxAbs(scale.x, scale.z)
                                       : MaxAbs(scale.x, scale.y);
      const float r = std::max(s.radius * across, kMinExtent);
      // The height includes both round caps, while Bullet wants the distance between their
      // centres: height 2 with radius 0.5 gives 1. A height below the diameter gives 0, which is a
      // sphere.
      const float length = std::max(s.height * std::abs(scale[axis]) - 2 * r, 0.0f);
      if (axis == 0) rec.shape = std::make_unique<btCapsuleShapeX>(r, length);
      else if (axis == 1) rec.shape = std::make_unique<btCapsuleShape>(r, length);
      else rec.shape = std::make_unique<btCapsuleShapeZ>(r, length);
      break;
    }
    case Kind::Mesh: {
      const auto* mesh = static_cast<const MeshData*>(s.source);
      if (!mesh || mesh->indices.size() < 3 || mesh->positions.empty()) {
        Debug::Log("physics", "'" + rec.owner->name() + "': mesh collider without triangles");
        // An empty shape still counts as built, so SyncCollider does not retry and log this at
        // every sync.
        rec.shape = std::make_unique<btEmptyShape>();
        break;
      }
      rec.vertices.reserve(mesh->positions.size() * 3);
      for (const Vector3& p : mesh->positions) {
        // The scale is baked into the vertices, which is why a change of scale needs a new shape.
        rec.vertices.push_back(p.x * scale.x);
        rec.vertices.push_back(p.y * scale.y);
        rec.vertices.push_back(p.z * scale.z);
      }
      // Leftover indices that make no whole triangle are dropped: 8 indices give 2 triangles.
      const std::size_t triCount = mesh->indices.size() / 3;
      rec.indices.reserve(triCount * 3);
      for (std::size_t i = 0; i < triCount * 3; ++i) {
        std::uint32_t index = mesh->indices[i];
        // An index past the end becomes 0, which exists because positions is not empty, so Bullet
        // never reads outside the vertices.
        rec.indices.push_back(index < mesh->positions.size() ? static_cast<int>(index) : 0);
      }
      // Bullet keeps these pointers and copies nothing, so both vectors must stay untouched while
      // the shape lives. The strides are in bytes.
      rec.meshArrays = std::make_unique<btTriangleIndexVertexArray>(
          static_cast<int>(triCount), rec.indices.data(), 3 * static_cast<int>(sizeof(int)),
          static_cast<int>(mesh->positions.size()), rec.vertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
      rec.shape = std::make_unique<btBvhTriangleMeshShape>(rec.meshArrays.get(), true, true);
      break;
    }
    case Kind::Terrain: {
      const auto* data = static_cast<const TerrainData*>(s.source);
      if (!data || data->resolution < 2 ||
          data->heights.size() <
              static_cast<std::size_t>(data->resolution) * static_cast<std::size_t>(data->resolution)) {
        Debug::Log("physics", "'" + rec.owner->name() + "': terrain collider without a height grid");
        rec.shape = std::make_unique<btEmptyShape>();
        break;
      }
      // Bullet reads the heights where they lie: keep a copy the terrain cannot reallocate.
      rec.heights = data->heights;
      const float lo = data->MinHeight();
      // Flat ground at height 0 gets a range of 0.0001 instead of none.
      const float hi = std::max(data->MaxHeight(), lo + kMinExtent);
      auto field = std::make_unique<btHeightfieldTerrainShape>(data->resolution, data->resolution, rec.heights.data(),
                                                               lo, hi, 1, false);
      // Only the cell sizes stretch the grid; the transform's scale is not used for terrain.
      field->setLocalScaling(btVector3(data->cellWidth(), 1, data->cellLength()));
      field->buildAccelerator();
      // Bullet centres the field on its bounding box; the terrain's corner is its origin.
      rec.shapeOffset = Vector3(data->width * 0.5f, (lo + hi) * 0.5f, data->length * 0.5f);
      rec.shape = std::move(field);
      // The grid's numbers are stored before BuildFieldBlocks is handed the record.
      rec.fieldResolution = data->resolution;
      rec.fieldCellWidth = data->cellWidth();
      rec.fieldCellLength = data->cellLength();
      rec.fieldLow = lo;
      rec.fieldHigh = hi;
      BuildFieldBlocks(rec);
      break;
    }
  }
  // SyncCollider compares against these two to see a change, and ColliderPose places the collider
  // by them.
  rec.built = s;
  rec.builtScale = scale;
}

btTransform PhysicsWorld::ColliderPose(const ColliderRecord& rec) const {
  const Transform* t = rec.transform;
  const Vector3 p = t->position();
  // Terrain takes its position from the transform but never its rotation.
  if (rec.built.kind == ColliderShape::Kind::Terrain) return ToBt(p + rec.shapeOffset, IdentityRotation());
  const Quaternion q = t->rotation();
  // The centre is scaled first and then turned: centre (1, 0, 0) at scale 2 lies 2 units along the
  // collider's own x axis.
  return ToBt(p + q * (rec.built.center * rec.builtScale), q);
}

void PhysicsWorld::EnsureStandaloneObject(ColliderRecord& rec) {
  if (rec.object) return;
  auto obj = std::make_unique<btCollisionObject>();
  obj->setCollisionShape(rec.shape.get());
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  // Bullet still finds the overlaps of such an object but pushes nothing.
  if (rec.builtTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  obj->setCollisionFlags(flags);
  obj->setFriction(rec.builtFriction);
  obj->setRestitution(rec.builtBounce);
  obj->setUserIndex(kColliderObject);
  obj->setUserPointer(&rec);
  // Triggers watch sleeping bodies too.
  if (rec.builtTrigger) obj->forceActivationState(DISABLE_DEACTIVATION);
  // Pose, user index and user pointer must be set before the object is added, because the pair
  // filter can already be asked about it while it is going in.
  obj->setWorldTransform(ColliderPose(rec));
  world_->addCollisionObject(obj.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  rec.object = std::move(obj);
  rec.inWorld = true;
}

void PhysicsWorld::RemoveStandaloneObject(ColliderRecord& rec) {
  if (!rec.object) return;
  if (rec.inWorld && world_) world_->removeCollisionObject(rec.object.get());
  rec.object.reset();
  rec.inWorld = false;
}

void PhysicsWorld::SyncCollider(ColliderRecord& rec, bool moved) {
  Collider* c = rec.owner;
  const Transform* t = rec.transform;
  // Changing the trigger flag can move the collider into or out of a compound. Before the first
  // build builtTrigger says nothing, hence the check for a shape.
  if (rec.shape && c->isTrigger != rec.builtTrigger) rec.needsResolve = true;
  if (rec.needsResolve) Resolve(rec);

  if (moved || !rec.shape) rec.scale = t->lossyScale();
  const ColliderShape s = c->shape();
  const bool reshape = !rec.shape || !(s == rec.built) || rec.scale != rec.builtScale;
  // These fallbacks must equal those in Resolve, or a collider without a material would look
  // changed right after joining a body.
  const float friction = c->material ? c->material->friction : 0.6f;
  const float bounce = c->material ? c->material->bounciness : 0.0f;
  const bool reflag = c->isTrigger != rec.builtTrigger || friction != rec.builtFriction || bounce != rec.builtBounce;
  if (reshape || reflag) {
    // The object points at the shape and carries the flags: make it anew. A body
    // that points at it leaves the world until its rebuild below.
    RemoveStandaloneObject(rec);
    // A change of flags or material alone leaves the shape in place, so the body may then stay in
    // the world until it is rebuilt.
    if (rec.body && rec.body->inWorld && reshape) {
      world_->removeRigidBody(rec.body->body.get());
      rec.body->inWorld = false;
    }
    if (reshape) BuildShape(rec, s, rec.scale);
    rec.builtTrigger = c->isTrigger;
    rec.builtFriction = friction;
    rec.builtBounce = bounce;
    if (rec.body) rec.body->rebuild = true;
  }
  // A child has no object of its own to move; childDirty records that its place in the compound
  // may be out of date.
  if (rec.body) {
    if (moved || reshape) rec.childDirty = true;
    return;
  }
  if (!rec.object || moved) rec.fieldOrigin = t->position();
  if (!rec.object) {
    EnsureStandaloneObject(rec);
  } else if (moved) {
    rec.object->setWorldTransform(ColliderPose(rec));
    // Refreshes the broadphase box at once, so a ray cast before the next step finds the collider
    // at its new place.
    world_->updateSingleAabb(rec.object.get());
  }
}

// --- the step -------------------------------------------------------------------

void PhysicsWorld::RebuildWatch() {
  watch_.BeginRebuild();
  colliderWatch_.clear();
  // Filled in the order of colliders_, since the short path in Sync uses one index for both lists.
  for (auto& rec : colliders_) colliderWatch_.push_back(rec->watch = watch_.Intern(rec->transform));
  for (auto& b : bodies_) b->watch = watch_.Intern(b->transform);
  watch_.EndRebuild();
}

void PhysicsWorld::PrepareWatch() {
  if (watch_.dirty()) RebuildWatch();
  if (watch_.Scan()) return;
  // Something was parented elsewhere: which body a collider belongs to may have changed.
  RebuildWatch();
  watch_.Scan();
  // After the new table is made nothing can be compared with the old one, so every collider counts
  // as moved and has its pose refreshed.
  watch_.MarkAllChanged();
  for (auto& rec : colliders_) rec->needsResolve = true;
  anyPending_ = true;
}

void PhysicsWorld::Sync(bool full) {
  if (Physics::gravity != appliedGravity_) {
    appliedGravity_ = Physics::gravity;
    world_->setGravity(ToBt(appliedGravity_));
    for (auto& b : bodies_)
      if (b->body && b->gravity) b->body->setGravity(ToBt(appliedGravity_));
  }
  PrepareWatch();
  // By index: resolving may rebuild bodies, never add or remove records.
  if (full || anyPending_) {
    // Cleared before the walk, so a request made during it is kept for the next Sync.
    anyPending_ = false;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
      ColliderRecord& rec = *colliders_[i];
      const bool moved = watch_.Changed(rec.watch);
      // A full sync visits every collider, because edits to shape fields or materials leave no
      // mark behind.
      if (full || moved || rec.needsResolve || !rec.shape) SyncCollider(rec, moved);
    }
  } else {
    // A ray between steps: only what moved (the common case: nothing).
    for (std::size_t i = 0; i < colliderWatch_.size(); ++i)
      if (watch_.Changed(colliderWatch_[i])) SyncCollider(*colliders_[i], true);
  }
  for (std::size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i], watch_.MovedByGame(bodies_[i]->watch));
}

void PhysicsWorld::Step(float dt) {
  Sync(true);
  // Written this way round so that NaN is refused along with zero and negative times. The sync
  // above has run in any case.
  if (!(dt > 0)) return;
  for (auto& b : bodies_) {
    ApplyPendingForces(*b, dt);
    // Taken after the forces and before the solver changes the velocity through contacts.
    b->preStepVelocity = FromBt(b->body->getLinearVelocity());
  }
  // Zero substeps makes Bullet advance once by exactly dt, without splitting or interpolating.
  world_->stepSimulation(dt, 0, dt);
  for (auto& b : bodies_) WriteBack(*b);
  CollectAndDispatchEvents();
}

// --- lookups --------------------------------------------------------------------

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
  if (!object) return nullptr;
  if (object->getUserIndex() == kColliderObject)
    return static_cast<const ColliderRecord*>(object->getUserPointer())->owner;
  if (object->getUserIndex() == kBodyObject) {
    const auto* b = static_cast<const BodyRecord*>(object->getUserPointer());
    // The child index is a position in children, so that list and the compound must keep the same
    // order.
    if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < b->children.size())
      return b->children[childIndex]->owner;
    // Without a usable index the collider is only certain when the body has just one; with more,
    // the result is null.
    if (b->children.size() == 1) return b->children.front()->owner;
  }
  return nullptr;
}

bool PhysicsWorld::ColliderPasses(const Collider* c, int layerMask, bool hitTriggers) {
  return Physics::LayerInMask(c->gameObject()->layer, layerMask) && (hitTriggers || !c->isTrigger);
}

bool PhysicsWorld::ObjectPasses(const btCollisionObject* object, int layerMask, bool hitTriggers) {
  if (object->getUserIndex() == kColliderObject) {
    const auto* rec = static_cast<const ColliderRecord*>(object->getUserPointer());
    // Terrain is turned away here because its rays are cast separately.
    return rec->built.kind != ColliderShape::Kind::Terrain && ColliderPasses(rec->owner, layerMask, hitTriggers);
  }
  if (object->getUserIndex() == kBodyObject) {
    // One passing child lets the whole body through, so the child actually hit may still be one
    // that ColliderPasses refuses.
    for (const ColliderRecord* child : static_cast<const BodyRecord*>(object->getUserPointer())->children)
      if (ColliderPasses(child->owner, layerMask, hitTriggers)) return true;
  }
  return false;
}

bool PhysicsWorld::PairWanted(const btCollisionObject* a, const btCollisionObject* b) {
  const BodyRecord* ownerA = OwnerBody(a);
  if (ownerA && ownerA == OwnerBody(b)) return false;
  if (Physics::GetIgnoreLayerCollision(LayerOf(a), LayerOf(b))) return false;
  const Category ca = CategoryOf(a), cb = CategoryOf(b);
  // Two triggers are paired only if at least one sits under a body.
  if (ca == Category::Trigger && cb == Category::Trigger) return ownerA || OwnerBody(b);
  if (ca == Category::Trigger || cb == Category::Trigger) return true;
  // Dynamic against fixed is wanted; kinematic against fixed or kinematic is not.
  return ca == Category::Dynamic || cb == Category::Dynamic;
}

}  // namespace physics_detail

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return;
  auto& rows = physics_detail::IgnoredLayerPairs();
  // Called for both orders to keep the table symmetric: layers 3 and 5 set bit 5 of row 3 and bit
  // 3 of row 5. The getter therefore reads one row only.
  const auto set = [&](int row, int bit) {
    if (ignore) rows[static_cast<std::size_t>(row)] |= 1u << bit;
    else rows[static_cast<std::size_t>(row)] &= ~(1u << bit);
  };
  set(layer1, layer2);
  set(layer2, layer1);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  // Layers outside 0 to 31 are never ignored, matching the setter, which skips them.
  if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return false;
  return (physics_detail::IgnoredLayerPairs()[static_cast<std::size_t>(layer1)] >> layer2) & 1u;
}

// --- the module -------------------------------------------------------------------

PhysicsModule& PhysicsModule::Instance() {
  static PhysicsModule* module = new PhysicsModule();  // outlives the engine, like the world
  return *module;
}

void PhysicsModule::ResetState() {
  // Bullet gets this value at the next Sync, which compares it with appliedGravity_.
  Physics::gravity = {0, -9.81f, 0};
  Physics::queriesHitTriggers = true;
}

PhysicsModule& PhysicsModule::Install() {
  InstallSimulationModules();
  return Instance();
}

void PhysicsModule::PhysicsStep(float dt) {
  // Uses Existing, so a game without colliders or bodies does not get a world just by stepping.
  if (auto* w = physics_detail::PhysicsWorld::Existing()) w->Step(dt);
}

void PhysicsModule::SceneLoaded(Scene&) {
  if (auto* w = physics_detail::PhysicsWorld::Existing()) w->Reset();
}

}  // namespace platform

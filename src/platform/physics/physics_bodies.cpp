// Rigid bodies in Bullet: their shape from their colliders, their flags and
// mass, forces applied before a step and poses written back after it.
#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_world.h"

namespace platform::physics_detail {
namespace {
// Floor for the sweep threshold of a flat shape: Bullet reads a threshold of zero as sweeping
// switched off.
constexpr float kMinExtent = 1e-4f;
}  // namespace

// Creates the Bullet body on the first call and swaps its shape on later ones. It ends with the
// body in the world, its flags applied and each child's local pose refreshed.
void PhysicsWorld::RebuildBody(BodyRecord& b) {
  b.rebuild = false;
  const Transform* t = b.transform;
  const btTransform bodyPose = ToBt(t->position(), t->rotation());
  // Child poses are stored relative to the body: with the body unrotated at (10,0,0) and a
  // collider at (10,2,0), childLocal has its origin at (0,2,0).
  const btTransform toLocal = bodyPose.inverse();
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
  for (std::size_t i = 0; i < b.children.size(); ++i) {
    ColliderRecord* child = b.children[i];
    // The index is kept because SyncBody later moves this child inside the compound by number.
    child->child = static_cast<int>(i);
    child->childLocal = toLocal * ColliderPose(*child);
    child->childDirty = false;
    compound->addChildShape(child->childLocal, child->shape.get());
  }
  // One collider at the body's own origin is the body's shape itself: Bullet
  // sweeps only convex shapes, so only then do fast bodies (bullets) not tunnel.
  b.direct = b.children.size() == 1 && b.children[0]->childLocal.getOrigin().length2() < 1e-12f &&
             std::abs(b.children[0]->childLocal.getRotation().getW()) > 1 - 1e-6f;
  // The tolerances above are a distance of 1e-6 and a nearly unrotated pose; abs() is there
  // because q and -q are the same rotation.
  btCollisionShape* shape = b.direct ? b.children[0]->shape.get() : compound.get();
  if (!b.body) {
    // Mass and inertia here are placeholders that ApplyBodyFlags replaces below. There is no
    // motion state, so poses are set and read on the body itself.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape, btVector3(1, 1, 1));
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserIndex(kBodyObject);
    b.body->setUserPointer(&b);
    b.body->setWorldTransform(bodyPose);
    b.body->setInterpolationWorldTransform(bodyPose);
    // Velocity set on the component before the body existed starts to count here.
    b.body->setLinearVelocity(ToBt(b.owner->velocity_));
    b.body->setAngularVelocity(ToBt(b.owner->angularVelocity_));
  } else if (b.inWorld) {
    // Taking the body out drops the pairs and contacts Bullet cached for the old shape.
    world_->removeRigidBody(b.body.get());
    b.inWorld = false;
  }
  b.body->setCollisionShape(shape);
  b.compound = std::move(compound);  // the old one goes only now that nothing points at it
  if (!b.children.empty()) {
    // Friction of the body: the first collider's material speaks for it.
    const Collider* first = b.children.front()->owner;
    b.body->setFriction(first->material ? first->material->friction : 0.6f);
    b.body->setRestitution(first->material ? first->material->bounciness : 0.0f);
  }
  // ApplyBodyFlags clamps mass to at least 1e-7, so -1 never matches and its early return cannot
  // skip the new inertia and sweep sizes.
  b.mass = -1;  // mass properties follow the new shape
  ApplyBodyFlags(b);
  // By default Bullet keeps kinematic bodies from pairing with static ones; the explicit filters
  // let every pair through the broadphase.
  world_->addRigidBody(b.body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  b.inWorld = true;
}

// Copies the component's settings to Bullet when one differs from the values cached in the record,
// so calling it on every sync is cheap.
void PhysicsWorld::ApplyBodyFlags(BodyRecord& b) {
  const Rigidbody* rb = b.owner;
  btRigidBody* body = b.body.get();
  const bool kinematic = rb->isKinematic;
  // Bullet treats a mass of zero as a static body, so a dynamic one keeps a tiny positive mass.
  const float mass = std::max(rb->mass, 1e-7f);
  const int constraints = rb->constraints | (rb->freezeRotation ? kFreezeRotation : 0);
  const bool gravity = rb->useGravity;
  if (kinematic == b.kinematic && mass == b.mass && constraints == b.constraints && gravity == b.gravity) return;
  // Other changes are made in place; only a switch between kinematic and dynamic re-adds the body,
  // dropping pairs made under its old kind.
  const bool readd = b.inWorld && kinematic != b.kinematic;
  if (readd) world_->removeRigidBody(body);
  // Read before setMassProps, which raises the static flag when mass is zero; writing this value
  // back afterwards removes that flag again.
  int flags =
      body->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (kinematic) {
    body->setMassProps(0, btVector3(0, 0, 0));
    body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet does not track the motion of a sleeping kinematic body, so it is kept awake for good.
    body->forceActivationState(DISABLE_DEACTIVATION);
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
  } else {
    // Zero inertia would stop the body from turning at all. Without colliders, a mass of 2 gives
    // 0.2 about each axis.
    btVector3 inertia(0, 0, 0);
    if (!b.children.empty()) b.body->getCollisionShape()->calculateLocalInertia(mass, inertia);
    else inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a body without shape spins like a small ball
    body->setMassProps(mass, inertia);
    body->setCollisionFlags(flags);
    // Forced, because setActivationState ignores a body marked DISABLE_DEACTIVATION, and one that
    // was kinematic could then never sleep.
    if (b.kinematic || body->getActivationState() == DISABLE_DEACTIVATION) body->forceActivationState(ACTIVE_TAG);
    body->activate(true);
    // Fast bodies (bullets, cases) sweep instead of tunnelling through thin colliders.
    if (!b.children.empty()) {
      btVector3 lo, hi;
      // Measured unrotated, so the result does not depend on the pose. A 0.1 x 0.1 x 1 box has a
      // smallest half extent of 0.05: it sweeps once it moves more than 0.05 in a step, with a
      // sphere of radius 0.04.
      b.body->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
      const btVector3 half = (hi - lo) * 0.5f;
      const float smallest = std::max(std::min({half.x(), half.y(), half.z()}), kMinExtent);
      body->setCcdMotionThreshold(smallest);
      body->setCcdSweptSphereRadius(smallest * 0.8f);
    }
  }
  // The world-space inertia comes from the local one and the orientation, so it must follow
  // setMassProps.
  body->updateInertiaTensor();
  // setGravity turns the acceleration into a force with the current mass, hence its place after
  // setMassProps. The disable flag stops Bullet from putting the world's gravity back when the
  // body is added.
  if (gravity) {
    body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(ToBt(Physics::gravity));
  } else {
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(btVector3(0, 0, 0));
  }
  // A factor of 0 blocks motion along that world axis: freezing only X gives (0,1,1).
  body->setLinearFactor(btVector3((constraints & kFreezePositionX) ? 0 : 1, (constraints & kFreezePositionY) ? 0 : 1,
                                  (constraints & kFreezePositionZ) ? 0 : 1));
  body->setAngularFactor(btVector3((constraints & kFreezeRotationX) ? 0 : 1, (constraints & kFreezeRotationY) ? 0 : 1,
                                   (constraints & kFreezeRotationZ) ? 0 : 1));
  body->setDamping(0, 0);  // drag is applied the game's way in ApplyPendingForces
  b.kinematic = kinematic;
  b.mass = mass;
  b.constraints = constraints;
  b.gravity = gravity;
  if (readd) world_->addRigidBody(body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

// Brings one body in line with its transform, colliders and settings; `moved` says that its
// transform was written from outside the physics.
void PhysicsWorld::SyncBody(BodyRecord& b, bool moved) {
  const Transform* t = b.transform;
  if (b.rebuild || !b.body) RebuildBody(b);
  const btTransform bodyPose = ToBt(t->position(), t->rotation());
  if (moved) {
    b.body->setWorldTransform(bodyPose);
    // A kinematic body keeps its old interpolation pose: Bullet derives its velocity from the
    // difference, so it pushes what it meets.
    if (!b.kinematic) {
      // A transform written by game code is a teleport: no velocity comes of it.
      b.body->setInterpolationWorldTransform(bodyPose);
      b.body->activate(true);
    }
  }
  bool childrenMoved = false;
  for (ColliderRecord* child : b.children) {
    if (!child->childDirty) continue;
    child->childDirty = false;
    // When the whole object moves, a child's world pose changes but its local pose stays the same
    // up to rounding; the tolerance below filters that out.
    const btTransform local = bodyPose.inverse() * ColliderPose(*child);
    if (local.getOrigin().distance2(child->childLocal.getOrigin()) < 1e-12f &&
        std::abs(local.getRotation().dot(child->childLocal.getRotation())) > 1 - 1e-7f)
      continue;
    child->childLocal = local;
    if (b.direct) {
      b.rebuild = true;  // off its origin now: it needs the compound
      continue;
    }
    // false puts off the bounds update, which is done once after the loop.
    b.compound->updateChildTransform(child->child, local, false);
    childrenMoved = true;
  }
  if (b.rebuild) {
    RebuildBody(b);
    childrenMoved = true;
  } else if (childrenMoved) {
    b.compound->recalculateLocalAabb();
  }
  ApplyBodyFlags(b);
  // Refreshes the broadphase box now, so that queries made before the next step find the body in
  // its new place.
  if (moved || childrenMoved) world_->updateSingleAabb(b.body.get());
}

void PhysicsWorld::ApplyPendingForces(BodyRecord& b, float dt) {
  Rigidbody* rb = b.owner;
  btRigidBody* body = b.body.get();
  const bool any = rb->pendingAcceleration_ != Vector3(0) || rb->pendingVelocityChange_ != Vector3(0) ||
                   rb->pendingTorque_ != Vector3(0) || rb->pendingAngularImpulse_ != Vector3(0) ||
                   rb->pendingSpinChange_ != Vector3(0) || rb->pendingSpinAcceleration_ != Vector3(0);
  if (!b.kinematic) {
    // A sleeping body would not respond to the forces, so any pending one wakes it.
    if (any) body->activate(true);
    const btVector3 linearFactor = body->getLinearFactor();
    const btVector3 angularFactor = body->getAngularFactor();
    // setLinearVelocity and setAngularVelocity ignore the freeze factors, so they are multiplied
    // in by hand.
    btVector3 v = body->getLinearVelocity() + ToBt(rb->pendingVelocityChange_) * linearFactor;
    btVector3 w = body->getAngularVelocity() + ToBt(rb->pendingSpinChange_) * angularFactor +
                  ToBt(rb->pendingSpinAcceleration_ * dt) * angularFactor;
    // This form slows a body but never reverses it, however large the drag: drag 50 with dt 0.02
    // halves the speed. Negative drag counts as zero.
    v *= 1.0f / (1.0f + std::max(rb->drag, 0.0f) * dt);
    w *= 1.0f / (1.0f + std::max(rb->angularDrag, 0.0f) * dt);
    body->setLinearVelocity(v);
    body->setAngularVelocity(w);
    // Bullet integrates the accumulated force over the step it is about to take.
    body->applyCentralForce(ToBt(rb->pendingAcceleration_ * b.mass));
    body->applyTorque(ToBt(rb->pendingTorque_));
    // An impulse changes the spin at once, so it must come after setAngularVelocity, which would
    // overwrite it.
    if (rb->pendingAngularImpulse_ != Vector3(0)) body->applyTorqueImpulse(ToBt(rb->pendingAngularImpulse_));
  }
  // Cleared for kinematic bodies too, or old forces would fire when one turns dynamic.
  rb->pendingAcceleration_ = rb->pendingVelocityChange_ = Vector3(0);
  rb->pendingTorque_ = rb->pendingAngularImpulse_ = rb->pendingSpinChange_ = rb->pendingSpinAcceleration_ = Vector3(0);
}

void PhysicsWorld::WriteBack(BodyRecord& b) {
  Rigidbody* rb = b.owner;
  if (b.kinematic) return;
  rb->velocity_ = FromBt(b.body->getLinearVelocity());
  rb->angularVelocity_ = FromBt(b.body->getAngularVelocity());
  // A sleeping body has not moved, so its transform is left alone; the velocities above are still
  // copied.
  if (!b.body->isActive()) return;
  const btTransform& pose = b.body->getWorldTransform();
  Transform* t = b.transform;
  t->SetPosition(FromBt(pose.getOrigin()));
  t->SetRotation(FromBt(pose.getRotation()));
  if (!watch_.dirty()) watch_.Pushed(b.watch);  // our own write is not a teleport
}

}  // namespace platform::physics_detail

/*
 * Hands a body's state from game code to the Bullet body behind it. Velocities are kept here and
 * also written straight to the live body, while forces and torques are only summed into pending
 * fields for the next step. Activation joins the physics world; deactivation, destruction and the
 * destructor leave it. The record or its body may be null, so each use of the body tests both
 * first.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>

#include "platform/core/transform.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_world.h"

namespace platform {

using physics_detail::FromBt;
using physics_detail::PhysicsWorld;
using physics_detail::ToBt;

Rigidbody::~Rigidbody() {
  if (record_)
    if (auto* w = PhysicsWorld::Existing()) w->Remove(this);
}

void Rigidbody::EngineActivate() { PhysicsWorld::Get().Add(this); }

void Rigidbody::EngineDeactivate() {
  if (auto* w = PhysicsWorld::Existing()) w->Remove(this);
}

void Rigidbody::EngineDestroy() {
  if (auto* w = PhysicsWorld::Existing()) w->Remove(this);
}

void Rigidbody::SetVelocity(Vector3 v) {
  velocity_ = v;
  if (record_ && record_->body) {
    record_->body->setLinearVelocity(ToBt(v));
    // Bullet does not integrate a sleeping body, so without waking it the new velocity would have
    // no effect yet.
    record_->body->activate(true);
  }
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  angularVelocity_ = w;
  if (record_ && record_->body) {
    record_->body->setAngularVelocity(ToBt(w));
    record_->body->activate(true);
  }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  // The floor keeps the division finite for a zero or negative mass. A force of 10 on a mass of 2
  // adds 5 to the pending acceleration.
  const float m = std::max(mass, 1e-7f);
  switch (mode) {
    case ForceMode::Force: pendingAcceleration_ += force / m; break;
    case ForceMode::Acceleration: pendingAcceleration_ += force; break;
    case ForceMode::Impulse: pendingVelocityChange_ += force / m; break;
    case ForceMode::VelocityChange: pendingVelocityChange_ += force; break;
  }
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
  AddForce(transform()->TransformDirection(force), mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 at, ForceMode mode) {
  AddForce(force, mode);
  // Torque is lever arm cross force: a push of (0, 0, 1) at offset (1, 0, 0) gives (0, -1, 0).
  AddTorque(glm::cross(at - position(), force), mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: pendingTorque_ += torque; break;
    case ForceMode::Acceleration: pendingSpinAcceleration_ += torque; break;
    case ForceMode::Impulse: pendingAngularImpulse_ += torque; break;
    case ForceMode::VelocityChange: pendingSpinChange_ += torque; break;
  }
}

Vector3 Rigidbody::position() const {
  // While a rebuild is flagged the body's pose is passed over and the transform answers.
  if (record_ && record_->body && !record_->rebuild) return FromBt(record_->body->getWorldTransform().getOrigin());
  return transform()->position();
}

Quaternion Rigidbody::rotation() const {
  if (record_ && record_->body && !record_->rebuild) return FromBt(record_->body->getWorldTransform().getRotation());
  return transform()->rotation();
}

void Rigidbody::MovePosition(Vector3 p) { transform()->SetPosition(p); }
void Rigidbody::MoveRotation(Quaternion q) { transform()->SetRotation(q); }

bool Rigidbody::IsSleeping() const { return record_ && record_->body && !record_->body->isActive(); }

void Rigidbody::WakeUp() {
  if (record_ && record_->body) record_->body->activate(true);
}

}  // namespace platform

#pragma once
// A body the physics moves: gravity, forces, velocity and contacts. It may be
// added to an object at run time; the object's solid colliders (on it and its
// children) become its shape. A kinematic body is moved by game code through
// its transform and pushes dynamic bodies without being pushed itself. After
// each physics step the world writes a dynamic body's pose into its transform;
// writing the transform between steps teleports the body.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

namespace physics_detail {
struct BodyRecord;
class PhysicsWorld;
}  // namespace physics_detail

// How AddForce and AddTorque read their argument. Force, the default, and
// Acceleration act over one physics step; Impulse and VelocityChange act at once
// in the next step. Force and Impulse divide by the mass, the other two do not.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Bits of Rigidbody::constraints.
enum RigidbodyConstraints : int {
  kFreezeNone = 0,
  kFreezePositionX = 1 << 1,
  kFreezePositionY = 1 << 2,
  kFreezePositionZ = 1 << 3,
  kFreezeRotationX = 1 << 4,
  kFreezeRotationY = 1 << 5,
  kFreezeRotationZ = 1 << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  // Read by the world before every step; changing them takes effect there.
  float mass = 1.0f;
  float drag = 0.0f;          // linear: velocity shrinks by 1 / (1 + drag * step) each step
  float angularDrag = 0.05f;  // the same for spin
  bool useGravity = true;
  bool isKinematic = false;
  bool freezeRotation = false;  // no spin from contacts or torques
  int constraints = kFreezeNone;

  Vector3 velocity() const { return velocity_; }
  void SetVelocity(Vector3 v);
  // Degrees are the game's angle unit, but spin is in radians per second, as physics has it.
  Vector3 angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(Vector3 w);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
  // The force also turns the body about its centre (the object's origin).
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  // Where the physics has the body (the transform agrees after every step).
  Vector3 position() const;
  Quaternion rotation() const;
  // Kinematic moves: the same as writing the transform.
  void MovePosition(Vector3 p);
  void MoveRotation(Quaternion q);

  bool IsSleeping() const;
  void WakeUp();

 protected:
  void EngineActivate() override;
  void EngineDeactivate() override;
  void EngineDestroy() override;

 private:
  friend class physics_detail::PhysicsWorld;
  physics_detail::BodyRecord* record_ = nullptr;
  Vector3 velocity_{0, 0, 0};
  Vector3 angularVelocity_{0, 0, 0};
  // Accumulated until the next step: velocity change per second and at once.
  Vector3 pendingAcceleration_{0, 0, 0};
  Vector3 pendingVelocityChange_{0, 0, 0};
  Vector3 pendingTorque_{0, 0, 0};          // N m, over the step
  Vector3 pendingAngularImpulse_{0, 0, 0};  // N m s, at once
  Vector3 pendingSpinChange_{0, 0, 0};      // rad/s, at once (torque as velocity change)
  Vector3 pendingSpinAcceleration_{0, 0, 0};
};

}  // namespace platform

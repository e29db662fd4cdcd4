#pragma once
// Position, rotation and scale of an object, and its place in the hierarchy.
// World values are worked out from the parent chain when asked.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

enum class Space { Self, World };

class Transform : public Component {
 public:
  // --- local ---
  Vector3 localPosition{0, 0, 0};
  Quaternion localRotation{1, 0, 0, 0};
  Vector3 localScale{1, 1, 1};

  // --- world ---
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 lossyScale() const;
  // Euler angles in degrees, each reported in [0, 360).
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 e);
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(Vector3 e);

  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;
  void SetForward(Vector3 f);

  // --- hierarchy ---
  Transform* parent() const { return parent_; }
  // Keeps the world position, rotation and scale unless worldPositionStays is false.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // A direct child by name, or a path "a/b/c" of names.
  Transform* Find(std::string_view path) const;
  Transform* root();
  bool IsChildOf(const Transform* ancestor) const;

  // --- moving ---
  void Translate(Vector3 translation, Space space = Space::Self);
  void Rotate(Vector3 eulers, Space space = Space::Self);
  void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  void LookAt(Vector3 worldPosition, Vector3 worldUp = vec3::up);
  void LookAt(const Transform& target, Vector3 worldUp = vec3::up) { LookAt(target.position(), worldUp); }

  // --- conversions ---
  Vector3 TransformDirection(Vector3 direction) const;
  Vector3 InverseTransformDirection(Vector3 direction) const;
  Vector3 TransformPoint(Vector3 point) const;
  Vector3 InverseTransformPoint(Vector3 point) const;
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;

 private:
  friend class GameObject;
  friend class Scene;
  void DetachFromParent();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace platform

/*
 * Works out world position, rotation and scale by walking up the parent chain on each call;
 * nothing is cached, so a change to an ancestor's local fields shows at once. The world setters go
 * the other way, turning a world value into the parent's space and storing only local fields. The
 * moving and looking methods build on those getters and setters. SetParent keeps both ends of a
 * link in step: parent_ in the child and children_ in the parent.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"

namespace platform {

Matrix4x4 Transform::localToWorldMatrix() const {
  // Applied from the right: a point is scaled, rotated, then moved, and only then goes through the
  // parent's matrix. Unrotated, with scale 2 and position (5, 0, 0), the local point (1, 0, 0)
  // lands at (7, 0, 0).
  Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                    glm::scale(Matrix4x4(1.0f), localScale);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(Vector3 p) { localPosition = parent_ ? parent_->InverseTransformPoint(p) : p; }

Quaternion Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation) : localRotation;
}

void Transform::SetRotation(Quaternion q) {
  // World rotation is parent times local, so the local one is the parent's inverse times the world
  // one.
  localRotation = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
}

// Multiplies axis by axis and ignores rotation, so below a rotated, unevenly scaled parent it is
// an approximation.
Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale : localScale; }

Vector3 Transform::eulerAngles() const { return EulerAngles(rotation()); }
void Transform::SetEulerAngles(Vector3 e) { SetRotation(Euler(e)); }
Vector3 Transform::localEulerAngles() const { return EulerAngles(localRotation); }
void Transform::SetLocalEulerAngles(Vector3 e) { localRotation = Euler(e); }

Vector3 Transform::forward() const { return rotation() * vec3::forward; }
Vector3 Transform::right() const { return rotation() * vec3::right; }
Vector3 Transform::up() const { return rotation() * vec3::up; }
void Transform::SetForward(Vector3 f) { SetRotation(LookRotation(f)); }

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a loop
  // Read before the link changes, because these getters follow the old parent.
  Vector3 p = position();
  Quaternion r = rotation();
  Vector3 s = lossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(p);
    SetRotation(r);
    // A parent scale of 2 and a world scale of 6 give a local scale of 3; a zero parent axis takes
    // the world value instead of dividing by zero.
    Vector3 ps = parent_ ? parent_->lossyScale() : vec3::one;
    localScale = {ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z};
  }
  if (gameObject()) gameObject()->HierarchyChanged();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

// Goes down one level per path segment, taking the first child of that name; an empty path or a
// missing name gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->gameObject()->name == name) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// The walk starts at this transform, so it counts as its own child.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::Translate(Vector3 translation, Space space) {
  Vector3 d = space == Space::Self ? TransformDirection(translation) : translation;
  SetPosition(position() + d);
}

void Transform::Rotate(Vector3 eulers, Space space) {
  Quaternion q = Euler(eulers);
  // Multiplying on the right turns about the object's own axes; the other branch multiplies on the
  // left, about the world's.
  if (space == Space::Self) localRotation = glm::normalize(localRotation * q);
  else SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
  Quaternion q = AngleAxis(degrees, axis);
  if (space == Space::Self) localRotation = glm::normalize(localRotation * q);
  else SetRotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion q = AngleAxis(degrees, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
  Vector3 d = worldPosition - position();
  if (glm::length(d) < 1e-6f) return;
  SetRotation(LookRotation(d, worldUp));
}

Vector3 Transform::TransformDirection(Vector3 direction) const { return rotation() * direction; }
Vector3 Transform::InverseTransformDirection(Vector3 direction) const { return glm::inverse(rotation()) * direction; }
Vector3 Transform::TransformPoint(Vector3 point) const { return Vector3(localToWorldMatrix() * Vector4(point, 1.0f)); }
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
  return Vector3(worldToLocalMatrix() * Vector4(point, 1.0f));
}

}  // namespace platform

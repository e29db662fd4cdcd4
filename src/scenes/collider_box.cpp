#include "scenes/collider_box.h"

#include <algorithm>
#include <limits>

#include "platform/core/transform.h"

namespace game {

using namespace platform;

namespace {
struct WorldBox {
  Vector3 min{std::numeric_limits<float>::max()};
  Vector3 max{-std::numeric_limits<float>::max()};
  bool empty() const { return min.x > max.x; }
  void Add(Vector3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  // The corners of a local box through a transform.
  void AddBox(const Transform& t, Vector3 center, Vector3 half) {
    for (int i = 0; i < 8; ++i) {
      const Vector3 corner{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z};
      Add(t.TransformPoint(center + corner));
    }
  }
};
}  // namespace

bool BoxRoundColliders(const std::vector<Collider*>& colliders, ColliderBox& out) {
  WorldBox box;
  for (Collider* c : colliders) {
    if (!c->enabled()) continue;
    const Transform& t = *c->transform();
    const ColliderShape s = c->shape();
    switch (s.kind) {
      case ColliderShape::Kind::Box: box.AddBox(t, s.center, s.size * 0.5f); break;
      case ColliderShape::Kind::Sphere: box.AddBox(t, s.center, Vector3(s.radius)); break;
      case ColliderShape::Kind::Capsule: {
        Vector3 half(s.radius);
        half[s.direction] = std::max(s.radius, s.height * 0.5f);
        box.AddBox(t, s.center, half);
        break;
      }
      default: box.Add(t.position()); break;
    }
  }
  if (box.empty()) return false;
  out.centre = (box.min + box.max) * 0.5f;
  out.half = (box.max - box.min) * 0.5f;
  return true;
}

}  // namespace game

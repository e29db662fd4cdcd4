#include "content/ground_detail.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"

namespace game {

using namespace platform;

namespace {

// Distance from a point to a box (0 inside it).
float DistanceToBox(Vector3 p, const BoundingBox& b) {
  const Vector3 d = glm::max(glm::abs(p - b.center) - b.extents, Vector3(0.0f));
  return glm::length(d);
}

}  // namespace

void GroundDetail::Choose() {
  eyes_.clear();
  const float wide = std::tan(glm::radians(30.0f));
  for (Camera* c : Camera::allCameras()) {
    if (c->orthographic) continue;
    const float half = std::tan(glm::radians(std::clamp(c->fieldOfView, 0.5f, 170.0f) * 0.5f));
    eyes_.push_back({c->transform()->position(), wide / half, c->cullingMask});
  }
  for (const Ref<MeshRenderer>& tile : tiles) {
    if (!tile) continue;
    const BoundingBox box = tile->worldBounds();
    const std::uint32_t bit = 1u << (tile->gameObject()->layer & 31);
    bool near = false;
    for (const Eye& e : eyes_)
      if ((e.mask & bit) && DistanceToBox(e.position, box) / e.scale < reach) near = true;
    const MaterialPtr& want = near ? grained : plain;
    if (tile->sharedMaterial != want) tile->sharedMaterial = want;
  }
}

}  // namespace game

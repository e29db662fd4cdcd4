/*
 * Merges the world bounds of the enabled renderers on an object and its descendants into one box,
 * and turns a size at a range into pixels by perspective.
 */
#include "kit/quarry_view.h"

#include <cmath>

#include "platform/core/transform.h"

namespace testkit {

using namespace platform;

BoundingBox Extent(GameObject& animal) {
  // Starts inside out so the first box sets both corners; with no match the half-size stays
  // negative, -1e9.
  Vector3 lo(1e9f), hi(-1e9f);
  for (MeshRenderer* r : MeshRenderer::All()) {
    if (!r->isActiveAndEnabled() || !r->mesh) continue;
    bool mine = false;
    for (Transform* t = r->transform(); t && !mine; t = t->parent()) mine = t == animal.transform();
    if (!mine) continue;
    const BoundingBox b = r->worldBounds();
    lo = glm::min(lo, b.min());
    hi = glm::max(hi, b.max());
  }
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

float Pixels(float size, float range, float fov) {
  return 768.0f * size / (2.0f * range * std::tan(fov * 0.5f * Mathf::Deg2Rad));
}

}  // namespace testkit

#pragma once
// A world-space box round a set of colliders: what the scripted aim and the
// marksman point the view at (its centre) and judge the size of (its half extents).
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/physics.h"

namespace game {

struct ColliderBox {
  platform::Vector3 centre{0, 0, 0};
  platform::Vector3 half{0, 0, 0};
  // The radius of a sphere of the box's mean half extent.
  float radius() const { return (half.x + half.y + half.z) / 3; }
};

// False when none of `colliders` is enabled.
bool BoxRoundColliders(const std::vector<platform::Collider*>& colliders, ColliderBox& box);

}  // namespace game

#pragma once
// Plants, rocks and water. Each plant stands on the origin (its base at y = 0),
// faces +Z and varies with its seed, so a forest is not rows of one tree.
#include <cstdint>

#include "platform/core/math.h"
#include "platform/render/render.h"

namespace game {

enum class PlantKind {
  Conifer,
  SnowConifer,
  Broadleaf,
  Bush,
  GrassTuft,
  Palm,
  Fern,
  Reed,
  Rock,
  DeadTree,
};
inline constexpr int kPlantKindCount = 10;

const char* PlantName(PlantKind kind);
// `far`: a cheaper shape of the same plant for the distance (fewer leaves and facets).
platform::MeshData BuildPlant(PlantKind kind, std::uint32_t seed, bool far = false);
// The radius of the solid trunk or stone a bullet should stop at (0: none).
float PlantTrunkRadius(PlantKind kind);

// A flat, slightly transparent disc of water at height 0 (material "Water").
platform::MeshData BuildWater(float radius, std::uint32_t seed);

}  // namespace game

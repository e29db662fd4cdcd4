#pragma once
// Whole places: a terrain, its colours, its plants and water, and the sky that
// goes with it. Seven of them: "Meadow", "ForestNight", "Lakeside", "HillRange",
// "Snowfield", "Jungle", "Heath". Plants are placed by seeded scattering and merged into a
// few chunk meshes so a forest costs a handful of draw calls.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/render.h"
#include "content/terrain_gen.h"
#include "content/vegetation.h"

namespace game {

enum class PlantZone {
  Everywhere,
  PlayArea,  // only inside the hunting ground (grass tufts, a few bushes)
  Outside,   // only beyond it (most trees, so the view stays open)
  Shore,     // at the water's edge
};

struct VegetationLayer {
  PlantKind kind = PlantKind::Bush;
  float spacing = 10.0f;  // metres between candidate spots
  float density = 0.5f;   // share of candidates that get a plant
  PlantZone zone = PlantZone::Everywhere;
  float playDensity = -1;  // density inside the play area when zone is Everywhere (-1: same)
  float clumping = 0.5f;   // 0 even, 1 in tight groves
  float maxSlope = 30.0f;
  float minScale = 0.85f, maxScale = 1.15f;
  float reach = 1e9f;  // no plants farther than this from the shooting spot (grass)
};

struct LandscapeDesc {
  std::string name;
  TerrainSettings terrain;
  TerrainPalette palette;
  std::vector<VegetationLayer> layers;
  std::string sky = "Day";
  bool water = false;
  float waterLevel = 0.0f;
  int terrainCells = 112;  // render mesh quads per side
};

struct PlantPlacement {
  PlantKind kind;
  platform::Vector3 position;
  float yaw = 0;
  float scale = 1;
  int variant = 0;
};

struct Landscape {
  std::string name;
  std::string sky;
  Heightmap heightmap;
  platform::MeshData terrain;
  std::vector<platform::MeshData> vegetation;  // merged chunks
  // Soft blobs on the ground under the trees, bushes and rocks, laid over the
  // terrain's own heights and merged in the same chunks (drawn see-through).
  std::vector<platform::MeshData> shadows;
  std::vector<PlantPlacement> plants;
  bool hasWater = false;
  float waterLevel = 0;
  platform::Vector3 waterCenter{0};
  platform::MeshData water;
  platform::Vector3 shootingSpot{0};  // on the ground, where the player stands
  platform::Vector3 playCenter{0};    // on the ground, the middle of the hunting ground
  float playRadius = 0;

  std::size_t TriangleCount() const;
};

const std::vector<LandscapeDesc>& LandscapeDescs();
const LandscapeDesc* FindLandscapeDesc(std::string_view name);
Landscape BuildLandscape(const LandscapeDesc& desc);

}  // namespace game

#pragma once
// Hunting grounds from noise: a gently rolling play area where the animals roam,
// a raised spot the player shoots from, hills beyond, and high ground toward the
// horizon so the world never ends at a visible edge. The heightmap feeds the
// physics terrain; the render mesh samples the same heights, denser near the
// play area and coarser toward the horizon, coloured by height and slope.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/render.h"

namespace game {

struct TerrainSettings {
  std::uint32_t seed = 1;
  float size = 600.0f;                  // metres, a square centred on the origin
  int resolution = 257;                 // samples per side
  platform::Vector2 playCenter{0, 45};  // (x, z) of the hunting ground's middle
  float playRadius = 75.0f;             // rolls gently inside this
  float playRelief = 1.4f;              // metres of roll inside the play area
  platform::Vector2 spot{0, -25};       // where the player stands
  float spotHeight = 5.0f;              // how far the spot stands above the play area
  float spotRadius = 4.5f;              // its flat top
  float hillHeight = 32.0f;             // hills beyond the play area
  float hillScale = 95.0f;              // their typical width in metres
  float ridges = 0.0f;                  // 0 round hills, 1 sharp ridges
  float horizonHeight = 85.0f;          // the ring of high ground near the edge
  float lakeDepth = 0.0f;               // a basin, if > 0
  platform::Vector2 lakeCenter{0, 0};
  float lakeRadius = 0.0f;
};

class Heightmap {
 public:
  int resolution = 0;
  float size = 0;
  std::vector<float> heights;  // row-major: row r is z = -size/2 + r * cell, column c is x
  float minHeight = 0, maxHeight = 0;

  float cell() const { return resolution > 1 ? size / static_cast<float>(resolution - 1) : size; }
  float At(int column, int row) const;
  // Bilinear height at a world (x, z); outside the map the edge is held.
  float Sample(float x, float z) const;
  platform::Vector3 Normal(float x, float z) const;
  // Degrees from level.
  float Slope(float x, float z) const;
};

Heightmap GenerateHeightmap(const TerrainSettings& settings);

struct TerrainPalette {
  platform::Color grass{0.36f, 0.52f, 0.2f};
  platform::Color grassDry{0.55f, 0.58f, 0.28f};  // patches of paler grass
  platform::Color dirt{0.45f, 0.36f, 0.24f};
  platform::Color rock{0.46f, 0.45f, 0.43f};
  platform::Color snow{0.93f, 0.95f, 0.98f};
  float dirtSlope = 22.0f;                    // degrees where grass gives way to dirt
  float rockSlope = 34.0f;                    // and dirt to rock
  float snowLine = 70.0f;                     // metres; snow above (set very low for a snowfield)
  platform::Color shore{0.62f, 0.56f, 0.4f};  // sand by water
  float waterLevel = -1e9f;
};

// The render mesh: `cells` quads per side, densest around `focus` (x, z).
platform::MeshData BuildTerrainMesh(const Heightmap& map, const TerrainPalette& palette, int cells,
                                    platform::Vector2 focus, std::uint32_t seed);

// The render mesh cut into `tiles` x `tiles` pieces of equal cell counts (the
// edge vertices repeated, so no seam opens), for the renderer to skip the
// pieces out of view: the ground all round the player costs vertex work even
// where none of it is on screen.
std::vector<platform::MeshData> SplitTerrainMesh(const platform::MeshData& terrain, int tiles);

// Height of the drawn surface of a mesh made by BuildTerrainMesh at world (x, z):
// its cells are coarser than the heightmap's far from the focus, so the surface
// a player sees lies a little above or below the heightmap there. Things laid
// flat on the ground (shadows) are laid on this one. Outside it the edge is held.
float TerrainMeshHeight(const platform::MeshData& terrain, float x, float z);

}  // namespace game

#pragma once
// Heightmap terrain: one grid of heights that the ground-following code samples,
// the heightfield collider rests bodies and stops rays on, and the renderer
// draws as a mesh. The terrain's corner sits at its object's position; the grid
// spans `width` along +X and `length` along +Z. Rotation and scale of the
// object are not applied (terrains are laid flat).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/mesh_data.h"
#include "platform/physics/collider.h"

namespace platform {

struct TerrainData {
  int resolution = 0;  // samples along each side (at least 2)
  float width = 0;     // metres along X
  float length = 0;    // metres along Z
  // Heights in metres above the terrain's origin, row by row: heights[z * resolution + x].
  std::vector<float> heights;
  // Bump after editing heights in place (Terrain::HeightsChanged does), so the
  // collider and the mesh are rebuilt; the collider notices at the next physics step.
  std::uint64_t version = 0;

  static std::shared_ptr<TerrainData> Create(int resolution, float width, float length, float height = 0);

  float cellWidth() const { return resolution > 1 ? width / static_cast<float>(resolution - 1) : 0; }
  float cellLength() const { return resolution > 1 ? length / static_cast<float>(resolution - 1) : 0; }
  float GetHeight(int x, int z) const;
  void SetHeight(int x, int z, float h) { heights[static_cast<std::size_t>(z * resolution + x)] = h; }
  // Bilinear between the four samples around local (x, z) metres; clamped to the edges.
  float GetInterpolatedHeight(float x, float z) const;
  // Upward surface normal at local (x, z), from the slope of the interpolated height.
  Vector3 GetInterpolatedNormal(float x, float z) const;
  float MinHeight() const;
  float MaxHeight() const;
  // The surface as triangles in the terrain's local space, every `step`th sample
  // (1 keeps every sample). Each grid cell is split along the same diagonal the
  // collider uses, so what is drawn is what bodies and rays meet at step 1.
  MeshData CreateMesh(int step = 1) const;
};

class Terrain : public Behaviour {
 public:
  std::shared_ptr<TerrainData> terrainData;
  // The render mesh keeps at most this many samples per side (decimating larger grids).
  int meshMaxResolution = 129;

  // The terrain most recently enabled that is still active, or null.
  static Terrain* active();
  static const std::vector<Terrain*>& activeTerrains();

  // World height of the surface below (or above) `worldPosition`, by bilinear
  // interpolation of the grid; outside the grid the nearest edge is used.
  float SampleHeight(Vector3 worldPosition) const;
  Vector3 GetPosition() const;
  // The mesh for the renderer, rebuilt when terrainData or its version changes.
  const MeshData& mesh();
  // After editing terrainData's heights in place: bumps its version, and the
  // collider and rays take the new heights at once (the mesh when next asked).
  void HeightsChanged();

  // An object carrying a Terrain and its TerrainCollider.
  static Terrain* CreateTerrainObject(std::string name, std::shared_ptr<TerrainData> data,
                                      Vector3 position = {0, 0, 0});

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  MeshData mesh_;
  const TerrainData* meshSource_ = nullptr;
  std::uint64_t meshVersion_ = ~std::uint64_t{0};
};

// The heightfield collider of the Terrain on the same object.
class TerrainCollider : public Collider {
 public:
  ColliderShape shape() const override;
  const TerrainData* data() const;
};

}  // namespace platform

#pragma once
// Recast's build of the scene's navigation mesh. Private to nav/.
#include <vector>

#include "platform/core/math.h"
#include "platform/nav/nav_mesh.h"

class dtNavMesh;

namespace platform {
class Terrain;
}

namespace platform::nav_detail {

// What the mesh is made from, in world space.
struct NavGeometry {
  std::vector<const Terrain*> terrains;
  // Obstacle triangles (three corners each), with each obstacle's bounds so a
  // tile only looks at the obstacles that reach into it.
  struct Obstacle {
    std::vector<Vector3> triangles;
    Vector3 lo, hi;
  };
  std::vector<Obstacle> obstacles;
  Vector3 lo{0, 0, 0}, hi{0, 0, 0};
  bool empty() const { return terrains.empty() && obstacles.empty(); }
};

// The active scene's terrains and NavMeshStatic objects.
NavGeometry CollectSceneGeometry();

struct BuildResult {
  dtNavMesh* mesh = nullptr;  // owned by the caller (dtFreeNavMesh)
  int tiles = 0;
  int polygons = 0;
};
BuildResult BuildNavMesh(const NavGeometry& geometry, const NavMeshBuildSettings& settings);

}  // namespace platform::nav_detail

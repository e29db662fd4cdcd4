#pragma once
// The navigation mesh of the scene: built from the active terrains and the
// objects that carry NavMeshStatic, by Recast, tile by tile. The agents build
// it themselves the first time they move in a scene (a scene's builder has
// placed everything by then); Build() makes it at once, or again after the
// scene's ground has changed. A scene change throws it away.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

struct NavMeshBuildSettings {
  float agentRadius = 0.5f;  // metres kept clear of walls and drops
  float agentHeight = 2.0f;  // headroom needed
  float agentClimb = 0.9f;   // highest step walked up
  float agentSlope = 45.0f;  // steepest walkable ground, degrees
  // Horizontal voxel size, metres. A metre keeps a 500 m level's build to a few
  // tenths of a second (half a metre takes over a second) and is fine enough
  // for animals on open ground.
  float cellSize = 1.0f;
  float cellHeight = 0.2f;  // vertical voxel size, metres
  int tileSize = 64;        // voxels along a tile's side
};

// Marks an object whose shape goes into the mesh: flat tops become walkable,
// the rest blocks. The colliders on the object and its children give the shape
// (boxes for boxes, spheres and capsules; triangles for meshes); without any,
// the box `center`/`size` in the object's space does.
class NavMeshStatic : public Component {
 public:
  bool useColliders = true;
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};
};

class NavMesh {
 public:
  // Used by the next build.
  static inline NavMeshBuildSettings settings;

  struct BuildStats {
    int tiles = 0;
    int polygons = 0;
    double milliseconds = 0;
  };

  // Builds the mesh for the current scene now; false when nothing walkable came out.
  static bool Build();
  static void Clear();
  static bool IsBuilt();
  static BuildStats lastBuild();

  // The nearest point of the mesh within maxDistance of `position`.
  static bool SamplePosition(Vector3 position, Vector3& result, float maxDistance);
  // The corners of the shortest path over the mesh, start and end included.
  static bool CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>& corners);
};

}  // namespace platform

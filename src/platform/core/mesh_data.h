#pragma once
// Geometry as plain arrays: what content code makes and the renderer uploads.
// Triangles are listed by index, wound clockwise seen from the front (the
// left-handed convention of the game's coordinates).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace platform {

struct MeshData {
  std::string name;
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;  // empty, or one per position
  std::vector<Color> colors;     // empty, or one per position
  std::vector<Vector2> uvs;      // empty, or one per position
  std::vector<std::uint32_t> indices;

  std::size_t vertexCount() const { return positions.size(); }
  std::size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace platform

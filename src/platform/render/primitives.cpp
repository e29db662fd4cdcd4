/*
 * Builds simple meshes in memory as vertex lists plus triangle indices. Box and Quad put together
 * flat faces through AddFace, while Sphere and Plane lay out a grid of vertices and join each cell
 * with two triangles. Box, Quad and Plane list their corners clockwise from the start; Sphere
 * leaves that to FixWinding, which compares each triangle with its vertex normals.
 */
#include "platform/render/primitives.h"

#include <cmath>
#include <utility>

namespace platform::primitives {
namespace {

// u and v are half-edges reaching from the centre to the sides, so callers pass half sizes. The
// four vertices are the face's own, and base shifts the indices past those already in the mesh.
void AddFace(MeshData& m, Vector3 center, Vector3 n, Vector3 u, Vector3 v, Color c) {
  // Seen from outside: bottom-left, top-left, top-right, bottom-right is clockwise.
  auto base = static_cast<std::uint32_t>(m.positions.size());
  const Vector3 corners[4] = {center - u - v, center - u + v, center + u + v, center + u - v};
  const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int i = 0; i < 4; ++i) {
    m.positions.push_back(corners[i]);
    m.normals.push_back(n);
    m.colors.push_back(c);
    m.uvs.push_back(uvs[i]);
  }
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

MeshData Box(Vector3 size, Color color) {
  MeshData m;
  m.name = "Box";
  Vector3 h = size * 0.5f;
  const Vector3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  for (const Vector3& n : normals) {
    // Up on the face is +Y, except on the top and bottom where it is +Z / -Z.
    Vector3 v = std::abs(n.y) > 0.5f ? Vector3(0, 0, n.y > 0 ? 1.0f : -1.0f) : Vector3(0, 1, 0);
    Vector3 u = glm::cross(n, v);  // right, seen from outside in left-handed space
    // The products are per component, so n * h moves the centre out along the normal only: size
    // (2, 4, 6) and normal +X give (1, 0, 0). Unshared corners keep the edges hard, at 24 vertices
    // in all.
    AddFace(m, n * h, n, u * h, v * h, color);
  }
  return m;
}

// segments and rings must be at least 1, since both are divisors. The defaults give 11 rows of 17
// vertices, 187 in all.
MeshData Sphere(float radius, int segments, int rings, Color color) {
  MeshData m;
  m.name = "Sphere";
  for (int r = 0; r <= rings; ++r) {
    float phi = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
    // The last column repeats the first one's place with u = 1 instead of 0; sharing it would
    // squeeze the whole texture backwards into the last strip.
    for (int s = 0; s <= segments; ++s) {
      float theta = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
      Vector3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
      m.positions.push_back(n * radius);
      m.normals.push_back(n);
      m.colors.push_back(color);
      m.uvs.push_back({static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings});
    }
  }
  auto at = [&](int r, int s) { return static_cast<std::uint32_t>(r * (segments + 1) + s); };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      m.indices.insert(m.indices.end(), {at(r, s), at(r + 1, s), at(r + 1, s + 1)});
      m.indices.insert(m.indices.end(), {at(r, s), at(r + 1, s + 1), at(r, s + 1)});
    }
  // The triangles above are wound the wrong way round: near theta 0 their cross product points to
  // -X while the normal is +X. This call turns them.
  FixWinding(m);
  return m;
}

MeshData Plane(float size, int cells, Color color) {
  MeshData m;
  m.name = "Plane";
  cells = cells < 1 ? 1 : cells;
  // Size 10 with 4 cells gives a step of 2.5 from -5 to 5.
  float step = size / static_cast<float>(cells), start = -size * 0.5f;
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x) {
      m.positions.push_back({start + x * step, 0, start + z * step});
      m.normals.push_back({0, 1, 0});
      m.colors.push_back(color);
      m.uvs.push_back({static_cast<float>(x) / cells, static_cast<float>(z) / cells});
    }
  auto at = [&](int x, int z) { return static_cast<std::uint32_t>(z * (cells + 1) + x); };
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) {
      // Seen from above (+Y) with +Z up the view: (x,z) -> (x,z+1) -> (x+1,z+1) is clockwise.
      m.indices.insert(m.indices.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1)});
      m.indices.insert(m.indices.end(), {at(x, z), at(x + 1, z + 1), at(x + 1, z)});
    }
  return m;
}

MeshData Quad(Vector2 size, Color color) {
  MeshData m;
  m.name = "Quad";
  AddFace(m, {0, 0, 0}, {0, 0, -1}, {size.x * 0.5f, 0, 0}, {0, size.y * 0.5f, 0}, color);
  return m;
}

int FixWinding(MeshData& m) {
  // The test needs one normal per vertex; otherwise the mesh is left as it is.
  if (m.normals.size() != m.positions.size()) return 0;
  int flipped = 0;
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    std::uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
    // A triangle with an index out of range is skipped, not repaired.
    if (a >= m.positions.size() || b >= m.positions.size() || c >= m.positions.size()) continue;
    Vector3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    Vector3 n = m.normals[a] + m.normals[b] + m.normals[c];
    // Only the sign counts, so neither vector is normalised. A triangle without area gives 0 and
    // stays, as at the sphere's north pole.
    if (glm::dot(face, n) < 0) {
      std::swap(m.indices[i + 1], m.indices[i + 2]);
      ++flipped;
    }
  }
  return flipped;
}

}  // namespace platform::primitives

// Rays against terrains. Bullet's heightfield keeps walking a ray's whole
// length even after it has struck (a 2 km shot over a 500 m valley costs every
// cell under it), so rays meet the terrain here instead: a walk over 16 x 16
// cell blocks that skips every block the ray passes above or below, then over
// the cells of the blocks it does not skip, stopping at the first triangle
// struck. The triangles are the heightfield collider's own: each cell split from
// its (x + 1, z) corner to its (x, z + 1) corner.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/physics_world.h"

namespace platform::physics_detail {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Visits the cells of a grid (cells sx by sz, nx by nz of them, corner at the
// origin) that the ray crosses between t0 and t1, in order, until `visit` says stop.
template <class F>
bool Walk(Vector3 o, Vector3 d, float t0, float t1, float sx, float sz, int nx, int nz, F&& visit) {
  const float px = o.x + d.x * t0, pz = o.z + d.z * t0;
  int ix = std::clamp(static_cast<int>(std::floor(px / sx)), 0, nx - 1);
  int iz = std::clamp(static_cast<int>(std::floor(pz / sz)), 0, nz - 1);
  const int stepX = d.x > 0 ? 1 : (d.x < 0 ? -1 : 0);
  const int stepZ = d.z > 0 ? 1 : (d.z < 0 ? -1 : 0);
  float tMaxX = stepX > 0   ? (static_cast<float>(ix + 1) * sx - o.x) / d.x
                : stepX < 0 ? (static_cast<float>(ix) * sx - o.x) / d.x
                            : kInf;
  float tMaxZ = stepZ > 0   ? (static_cast<float>(iz + 1) * sz - o.z) / d.z
                : stepZ < 0 ? (static_cast<float>(iz) * sz - o.z) / d.z
                            : kInf;
  const float tDeltaX = stepX ? sx / std::abs(d.x) : kInf;
  const float tDeltaZ = stepZ ? sz / std::abs(d.z) : kInf;
  float t = t0;
  for (;;) {
    const float tNext = std::min({tMaxX, tMaxZ, t1});
    if (visit(ix, iz, std::max(t, t0), tNext)) return true;
    if (tNext >= t1) return false;
    if (tMaxX < tMaxZ) {
      ix += stepX;
      t = tMaxX;
      tMaxX += tDeltaX;
      if (ix < 0 || ix >= nx) return false;
    } else {
      iz += stepZ;
      t = tMaxZ;
      tMaxZ += tDeltaZ;
      if (iz < 0 || iz >= nz) return false;
    }
  }
}

// Two-sided ray-triangle test; the distance along the unit ray, or infinity.
float HitTriangle(Vector3 o, Vector3 d, Vector3 a, Vector3 b, Vector3 c) {
  const Vector3 e1 = b - a, e2 = c - a;
  const Vector3 p = glm::cross(d, e2);
  const float det = glm::dot(e1, p);
  if (std::abs(det) < 1e-12f) return kInf;
  const float inv = 1.0f / det;
  const Vector3 s = o - a;
  const float u = glm::dot(s, p) * inv;
  if (u < -1e-6f || u > 1 + 1e-6f) return kInf;
  const Vector3 q = glm::cross(s, e1);
  const float v = glm::dot(d, q) * inv;
  if (v < -1e-6f || u + v > 1 + 1e-6f) return kInf;
  const float t = glm::dot(e2, q) * inv;
  return t >= 0 ? t : kInf;
}

}  // namespace

void BuildFieldBlocks(ColliderRecord& rec) {
  const int cells = rec.fieldResolution - 1;
  const int blocks = (cells + kFieldBlock - 1) / kFieldBlock;
  rec.fieldBlocks = blocks;
  rec.blockLow.assign(static_cast<std::size_t>(blocks * blocks), kInf);
  rec.blockHigh.assign(static_cast<std::size_t>(blocks * blocks), -kInf);
  for (int z = 0; z < rec.fieldResolution; ++z)
    for (int x = 0; x < rec.fieldResolution; ++x) {
      const float h = rec.heights[static_cast<std::size_t>(z * rec.fieldResolution + x)];
      // A sample on a block's edge belongs to the blocks on both sides.
      for (int bz = std::max(0, (z - 1) / kFieldBlock); bz <= std::min(blocks - 1, z / kFieldBlock); ++bz)
        for (int bx = std::max(0, (x - 1) / kFieldBlock); bx <= std::min(blocks - 1, x / kFieldBlock); ++bx) {
          const std::size_t i = static_cast<std::size_t>(bz * blocks + bx);
          rec.blockLow[i] = std::min(rec.blockLow[i], h);
          rec.blockHigh[i] = std::max(rec.blockHigh[i], h);
        }
    }
}

bool RaycastField(const ColliderRecord& rec, Vector3 origin, Vector3 dir, float maxDistance, float& distance,
                  Vector3& normal) {
  const int res = rec.fieldResolution;
  if (res < 2 || rec.heights.empty()) return false;
  const float cw = rec.fieldCellWidth, cl = rec.fieldCellLength;
  const int cells = res - 1;
  const float width = cw * static_cast<float>(cells), length = cl * static_cast<float>(cells);
  const Vector3 o = origin - rec.fieldOrigin;  // the grid's own space
  // Clip the ray to the box the surface lies in.
  const float lo[3] = {0, rec.fieldLow - 1e-3f, 0}, hi[3] = {width, rec.fieldHigh + 1e-3f, length};
  float t0 = 0, t1 = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    const float oa = o[axis], da = dir[axis];
    if (std::abs(da) < 1e-12f) {
      if (oa < lo[axis] || oa > hi[axis]) return false;
      continue;
    }
    float a = (lo[axis] - oa) / da, b = (hi[axis] - oa) / da;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  auto height = [&](int x, int z) { return rec.heights[static_cast<std::size_t>(z * res + x)]; };
  auto misses = [&](float ta, float tb, float low, float high) {
    const float ya = o.y + dir.y * ta, yb = o.y + dir.y * tb;
    return std::min(ya, yb) > high + 1e-4f || std::max(ya, yb) < low - 1e-4f;  // passes over or under
  };
  float best = kInf;
  Vector3 a, b, c, bestNormal{0, 1, 0};
  auto cell = [&](int x, int z, float ta, float tb) {
    const float h00 = height(x, z), h10 = height(x + 1, z), h01 = height(x, z + 1), h11 = height(x + 1, z + 1);
    if (misses(ta, tb, std::min({h00, h10, h01, h11}), std::max({h00, h10, h01, h11}))) return false;
    const float x0 = static_cast<float>(x) * cw, x1 = static_cast<float>(x + 1) * cw;
    const float z0 = static_cast<float>(z) * cl, z1 = static_cast<float>(z + 1) * cl;
    const Vector3 p00{x0, h00, z0}, p01{x0, h01, z1}, p10{x1, h10, z0}, p11{x1, h11, z1};
    const float first = HitTriangle(o, dir, p00, p01, p10);
    const float second = HitTriangle(o, dir, p10, p01, p11);
    const float t = std::min(first, second);
    if (!(t <= maxDistance)) return false;
    best = t;
    if (first <= second) a = p00, b = p01, c = p10;
    else a = p10, b = p01, c = p11;
    return true;  // cells come in order along the ray: the first struck is the nearest
  };
  const float bw = cw * kFieldBlock, bl = cl * kFieldBlock;
  Walk(o, dir, t0, t1, bw, bl, rec.fieldBlocks, rec.fieldBlocks, [&](int bx, int bz, float ta, float tb) {
    const std::size_t i = static_cast<std::size_t>(bz * rec.fieldBlocks + bx);
    if (misses(ta, tb, rec.blockLow[i], rec.blockHigh[i])) return false;
    return Walk(o, dir, ta, tb, cw, cl, cells, cells, cell);
  });
  if (best == kInf) return false;
  bestNormal = glm::normalize(glm::cross(b - a, c - a));
  if (glm::dot(bestNormal, dir) > 0) bestNormal = -bestNormal;  // facing the side the ray came from
  distance = best;
  normal = bestNormal;
  return true;
}

}  // namespace platform::physics_detail

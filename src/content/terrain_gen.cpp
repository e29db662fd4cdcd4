#include "content/terrain_gen.h"

#include <algorithm>
#include <cmath>

#include "content/mesh_kit.h"
#include "content/noise.h"

namespace game {

using platform::Color;
using platform::Vector2;
using platform::Vector3;

namespace {

// Two triangles for each of rows x cols cells of a grid stored row by row,
// `stride` vertices to a row. Seen from above (+Y) with +Z up the screen:
// a, d, e, b runs clockwise.
void AppendGridCells(std::vector<std::uint32_t>& indices, int rows, int cols, int stride) {
  indices.reserve(indices.size() + static_cast<std::size_t>(rows) * cols * 6);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      std::uint32_t a = static_cast<std::uint32_t>(r * stride + c), b = a + 1,
                    d = a + static_cast<std::uint32_t>(stride), e = d + 1;
      indices.insert(indices.end(), {a, d, e, a, e, b});
    }
  }
}

// Vertices a side of a square grid mesh made by BuildTerrainMesh (0: not one).
std::size_t GridSide(const platform::MeshData& m) {
  const auto n = static_cast<std::size_t>(std::lround(std::sqrt(static_cast<double>(m.positions.size()))));
  return n >= 2 && n * n == m.positions.size() ? n : 0;
}

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

float Blend(float a, float b, float t) { return a + (b - a) * t; }

float HeightAt(const TerrainSettings& s, float x, float z) {
  const float half = s.size * 0.5f;
  const float dPlay = glm::length(Vector2(x, z) - s.playCenter);
  const float dSpot = glm::length(Vector2(x, z) - s.spot);
  // Inside the play area: a gentle roll, so animals stay in sight over it.
  // Beyond it: hills, round or ridged. Each layer is only worked out where it counts.
  float w = Smooth((dPlay - s.playRadius) / (s.playRadius * 0.9f));
  float h = 0;
  if (w < 1) h += (1 - w) * s.playRelief * Fbm2(s.seed + 11, x / 38.0f, z / 38.0f, 3);
  if (w > 0) {
    float round = s.ridges < 1 ? 0.5f + 0.5f * Fbm2(s.seed + 23, x / s.hillScale, z / s.hillScale, 5) : 0.0f;
    float sharp = s.ridges > 0 ? Ridged2(s.seed + 37, x / (s.hillScale * 1.3f), z / (s.hillScale * 1.3f), 5) : 0.0f;
    h += w * s.hillHeight * Blend(round, sharp, s.ridges);
  }
  // High ground toward the map's edge, broken up so it reads as far mountains.
  float r = std::max(std::abs(x), std::abs(z));
  float ring = Smooth((r - half * 0.55f) / (half * 0.4f));
  if (ring > 0) h += s.horizonHeight * ring * (0.55f + 0.45f * Fbm2(s.seed + 41, x / 70.0f, z / 70.0f, 4));
  // The lake basin.
  if (s.lakeDepth > 0 && s.lakeRadius > 0) {
    float dLake = glm::length(Vector2(x, z) - s.lakeCenter);
    float bowl = 1.0f - Smooth(dLake / s.lakeRadius);
    if (bowl > 0) h -= s.lakeDepth * bowl * (0.85f + 0.15f * Fbm2(s.seed + 53, x / 20.0f, z / 20.0f, 2));
  }
  // The shooting spot: a mound with a flat top, blended into whatever is around it.
  float mound = 1.0f - Smooth((dSpot - s.spotRadius) / (s.spotRadius * 2.2f));
  if (mound > 0) {
    float top = s.spotHeight + 0.15f * Fbm2(s.seed + 61, x / 6.0f, z / 6.0f, 2);
    h = h + (top - h) * mound;
  }
  return h;
}

// Spacing that is fine near the focus and coarse toward the edge:
// x = half * (a u + (1 - a) u^3), u in [-1, 1].
float Stretch(float u) {
  const float a = 0.32f;
  return a * u + (1 - a) * u * u * u;
}

}  // namespace

float Heightmap::At(int column, int row) const {
  column = std::clamp(column, 0, resolution - 1);
  row = std::clamp(row, 0, resolution - 1);
  return heights[static_cast<std::size_t>(row) * resolution + column];
}

float Heightmap::Sample(float x, float z) const {
  if (resolution < 2) return heights.empty() ? 0.0f : heights[0];
  const float half = size * 0.5f, c = cell();
  float fx = std::clamp((x + half) / c, 0.0f, static_cast<float>(resolution - 1));
  float fz = std::clamp((z + half) / c, 0.0f, static_cast<float>(resolution - 1));
  int ix = std::min(static_cast<int>(fx), resolution - 2), iz = std::min(static_cast<int>(fz), resolution - 2);
  float tx = fx - static_cast<float>(ix), tz = fz - static_cast<float>(iz);
  float h00 = At(ix, iz), h10 = At(ix + 1, iz), h01 = At(ix, iz + 1), h11 = At(ix + 1, iz + 1);
  return (h00 + (h10 - h00) * tx) + ((h01 + (h11 - h01) * tx) - (h00 + (h10 - h00) * tx)) * tz;
}

Vector3 Heightmap::Normal(float x, float z) const {
  const float e = cell();
  float dx = Sample(x + e, z) - Sample(x - e, z);
  float dz = Sample(x, z + e) - Sample(x, z - e);
  return glm::normalize(Vector3(-dx, 2 * e, -dz));
}

float Heightmap::Slope(float x, float z) const {
  return std::acos(std::clamp(Normal(x, z).y, -1.0f, 1.0f)) * platform::Mathf::Rad2Deg;
}

Heightmap GenerateHeightmap(const TerrainSettings& s) {
  Heightmap map;
  map.resolution = std::max(2, s.resolution);
  map.size = s.size;
  map.heights.resize(static_cast<std::size_t>(map.resolution) * map.resolution);
  const float half = s.size * 0.5f, c = map.cell();
  map.minHeight = 1e9f;
  map.maxHeight = -1e9f;
  for (int r = 0; r < map.resolution; ++r) {
    for (int col = 0; col < map.resolution; ++col) {
      float h = HeightAt(s, -half + static_cast<float>(col) * c, -half + static_cast<float>(r) * c);
      map.heights[static_cast<std::size_t>(r) * map.resolution + col] = h;
      map.minHeight = std::min(map.minHeight, h);
      map.maxHeight = std::max(map.maxHeight, h);
    }
  }
  return map;
}

platform::MeshData BuildTerrainMesh(const Heightmap& map, const TerrainPalette& pal, int cells, Vector2 focus,
                                    std::uint32_t seed) {
  platform::MeshData m;
  m.name = "Terrain";
  cells = std::max(cells, 2);
  const int n = cells + 1;
  const float half = map.size * 0.5f;
  // Each axis stretched about the focus, reaching the map's edges at both ends.
  auto axis = [&](int i, float f) {
    float u = -1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(cells);
    float s = Stretch(u);
    return s < 0 ? f + (f + half) * s : f + (half - f) * s;
  };
  std::vector<float> xs(n), zs(n);
  for (int i = 0; i < n; ++i) {
    xs[i] = axis(i, focus.x);
    zs[i] = axis(i, focus.y);
  }
  m.positions.reserve(static_cast<std::size_t>(n) * n);
  m.colors.reserve(static_cast<std::size_t>(n) * n);
  m.uvs.reserve(static_cast<std::size_t>(n) * n);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      float x = xs[c], z = zs[r];
      float h = map.Sample(x, z);
      m.positions.push_back({x, h, z});
      // The grain is laid across the slope as well as the map, so a steep wall
      // shows it at its own size instead of drawn out into streaks.
      m.uvs.push_back({(x + 0.7f * h) / 3.0f, (z + 0.7f * h) / 3.0f});
      // Colour: grass with paler patches, dirt and rock on slopes, snow up high,
      // sand by the water; the boundaries wander with noise so they look natural.
      // Far from the focus a vertex stands for a wide cell: there it takes the
      // cell's average slope and none of the noise finer than the cell, or the
      // hills break into blotches and blocky streaks the size of the cells.
      const float cell = std::max(xs[std::min(c + 1, cells)] - xs[std::max(c - 1, 0)],
                                  zs[std::min(r + 1, cells)] - zs[std::max(r - 1, 0)]) *
                         0.5f;
      const float fine = 1.0f - Smooth((cell - 2.5f) / 6.0f);
      float slope = map.Slope(x, z);
      if (cell > 2.5f) {
        const float q = cell * 0.5f;
        slope = (slope + map.Slope(x - q, z) + map.Slope(x + q, z) + map.Slope(x, z - q) + map.Slope(x, z + q)) / 5.0f;
      }
      float wobble = 4.0f * (0.35f + 0.65f * fine) * Noise2(seed + 5, x / 9.0f, z / 9.0f);
      // Even the paler-grass patches, tens of metres across, are wider than the
      // cells only near the focus: far off they would be sampled a cell apart.
      const float patches = 1.0f - Smooth((cell - 10.0f) / 20.0f);
      float patch = 0.5f + 0.5f * patches * Fbm2(seed + 7, x / 30.0f, z / 30.0f, 3);
      Color col = Mix(pal.grass, pal.grassDry, Smooth((patch - 0.45f) / 0.3f));
      col = Shade(col, 0.92f + 0.16f * fine * Noise2(seed + 9, x / 4.0f, z / 4.0f));
      col = Mix(col, pal.dirt, Smooth((slope + wobble - pal.dirtSlope) / 6.0f));
      col = Mix(col, pal.rock, Smooth((slope + wobble - pal.rockSlope) / 5.0f));
      float snow = Smooth((h + wobble * 2 - pal.snowLine) / 6.0f) * (1.0f - Smooth((slope - 42.0f) / 8.0f));
      col = Mix(col, pal.snow, snow);
      if (pal.waterLevel > -1e8f) col = Mix(col, pal.shore, 1.0f - Smooth((h - pal.waterLevel - 0.3f) / 1.2f));
      m.colors.push_back(col);
    }
  }
  AppendGridCells(m.indices, cells, cells, n);
  RecomputeNormals(m);
  return m;
}

std::vector<platform::MeshData> SplitTerrainMesh(const platform::MeshData& m, int tiles) {
  const int n = static_cast<int>(GridSide(m));
  if (n == 0) return {m};
  const int cells = n - 1;
  tiles = std::clamp(tiles, 1, cells);
  std::vector<platform::MeshData> out;
  out.reserve(static_cast<std::size_t>(tiles) * tiles);
  auto edge = [&](int t) { return t * cells / tiles; };
  for (int tr = 0; tr < tiles; ++tr) {
    for (int tc = 0; tc < tiles; ++tc) {
      const int r0 = edge(tr), r1 = edge(tr + 1), c0 = edge(tc), c1 = edge(tc + 1);
      const int w = c1 - c0 + 1;
      platform::MeshData t;
      t.name = m.name;
      for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
          const std::size_t i = static_cast<std::size_t>(r) * n + c;
          t.positions.push_back(m.positions[i]);
          if (!m.normals.empty()) t.normals.push_back(m.normals[i]);
          if (!m.colors.empty()) t.colors.push_back(m.colors[i]);
          if (!m.uvs.empty()) t.uvs.push_back(m.uvs[i]);
        }
      }
      AppendGridCells(t.indices, r1 - r0, c1 - c0, w);
      out.push_back(std::move(t));
    }
  }
  return out;
}

float TerrainMeshHeight(const platform::MeshData& m, float x, float z) {
  const std::size_t n = GridSide(m);
  if (n == 0) return 0;
  // Row 0 holds the columns' x, column 0 the rows' z, each rising.
  auto cellOf = [n](float v, auto coord) {
    std::size_t lo = 0, hi = n - 1;
    while (hi - lo > 1) {
      std::size_t mid = (lo + hi) / 2;
      (coord(mid) <= v ? lo : hi) = mid;
    }
    return lo;
  };
  const std::size_t c = cellOf(x, [&](std::size_t i) { return m.positions[i].x; });
  const std::size_t r = cellOf(z, [&](std::size_t i) { return m.positions[i * n].z; });
  const Vector3 a = m.positions[r * n + c], b = m.positions[r * n + c + 1], d = m.positions[(r + 1) * n + c],
                e = m.positions[(r + 1) * n + c + 1];
  const float u = std::clamp((x - a.x) / std::max(b.x - a.x, 1e-6f), 0.0f, 1.0f);
  const float v = std::clamp((z - a.z) / std::max(d.z - a.z, 1e-6f), 0.0f, 1.0f);
  // The cell is drawn as triangles (a, d, e) and (a, e, b), split along a-e.
  if (v >= u) return a.y + v * (d.y - a.y) + u * (e.y - d.y);
  return a.y + u * (b.y - a.y) + v * (e.y - b.y);
}

}  // namespace game

/*
 * Answers height, normal, mesh and collider questions from one square grid of samples. Terrain
 * turns world positions into local metres by subtracting its object's position, then asks
 * TerrainData, which does the interpolation. The data's version number links the grid to what is
 * derived from it: the cached mesh and the collider's shape both carry it, so heights edited in
 * place go unnoticed until it is raised. Enabled terrains share one static list, whose last entry
 * is the active one.
 */
#include "platform/physics/terrain.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/physics_world.h"

namespace platform {
namespace {

// Being local to the function, the list is built on first use and does not depend on the order in
// which files initialise their statics.
std::vector<Terrain*>& Enabled() {
  static std::vector<Terrain*> terrains;
  return terrains;
}

// Cell index and fraction of a local coordinate along one axis.
void Locate(float coord, float cell, int resolution, int& index, float& fraction) {
  // Without a cell size or a second sample there is no cell to divide by, so the first sample is
  // chosen.
  if (cell <= 0 || resolution < 2) {
    index = 0;
    fraction = 0;
    return;
  }
  const float f = std::clamp(coord / cell, 0.0f, static_cast<float>(resolution - 1));
  // No cell begins at the last sample, so the index stops one short and the fraction reaches 1
  // there. With 5 samples 2 m apart, coordinate 3 gives cell 1 and fraction 0.5, and coordinate 8
  // gives cell 3 and fraction 1. Callers can therefore read index + 1 without leaving the grid.
  index = std::min(static_cast<int>(std::floor(f)), resolution - 2);
  fraction = f - static_cast<float>(index);
}

}  // namespace

// --- TerrainData ------------------------------------------------------------------

std::shared_ptr<TerrainData> TerrainData::Create(int resolution, float width, float length, float height) {
  auto d = std::make_shared<TerrainData>();
  d->resolution = std::max(resolution, 2);
  d->width = width;
  d->length = length;
  // Both factors are widened before multiplying, so a large resolution does not overflow int.
  d->heights.assign(static_cast<std::size_t>(d->resolution) * static_cast<std::size_t>(d->resolution), height);
  return d;
}

float TerrainData::GetHeight(int x, int z) const {
  if (resolution < 1 || heights.empty()) return 0;
  // Indexes outside the grid read the nearest edge sample; CreateMesh relies on this when it asks
  // for neighbours beyond the border.
  x = std::clamp(x, 0, resolution - 1);
  z = std::clamp(z, 0, resolution - 1);
  return heights[static_cast<std::size_t>(z * resolution + x)];
}

float TerrainData::GetInterpolatedHeight(float x, float z) const {
  // A height array too short for its resolution cannot be interpolated, so the first sample stands
  // for the whole surface, or 0 if there is none.
  if (resolution < 2 || heights.size() < static_cast<std::size_t>(resolution * resolution)) return GetHeight(0, 0);
  int ix, iz;
  float tx, tz;
  Locate(x, cellWidth(), resolution, ix, tx);
  Locate(z, cellLength(), resolution, iz, tz);
  const float h00 = GetHeight(ix, iz), h10 = GetHeight(ix + 1, iz);
  const float h01 = GetHeight(ix, iz + 1), h11 = GetHeight(ix + 1, iz + 1);
  // Blends along x on both z edges of the cell, then between the two results. Corners h00 = 0, h10
  // = 4, h01 = 2, h11 = 6 at the cell's middle give near 2, far 4 and a height of 3.
  const float near = h00 + (h10 - h00) * tx;
  const float far = h01 + (h11 - h01) * tx;
  return near + (far - near) * tz;
}

Vector3 TerrainData::GetInterpolatedNormal(float x, float z) const {
  if (resolution < 2 || heights.size() < static_cast<std::size_t>(resolution * resolution)) return {0, 1, 0};
  int ix, iz;
  float tx, tz;
  Locate(x, cellWidth(), resolution, ix, tx);
  Locate(z, cellLength(), resolution, iz, tz);
  const float h00 = GetHeight(ix, iz), h10 = GetHeight(ix + 1, iz);
  const float h01 = GetHeight(ix, iz + 1), h11 = GetHeight(ix + 1, iz + 1);
  // Slopes of the bilinear patch at this point.
  const float dx = ((h10 - h00) * (1 - tz) + (h11 - h01) * tz) / cellWidth();
  const float dz = ((h01 - h00) * (1 - tx) + (h11 - h10) * tx) / cellLength();
  // A surface y = h(x, z) has the normal (-dh/dx, 1, -dh/dz); the fixed 1 keeps it pointing upward
  // however steep the slope.
  return glm::normalize(Vector3(-dx, 1, -dz));
}

float TerrainData::MinHeight() const { return heights.empty() ? 0 : *std::min_element(heights.begin(), heights.end()); }
float TerrainData::MaxHeight() const { return heights.empty() ? 0 : *std::max_element(heights.begin(), heights.end()); }

MeshData TerrainData::CreateMesh(int step) const {
  MeshData mesh;
  mesh.name = "terrain";
  if (resolution < 2 || heights.size() < static_cast<std::size_t>(resolution * resolution)) return mesh;
  step = std::max(step, 1);
  // The sample columns kept: every step-th, and always the far edge.
  std::vector<int> kept;
  // The loop stops before the last sample, which is then added once, so the mesh spans the full
  // grid. Resolution 10 with step 4 keeps 0, 4, 8 and 9, which leaves the last strip narrower.
  for (int i = 0; i < resolution - 1; i += step) kept.push_back(i);
  kept.push_back(resolution - 1);
  const int n = static_cast<int>(kept.size());
  const float cw = cellWidth(), cl = cellLength();
  mesh.positions.reserve(static_cast<std::size_t>(n * n));
  mesh.normals.reserve(mesh.positions.capacity());
  mesh.uvs.reserve(mesh.positions.capacity());
  for (int zi = 0; zi < n; ++zi) {
    for (int xi = 0; xi < n; ++xi) {
      const int x = kept[static_cast<std::size_t>(xi)], z = kept[static_cast<std::size_t>(zi)];
      mesh.positions.emplace_back(static_cast<float>(x) * cw, GetHeight(x, z), static_cast<float>(z) * cl);
      // Central differences over the full grid, so decimation keeps the shading.
      const float dx = (GetHeight(x + 1, z) - GetHeight(x - 1, z)) /
                       (cw * static_cast<float>(std::min(x + 1, resolution - 1) - std::max(x - 1, 0)));
      // The divisor counts the cells really spanned: two inside the grid, but one at a border,
      // where GetHeight repeats the edge sample. At z = 0 it is 1 - 0 = 1.
      const float dz = (GetHeight(x, z + 1) - GetHeight(x, z - 1)) /
                       (cl * static_cast<float>(std::min(z + 1, resolution - 1) - std::max(z - 1, 0)));
      mesh.normals.push_back(glm::normalize(Vector3(-dx, 1, -dz)));
      mesh.uvs.emplace_back(width > 0 ? static_cast<float>(x) * cw / width : 0,
                            length > 0 ? static_cast<float>(z) * cl / length : 0);
    }
  }
  mesh.indices.reserve(static_cast<std::size_t>((n - 1) * (n - 1) * 6));
  for (int zi = 0; zi + 1 < n; ++zi) {
    for (int xi = 0; xi + 1 < n; ++xi) {
      const auto a = static_cast<std::uint32_t>(zi * n + xi);  // (x, z)
      const auto b = a + static_cast<std::uint32_t>(n);        // (x, z + 1)
      const auto c = a + 1;                                    // (x + 1, z)
      const auto d = b + 1;                                    // (x + 1, z + 1)
      // Split along c-b, as the heightfield collider does; clockwise seen from above.
      mesh.indices.insert(mesh.indices.end(), {a, b, c, c, b, d});
    }
  }
  return mesh;
}

// --- Terrain ------------------------------------------------------------------------

Terrain* Terrain::active() { return Enabled().empty() ? nullptr : Enabled().back(); }
// This is the live list, not a copy: enabling or disabling a terrain while looping over it
// invalidates the loop.
const std::vector<Terrain*>& Terrain::activeTerrains() { return Enabled(); }

void Terrain::OnEnable() {
  // Removing first prevents duplicates and moves a terrain enabled again to the back, making it
  // the active one.
  std::erase(Enabled(), this);
  Enabled().push_back(this);
}

void Terrain::OnDisable() { std::erase(Enabled(), this); }

Vector3 Terrain::GetPosition() const { return transform()->position(); }

float Terrain::SampleHeight(Vector3 worldPosition) const {
  const Vector3 origin = GetPosition();
  // With no data the ground counts as flat at the object's own height.
  if (!terrainData) return origin.y;
  return origin.y + terrainData->GetInterpolatedHeight(worldPosition.x - origin.x, worldPosition.z - origin.z);
}

const MeshData& Terrain::mesh() {
  const TerrainData* d = terrainData.get();
  // Either a different data object or a new version makes the cached mesh stale. The returned
  // reference is to that cache, so its contents change on a later rebuild.
  if (d != meshSource_ || (d && d->version != meshVersion_)) {
    meshSource_ = d;
    meshVersion_ = d ? d->version : 0;
    if (!d) {
      mesh_ = MeshData{};
    } else {
      const int keep = std::max(meshMaxResolution, 2);
      // Rounds the division up so the limit holds. For 513 samples and a limit of 129, (512 + 127)
      // / 128 gives step 4 and exactly 129 kept; for 200 samples it gives step 2 and 101 kept,
      // where rounding down would keep all 200.
      const int step = std::max(1, (d->resolution - 1 + keep - 2) / (keep - 1));
      mesh_ = d->CreateMesh(step);
    }
  }
  return mesh_;
}

void Terrain::HeightsChanged() {
  if (!terrainData) return;
  // Raised before the collider is marked, so a shape requested from then on carries the new
  // number.
  ++terrainData->version;
  if (auto* collider = GetComponent<TerrainCollider>())
    if (auto* w = physics_detail::PhysicsWorld::Existing()) w->MarkResolve(collider);
}

Terrain* Terrain::CreateTerrainObject(std::string name, std::shared_ptr<TerrainData> data, Vector3 position) {
  GameObject* go = GameObject::Create(std::move(name));
  go->transform()->SetPosition(position);
  auto* terrain = go->AddComponent<Terrain>();
  // Set before the collider is added, so the collider finds its heights from the start.
  terrain->terrainData = std::move(data);
  go->AddComponent<TerrainCollider>();
  return terrain;
}

// --- TerrainCollider -------------------------------------------------------------------

const TerrainData* TerrainCollider::data() const {
  const Terrain* t = GetComponent<Terrain>();
  return t ? t->terrainData.get() : nullptr;
}

ColliderShape TerrainCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Terrain;
  if (const TerrainData* d = data()) {
    s.source = d;
    s.version = d->version;
  }
  return s;
}

}  // namespace platform

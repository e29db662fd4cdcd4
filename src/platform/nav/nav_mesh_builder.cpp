#include "platform/nav/nav_mesh_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/terrain.h"

namespace platform::nav_detail {
namespace {

void Grow(Vector3& lo, Vector3& hi, Vector3 p) {
  lo = glm::min(lo, p);
  hi = glm::max(hi, p);
}

// The twelve triangles of a box given in an object's space, wound so that each
// face's cross(b - a, c - a) points out of the box: its top is walkable ground.
void AddBox(NavGeometry::Obstacle& o, const Transform* t, Vector3 center, Vector3 size) {
  // The absolute size keeps the half extents positive for a negative size. The three bits of a
  // corner's index choose its side on x, y and z, so corner 5 (binary 101) lies at +x, -y, +z.
  const Vector3 h = glm::abs(size) * 0.5f;
  Vector3 corner[8];
  for (int i = 0; i < 8; ++i)
    corner[i] = t->TransformPoint(center + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
  const Vector3 middle = t->TransformPoint(center);
  static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                       {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  // Each face is a fan from its first corner: f[0], f[1], f[2] and then f[0], f[2], f[3].
  for (const auto& f : kFaces) {
    for (int tri = 0; tri < 2; ++tri) {
      Vector3 a = corner[f[0]], b = corner[f[tri + 1]], c = corner[f[tri + 2]];
      // The table's winding is not relied on, since a mirroring transform would turn it inside
      // out. A triangle whose normal points toward the box's middle has two corners swapped.
      if (glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - middle) < 0) std::swap(b, c);
      o.triangles.insert(o.triangles.end(), {a, b, c});
    }
  }
}

// Spheres and capsules enter as the boxes around them, in the object's space, so rotation and
// scale apply to those too. Mesh colliders give their own triangles with the winding they have.
void AddCollider(NavGeometry::Obstacle& o, const Collider* c) {
  const Transform* t = c->transform();
  const ColliderShape s = c->shape();
  switch (s.kind) {
    case ColliderShape::Kind::Box: AddBox(o, t, s.center, s.size); break;
    case ColliderShape::Kind::Sphere: AddBox(o, t, s.center, Vector3(2 * s.radius)); break;
    case ColliderShape::Kind::Capsule: {
      Vector3 size(2 * s.radius);
      // The long side is never shorter than the diameter. Radius 0.5, height 2 and direction 1
      // give a box of 1 by 2 by 1; height 0.6 would give a cube of 1.
      size[std::clamp(s.direction, 0, 2)] = std::max(s.height, 2 * s.radius);
      AddBox(o, t, s.center, size);
      break;
    }
    case ColliderShape::Kind::Mesh: {
      const auto* mesh = static_cast<const MeshData*>(s.source);
      if (!mesh) break;
      // Leftover indices that make no full triangle are ignored, and a triangle naming a position
      // that does not exist is left out whole.
      for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        bool ok = true;
        for (int k = 0; k < 3; ++k) ok = ok && mesh->indices[i + k] < mesh->positions.size();
        if (!ok) continue;
        for (int k = 0; k < 3; ++k) o.triangles.push_back(t->TransformPoint(mesh->positions[mesh->indices[i + k]]));
      }
      break;
    }
    case ColliderShape::Kind::Terrain: break;  // terrains come in through Terrain itself
  }
}

// The triangles of the terrains and obstacles that reach into the tile's box.
void GatherTile(const NavGeometry& g, const float* bmin, const float* bmax, std::vector<float>& verts,
                std::vector<int>& tris) {
  verts.clear();
  tris.clear();
  for (const Terrain* terrain : g.terrains) {
    const TerrainData& d = *terrain->terrainData;
    const Vector3 o = terrain->GetPosition();
    const float cw = d.cellWidth(), cl = d.cellLength();
    if (bmax[0] < o.x || bmin[0] > o.x + d.width || bmax[2] < o.z || bmin[2] > o.z + d.length) continue;
    const int last = d.resolution - 1;
    // Picks the grid points that cover the tile, rounding outward, with the clamps leaving at
    // least one cell. With cells 2 wide and a tile from 5 to 9 past the terrain's origin, x0 is 2
    // and x1 is 5: four points, three cells.
    const int x0 = std::clamp(static_cast<int>(std::floor((bmin[0] - o.x) / cw)), 0, last - 1);
    const int x1 = std::clamp(static_cast<int>(std::ceil((bmax[0] - o.x) / cw)), x0 + 1, last);
    const int z0 = std::clamp(static_cast<int>(std::floor((bmin[2] - o.z) / cl)), 0, last - 1);
    const int z1 = std::clamp(static_cast<int>(std::ceil((bmax[2] - o.z) / cl)), z0 + 1, last);
    // Indices count from the start of the shared vertex list, so a second terrain must begin after
    // the points of the first.
    const int base = static_cast<int>(verts.size() / 3);
    const int across = x1 - x0 + 1;
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x)
        verts.insert(verts.end(),
                     {o.x + static_cast<float>(x) * cw, o.y + d.GetHeight(x, z), o.z + static_cast<float>(z) * cl});
    for (int z = 0; z < z1 - z0; ++z)
      for (int x = 0; x < x1 - x0; ++x) {
        // Points were stored row by row along z, so one row further is `across` indices on. Both
        // triangles are wound to face up, which Recast needs to count them as ground.
        const int a = base + z * across + x, b = a + across, c = a + 1, e = b + 1;
        // The cell's diagonal runs from (x + 1, z) to (x, z + 1), as the collider's does.
        tris.insert(tris.end(), {a, b, c, c, b, e});
      }
  }
  for (const auto& ob : g.obstacles) {
    if (ob.hi.x < bmin[0] || ob.lo.x > bmax[0] || ob.hi.z < bmin[2] || ob.lo.z > bmax[2]) continue;
    // Obstacle corners are not shared between triangles. The index is taken before the vertex is
    // appended, so it names the vertex about to be added.
    for (const Vector3& p : ob.triangles) {
      tris.push_back(static_cast<int>(verts.size() / 3));
      verts.insert(verts.end(), {p.x, p.y, p.z});
    }
  }
}

// Scratch space passed from tile to tile, so its memory is reused instead of allocated anew for
// each one.
struct TileBuffers {
  std::vector<float> verts;
  std::vector<int> tris;
  std::vector<unsigned char> areas;
};

// One tile through Recast's pipeline. Null when the tile holds nothing walkable.
unsigned char* BuildTile(rcContext& ctx, const NavGeometry& g, const rcConfig& base, const NavMeshBuildSettings& s,
                         int tx, int ty, const float* tileMin, const float* tileMax, TileBuffers& buf, int& dataSize,
                         int& polygons) {
  rcConfig cfg = base;
  rcVcopy(cfg.bmin, tileMin);
  rcVcopy(cfg.bmax, tileMax);
  // The box is widened sideways so that erosion and regions at the tile's edge see the ground
  // beyond it; otherwise neighbouring tiles would not meet. The width and height in the
  // configuration already count this border. With 0.2 cells and a border of 5 the box grows by 1
  // on each side.
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  cfg.bmin[0] -= border;
  cfg.bmin[2] -= border;
  cfg.bmax[0] += border;
  cfg.bmax[2] += border;
  GatherTile(g, cfg.bmin, cfg.bmax, buf.verts, buf.tris);
  const int nverts = static_cast<int>(buf.verts.size() / 3), ntris = static_cast<int>(buf.tris.size() / 3);
  if (ntris == 0) return nullptr;

  using HF = std::unique_ptr<rcHeightfield, void (*)(rcHeightfield*)>;
  using CHF = std::unique_ptr<rcCompactHeightfield, void (*)(rcCompactHeightfield*)>;
  using CS = std::unique_ptr<rcContourSet, void (*)(rcContourSet*)>;
  using PM = std::unique_ptr<rcPolyMesh, void (*)(rcPolyMesh*)>;
  using PMD = std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)>;

  // Each Recast object is held with its own free function, so every early return below releases
  // what was allocated so far.
  HF solid(rcAllocHeightfield(), rcFreeHeightField);
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return nullptr;
  // The areas must start at zero: the marking call only sets the triangles that are flat enough
  // and leaves the others as they were.
  buf.areas.assign(static_cast<std::size_t>(ntris), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, buf.verts.data(), nverts, buf.tris.data(), ntris,
                          buf.areas.data());
  if (!rcRasterizeTriangles(&ctx, buf.verts.data(), nverts, buf.tris.data(), buf.areas.data(), ntris, *solid,
                            cfg.walkableClimb))
    return nullptr;
  // The order matters. This filter makes low steps walkable again, so running it after the ledge
  // filter could undo that filter's work.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  CHF chf(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return nullptr;
  solid.reset();
  // Walkable ground shrinks by the agent's radius, so an agent can be treated as a point whose
  // centre may reach a polygon's edge. The regions below are grown from the distance field, which
  // therefore comes first.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return nullptr;
  if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
  if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;

  CS cset(rcAllocContourSet(), rcFreeContourSet);
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return nullptr;
  if (cset->nconts == 0) return nullptr;
  PM pmesh(rcAllocPolyMesh(), rcFreePolyMesh);
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return nullptr;
  PMD dmesh(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    return nullptr;
  // Detour keeps vertex indices in 16 bits and reserves 0xffff, so a tile with that many vertices
  // cannot be stored.
  if (pmesh->nverts >= 0xffff || pmesh->npolys == 0) return nullptr;
  // Detour's default query filter passes only polygons with some flag bit set, so a polygon left
  // at 0 could not be walked or found.
  for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // Detour takes these in world units, unlike the cell counts of the Recast configuration.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  params.tileX = tx;
  params.tileY = ty;
  params.tileLayer = 0;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) return nullptr;
  polygons += pmesh->npolys;
  return data;
}

int UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}

// The smallest number of bits that can number v things: 1 gives 0, 5 gives 3 and 8 gives 3.
int Log2Ceil(unsigned v) {
  int bits = 0;
  while ((1u << bits) < v) ++bits;
  return bits;
}

}  // namespace

NavGeometry CollectSceneGeometry() {
  NavGeometry g;
  // The first box replaces the bounds instead of joining them; otherwise the default zero box
  // would stretch every scene to the origin.
  bool any = false;
  auto grow = [&](Vector3 lo, Vector3 hi) {
    if (!any) {
      g.lo = lo;
      g.hi = hi;
      any = true;
    } else {
      g.lo = glm::min(g.lo, lo);
      g.hi = glm::max(g.hi, hi);
    }
  };
  for (const Terrain* t : Terrain::activeTerrains()) {
    const TerrainData* d = t->terrainData.get();
    // A terrain needs at least one cell and a full square of heights, because the tile gathering
    // reads heights by grid point without checking again.
    if (!d || d->resolution < 2 ||
        d->heights.size() < static_cast<std::size_t>(d->resolution) * static_cast<std::size_t>(d->resolution))
      continue;
    g.terrains.push_back(t);
    const Vector3 o = t->GetPosition();
    grow(o + Vector3(0, d->MinHeight(), 0), o + Vector3(d->width, d->MaxHeight(), d->length));
  }
  for (GameObject* go : Engine::Instance().scene().objects()) {
    if (!go->activeInHierarchy()) continue;
    const auto* marker = go->GetComponent<NavMeshStatic>();
    if (!marker) continue;
    NavGeometry::Obstacle o;
    if (marker->useColliders)
      for (const Collider* c : go->GetComponentsInChildren<Collider>())
        if (c->enabled() && !c->isTrigger) AddCollider(o, c);
    // The marker's own box steps in when colliders are not wanted or gave no triangles. It also
    // guarantees that front() below has something to return.
    if (o.triangles.empty()) AddBox(o, go->transform(), marker->center, marker->size);
    o.lo = o.hi = o.triangles.front();
    for (const Vector3& p : o.triangles) Grow(o.lo, o.hi, p);
    grow(o.lo, o.hi);
    g.obstacles.push_back(std::move(o));
  }
  return g;
}

BuildResult BuildNavMesh(const NavGeometry& g, const NavMeshBuildSettings& s) {
  BuildResult result;
  if (g.empty()) return result;
  rcConfig cfg{};
  cfg.cs = std::max(s.cellSize, 0.05f);
  cfg.ch = std::max(s.cellHeight, 0.02f);
  cfg.walkableSlopeAngle = s.agentSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.tileSize = std::max(s.tileSize, 16);
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.height = cfg.tileSize + 2 * cfg.borderSize;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch;

  float lo[3] = {g.lo.x, g.lo.y - 1, g.lo.z};
  float hi[3] = {g.hi.x, g.hi.y + s.agentHeight + 1, g.hi.z};
  float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
  int tilesX = std::max(1, static_cast<int>(std::ceil((hi[0] - lo[0]) / tileWorld)));
  int tilesZ = std::max(1, static_cast<int>(std::ceil((hi[2] - lo[2]) / tileWorld)));
  // Detour packs tile and polygon numbers into 22 bits: very large grounds get larger tiles.
  while (Log2Ceil(static_cast<unsigned>(tilesX * tilesZ)) > 14) {
    cfg.tileSize *= 2;
    cfg.width = cfg.height = cfg.tileSize + 2 * cfg.borderSize;
    tileWorld *= 2;
    tilesX = std::max(1, static_cast<int>(std::ceil((hi[0] - lo[0]) / tileWorld)));
    tilesZ = std::max(1, static_cast<int>(std::ceil((hi[2] - lo[2]) / tileWorld)));
  }
  const int tileBits = std::max(1, Log2Ceil(static_cast<unsigned>(tilesX * tilesZ)));
  dtNavMeshParams params{};
  rcVcopy(params.orig, lo);
  params.tileWidth = tileWorld;
  params.tileHeight = tileWorld;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << (22 - tileBits);
  dtNavMesh* mesh = dtAllocNavMesh();
  if (!mesh || dtStatusFailed(mesh->init(&params))) {
    dtFreeNavMesh(mesh);
    Debug::LogError("nav", "cannot set up a navigation mesh");
    return result;
  }
  // Tiles are built apart on every core the process may use (the largest
  // grounds take a quarter of a second on one), then added in their fixed
  // order, so the mesh is the same however many cores built it.
  struct Built {
    unsigned char* data = nullptr;
    int size = 0, polygons = 0;
  };
  const int tiles = tilesX * tilesZ;
  std::vector<Built> built(static_cast<std::size_t>(tiles));
  std::atomic<int> next{0};
  auto work = [&] {
    rcContext ctx(false);
    TileBuffers buf;
    for (int i; (i = next.fetch_add(1)) < tiles;) {
      const int x = i % tilesX, z = i / tilesX;
      const float tileMin[3] = {lo[0] + static_cast<float>(x) * tileWorld, lo[1],
                                lo[2] + static_cast<float>(z) * tileWorld};
      const float tileMax[3] = {tileMin[0] + tileWorld, hi[1], tileMin[2] + tileWorld};
      Built& b = built[static_cast<std::size_t>(i)];
      b.data = BuildTile(ctx, g, cfg, s, x, z, tileMin, tileMax, buf, b.size, b.polygons);
    }
  };
  std::vector<std::thread> helpers;
  for (int h = 1; h < std::min(UsableCores(), std::min(tiles, 4)); ++h) helpers.emplace_back(work);
  work();
  for (std::thread& t : helpers) t.join();
  for (Built& b : built) {
    if (!b.data) continue;
    if (dtStatusFailed(mesh->addTile(b.data, b.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(b.data);
      continue;
    }
    result.polygons += b.polygons;
    ++result.tiles;
  }
  if (result.tiles == 0) {
    dtFreeNavMesh(mesh);
    return result;
  }
  result.mesh = mesh;
  return result;
}

}  // namespace platform::nav_detail

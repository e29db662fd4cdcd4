#include "content/landscape.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/contact_shadow.h"
#include "content/content_rng.h"
#include "content/mesh_kit.h"
#include "content/noise.h"
#include "content/rig.h"

namespace game {

using platform::Color;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr int kVariants = 4;  // shapes per plant kind; placements scale and turn them
constexpr int kChunks = 20;   // vegetation chunks per side (30 m): what is out of view is skipped whole

VegetationLayer Layer(PlantKind kind, float spacing, float density, PlantZone zone, float clumping = 0.5f) {
  VegetationLayer l;
  l.kind = kind;
  l.spacing = spacing;
  l.density = density;
  l.zone = zone;
  l.clumping = clumping;
  return l;
}

// How dark a plant's blob is and how far it reaches, as a share of the plant's
// own footprint; none for the small plants, which would only speckle the ground.
struct PlantShade {
  float strength = 0, reach = 0;
};
PlantShade ShadeOf(PlantKind kind) {
  switch (kind) {
    case PlantKind::Broadleaf:
    case PlantKind::Conifer:
    case PlantKind::SnowConifer:
    case PlantKind::Palm: return {0.45f, 0.8f};
    case PlantKind::DeadTree: return {0.3f, 0.4f};
    case PlantKind::Bush: return {0.5f, 0.85f};
    case PlantKind::Rock: return {0.6f, 1.5f};
    default: return {};
  }
}

// A blob laid onto the heightmap: each corner of the disc sits on the ground it
// covers, so it follows a slope or a hollow instead of cutting through it.
void AppendGroundBlob(platform::MeshData& out, const platform::MeshData& ground, const platform::MeshData& disc,
                      Vector3 at, float radius, float lift) {
  const auto base = static_cast<std::uint32_t>(out.positions.size());
  for (std::size_t i = 0; i < disc.positions.size(); ++i) {
    const float x = at.x + disc.positions[i].x * radius, z = at.z + disc.positions[i].z * radius;
    out.positions.push_back({x, TerrainMeshHeight(ground, x, z) + lift, z});
    out.normals.push_back({0, 1, 0});
    out.colors.push_back(disc.colors[i]);
  }
  for (std::uint32_t i : disc.indices) out.indices.push_back(base + i);
}

std::vector<LandscapeDesc> MakeDescs() {
  std::vector<LandscapeDesc> out;
  {
    LandscapeDesc d;
    d.name = "Meadow";
    d.terrain.seed = 3;
    d.sky = "Day";
    d.layers = {Layer(PlantKind::Broadleaf, 20, 0.38f, PlantZone::Outside, 0.6f),
                Layer(PlantKind::Conifer, 26, 0.18f, PlantZone::Outside, 0.7f),
                Layer(PlantKind::Bush, 12, 0.22f, PlantZone::Everywhere, 0.5f),
                Layer(PlantKind::GrassTuft, 3.2f, 0.55f, PlantZone::PlayArea, 0.3f),
                Layer(PlantKind::Rock, 28, 0.2f, PlantZone::Everywhere, 0.3f)};
    d.layers[2].playDensity = 0.08f;
    out.push_back(d);
  }
  {
    LandscapeDesc d;
    d.name = "ForestNight";
    d.terrain.seed = 5;
    d.terrain.hillHeight = 26;
    d.terrain.playRadius = 60;
    d.sky = "Night";
    d.palette.grass = Color(0.25f, 0.38f, 0.17f);
    d.palette.grassDry = Color(0.33f, 0.36f, 0.2f);
    d.layers = {Layer(PlantKind::Conifer, 12, 0.6f, PlantZone::Outside, 0.4f),
                Layer(PlantKind::Conifer, 24, 0.12f, PlantZone::PlayArea, 0.6f),
                Layer(PlantKind::DeadTree, 36, 0.25f, PlantZone::Everywhere, 0.3f),
                Layer(PlantKind::Bush, 13, 0.3f, PlantZone::Everywhere, 0.5f),
                Layer(PlantKind::Fern, 7, 0.25f, PlantZone::PlayArea, 0.6f),
                Layer(PlantKind::Rock, 30, 0.25f, PlantZone::Everywhere, 0.3f)};
    out.push_back(d);
  }
  {
    LandscapeDesc d;
    d.name = "Lakeside";
    d.terrain.seed = 7;
    d.terrain.lakeDepth = 6;
    // Near enough that the ducks' circuits over the shore pass within a first rifle's reach.
    d.terrain.lakeCenter = {24, 42};
    d.terrain.lakeRadius = 30;
    d.sky = "Day";
    d.water = true;
    d.waterLevel = -1.6f;
    d.palette.waterLevel = d.waterLevel;
    d.layers = {Layer(PlantKind::Broadleaf, 18, 0.42f, PlantZone::Outside, 0.6f),
                Layer(PlantKind::Conifer, 28, 0.15f, PlantZone::Outside, 0.6f),
                Layer(PlantKind::Reed, 2.6f, 0.6f, PlantZone::Shore, 0.5f),
                Layer(PlantKind::Bush, 12, 0.25f, PlantZone::Everywhere, 0.5f),
                Layer(PlantKind::GrassTuft, 3.5f, 0.45f, PlantZone::PlayArea, 0.3f),
                Layer(PlantKind::Rock, 30, 0.2f, PlantZone::Everywhere, 0.3f)};
    d.layers[3].playDensity = 0.1f;
    out.push_back(d);
  }
  {
    LandscapeDesc d;
    d.name = "HillRange";
    d.terrain.seed = 11;
    d.terrain.ridges = 0.8f;
    d.terrain.hillHeight = 55;
    d.terrain.horizonHeight = 115;
    d.terrain.playRelief = 2.2f;
    d.sky = "Dusk";
    d.palette.grass = Color(0.42f, 0.5f, 0.24f);
    d.palette.grassDry = Color(0.62f, 0.58f, 0.32f);
    d.palette.dirtSlope = 16;
    d.palette.rockSlope = 28;
    d.palette.snowLine = 95;
    d.layers = {Layer(PlantKind::Conifer, 22, 0.28f, PlantZone::Outside, 0.7f),
                Layer(PlantKind::Rock, 15, 0.35f, PlantZone::Everywhere, 0.4f),
                Layer(PlantKind::Bush, 14, 0.2f, PlantZone::Everywhere, 0.5f),
                Layer(PlantKind::GrassTuft, 4, 0.45f, PlantZone::PlayArea, 0.3f)};
    d.layers[1].maxSlope = 45;
    out.push_back(d);
  }
  {
    LandscapeDesc d;
    d.name = "Snowfield";
    d.terrain.seed = 13;
    d.terrain.ridges = 0.5f;
    d.terrain.hillHeight = 40;
    d.terrain.horizonHeight = 110;
    d.sky = "Snow";
    d.palette.grass = Color(0.9f, 0.92f, 0.96f);
    d.palette.grassDry = Color(0.84f, 0.87f, 0.93f);
    d.palette.dirt = Color(0.75f, 0.78f, 0.84f);
    d.palette.rock = Color(0.42f, 0.43f, 0.46f);
    d.palette.snow = Color(0.95f, 0.96f, 0.99f);
    d.palette.snowLine = -100;
    d.palette.rockSlope = 32;
    d.layers = {Layer(PlantKind::SnowConifer, 15, 0.45f, PlantZone::Outside, 0.7f),
                Layer(PlantKind::SnowConifer, 30, 0.1f, PlantZone::PlayArea, 0.6f),
                Layer(PlantKind::Rock, 22, 0.3f, PlantZone::Everywhere, 0.4f),
                Layer(PlantKind::DeadTree, 45, 0.15f, PlantZone::Everywhere, 0.3f)};
    out.push_back(d);
  }
  {
    LandscapeDesc d;
    d.name = "Jungle";
    d.terrain.seed = 17;
    d.terrain.hillHeight = 38;
    d.terrain.hillScale = 70;
    d.terrain.playRadius = 52;  // a clearing: the jungle closes in around it
    d.terrain.playCenter = {0, 30};
    d.sky = "Jungle";
    d.palette.grass = Color(0.22f, 0.46f, 0.14f);
    d.palette.grassDry = Color(0.32f, 0.5f, 0.16f);
    d.palette.dirt = Color(0.42f, 0.3f, 0.18f);
    d.palette.snowLine = 1e9f;
    d.layers = {Layer(PlantKind::Palm, 13, 0.55f, PlantZone::Outside, 0.4f),
                Layer(PlantKind::Palm, 26, 0.2f, PlantZone::PlayArea, 0.5f),
                Layer(PlantKind::Broadleaf, 19, 0.45f, PlantZone::Outside, 0.5f),
                Layer(PlantKind::Fern, 6, 0.45f, PlantZone::Everywhere, 0.5f),
                Layer(PlantKind::Bush, 13, 0.4f, PlantZone::Everywhere, 0.6f)};
    // The humid haze hides everything past about 200 m: no plants are spent there.
    d.layers[0].reach = 210;
    d.layers[2].reach = 200;
    d.layers[3].reach = 110;
    d.layers[3].playDensity = 0.3f;
    d.layers[4].playDensity = 0.12f;
    d.layers[4].reach = 130;
    out.push_back(d);
  }
  {
    // Open upland heath: heather and bracken over rolling ground, granite tors
    // on the skyline, a few wind-bent dead trees; hares and eagles country.
    LandscapeDesc d;
    d.name = "Heath";
    d.terrain.seed = 19;
    d.terrain.ridges = 0.35f;
    d.terrain.hillHeight = 24;
    d.terrain.hillScale = 120;
    d.terrain.horizonHeight = 70;
    d.terrain.playRelief = 1.8f;
    d.sky = "Dusk";
    d.palette.grass = Color(0.46f, 0.42f, 0.27f);
    d.palette.grassDry = Color(0.5f, 0.36f, 0.38f);  // heather in flower
    d.palette.dirt = Color(0.36f, 0.28f, 0.22f);
    d.palette.rock = Color(0.58f, 0.56f, 0.52f);
    d.palette.dirtSlope = 18;
    d.palette.rockSlope = 26;
    d.palette.snowLine = 1e9f;
    d.layers = {Layer(PlantKind::Bush, 16, 0.3f, PlantZone::Everywhere, 0.7f),
                Layer(PlantKind::Fern, 11, 0.16f, PlantZone::Everywhere, 0.6f),
                Layer(PlantKind::Rock, 26, 0.28f, PlantZone::Outside, 0.8f),
                Layer(PlantKind::DeadTree, 44, 0.15f, PlantZone::Everywhere, 0.3f),
                Layer(PlantKind::Conifer, 36, 0.1f, PlantZone::Outside, 0.8f),
                Layer(PlantKind::GrassTuft, 5, 0.3f, PlantZone::PlayArea, 0.3f)};
    d.layers[0].playDensity = 0.1f;
    d.layers[1].playDensity = 0.08f;
    d.layers[1].reach = 140;
    d.layers[2].maxSlope = 45;
    out.push_back(d);
  }
  return out;
}

}  // namespace

const std::vector<LandscapeDesc>& LandscapeDescs() {
  static const std::vector<LandscapeDesc> descs = MakeDescs();
  return descs;
}

const LandscapeDesc* FindLandscapeDesc(std::string_view name) {
  for (const LandscapeDesc& d : LandscapeDescs()) {
    if (d.name == name) return &d;
  }
  return nullptr;
}

std::size_t Landscape::TriangleCount() const {
  std::size_t n = terrain.triangleCount() + water.triangleCount();
  for (const platform::MeshData& m : vegetation) n += m.triangleCount();
  for (const platform::MeshData& m : shadows) n += m.triangleCount();
  return n;
}

Landscape BuildLandscape(const LandscapeDesc& desc) {
  Landscape out;
  out.name = desc.name;
  out.sky = desc.sky;
  out.heightmap = GenerateHeightmap(desc.terrain);
  const TerrainSettings& ts = desc.terrain;
  const Heightmap& map = out.heightmap;
  Vector2 focus = (ts.playCenter + ts.spot) * 0.5f;
  out.terrain = BuildTerrainMesh(map, desc.palette, desc.terrainCells, focus, ts.seed);
  out.shootingSpot = {ts.spot.x, map.Sample(ts.spot.x, ts.spot.y), ts.spot.y};
  out.playCenter = {ts.playCenter.x, map.Sample(ts.playCenter.x, ts.playCenter.y), ts.playCenter.y};
  out.playRadius = ts.playRadius;
  if (desc.water) {
    out.hasWater = true;
    out.waterLevel = desc.waterLevel;
    out.waterCenter = {ts.lakeCenter.x, desc.waterLevel, ts.lakeCenter.y};
    out.water = BuildWater(ts.lakeRadius * 1.05f, ts.seed);
    TransformMesh(out.water, TRS(out.waterCenter));
  }

  // Scatter each layer over a jittered grid; density thins it by zone, noise clumps it.
  const float half = ts.size * 0.5f - 6.0f;
  std::uint32_t layerSeed = ts.seed * 1000u;
  for (const VegetationLayer& layer : desc.layers) {
    ++layerSeed;
    ContentRng rng(layerSeed);
    const int n = static_cast<int>(2 * half / layer.spacing);
    for (int gz = 0; gz < n; ++gz) {
      for (int gx = 0; gx < n; ++gx) {
        float x = -half + (static_cast<float>(gx) + rng.Value()) * layer.spacing;
        float z = -half + (static_cast<float>(gz) + rng.Value()) * layer.spacing;
        float roll = rng.Value();
        float dPlay = glm::length(Vector2(x, z) - ts.playCenter);
        float dSpot = glm::length(Vector2(x, z) - ts.spot);
        bool inPlay = dPlay < ts.playRadius;
        float density = layer.density;
        switch (layer.zone) {
          case PlantZone::PlayArea:
            if (!inPlay) density = 0;
            break;
          case PlantZone::Outside:
            if (dPlay < ts.playRadius * 1.1f) density = 0;
            break;
          case PlantZone::Everywhere:
            if (inPlay && layer.playDensity >= 0) density = layer.playDensity;
            break;
          case PlantZone::Shore: break;
        }
        if (dSpot > layer.reach) density = 0;
        // The most any clump can make of this density: skip early before the costly tests.
        if (roll >= density * (1.0f + layer.clumping)) continue;
        // Keep the shooting spot itself and the line from it into the play area clear of trunks.
        if (dSpot < ts.spotRadius * 1.3f) continue;
        float h = map.Sample(x, z);
        if (desc.water) {
          if (layer.zone == PlantZone::Shore) {
            if (std::abs(h - desc.waterLevel) > 0.7f) continue;
          } else if (h < desc.waterLevel + 0.4f) {
            continue;
          }
        } else if (layer.zone == PlantZone::Shore) {
          continue;
        }
        if (map.Slope(x, z) > layer.maxSlope) continue;
        float clump = 0.5f + 0.5f * Fbm2(layerSeed, x / 45.0f, z / 45.0f, 3);
        float p = density * (1.0f - layer.clumping + layer.clumping * 2.0f * clump * clump);
        if (roll >= p) continue;
        PlantPlacement pl;
        pl.kind = layer.kind;
        pl.position = {x, h - 0.05f, z};
        pl.yaw = rng.Range(0, 360);
        pl.scale = rng.Range(layer.minScale, layer.maxScale);
        pl.variant = rng.Int(0, kVariants);
        out.plants.push_back(pl);
      }
    }
  }

  // Merge into chunks so far ones can be skipped whole.
  // Beyond this from the shooting spot a plant takes its cheaper far shape.
  const float farFrom = 150.0f;
  std::array<std::array<platform::MeshData, kPlantKindCount>, kVariants * 2> shapes;
  std::array<std::array<bool, kPlantKindCount>, kVariants * 2> built{};
  out.vegetation.assign(kChunks * kChunks, platform::MeshData{});
  out.shadows.assign(kChunks * kChunks, platform::MeshData{});
  std::array<std::array<float, kPlantKindCount>, kVariants * 2> footprint{};
  // Past this from the shooting spot a blob is a few pixels even in the scope;
  // under a night sky none would show at all.
  const float shadeFrom = desc.sky == "Night" ? 0.0f : 190.0f;
  const std::array<platform::MeshData, kPlantKindCount> discs = [] {
    std::array<platform::MeshData, kPlantKindCount> d;
    for (int k = 0; k < kPlantKindCount; ++k)
      d[k] = ContactShadow::BlobData(7, ShadeOf(static_cast<PlantKind>(k)).strength);
    return d;
  }();
  for (const PlantPlacement& pl : out.plants) {
    int k = static_cast<int>(pl.kind);
    bool far = glm::length(pl.position - out.shootingSpot) > farFrom;
    int v = pl.variant + (far ? kVariants : 0);
    if (!built[v][k]) {
      shapes[v][k] = BuildPlant(pl.kind, static_cast<std::uint32_t>(pl.variant), far);
      built[v][k] = true;
      const Bounds b = ComputeBounds(shapes[v][k]);
      footprint[v][k] = 0.5f * std::max(b.size().x, b.size().z);
    }
    platform::MeshData m = shapes[v][k];
    TransformMesh(m, TRS(pl.position, Rot(0, pl.yaw), Vector3(pl.scale)));
    int cx = std::clamp(static_cast<int>((pl.position.x + ts.size * 0.5f) / ts.size * kChunks), 0, kChunks - 1);
    int cz = std::clamp(static_cast<int>((pl.position.z + ts.size * 0.5f) / ts.size * kChunks), 0, kChunks - 1);
    Append(out.vegetation[cz * kChunks + cx], m);
    const PlantShade shade = ShadeOf(pl.kind);
    const float fromSpot = glm::length(pl.position - out.shootingSpot);
    if (shade.strength > 0 && fromSpot < shadeFrom) {
      AppendGroundBlob(out.shadows[cz * kChunks + cx], out.terrain, discs[k], pl.position,
                       footprint[v][k] * pl.scale * shade.reach, 0.02f);
    }
  }
  for (std::size_t i = 0; i < out.vegetation.size(); ++i)
    out.vegetation[i].name = desc.name + "Vegetation" + std::to_string(i);
  for (std::size_t i = 0; i < out.shadows.size(); ++i) out.shadows[i].name = desc.name + "Shadows" + std::to_string(i);
  auto empty = [](const platform::MeshData& m) { return m.positions.empty(); };
  out.vegetation.erase(std::remove_if(out.vegetation.begin(), out.vegetation.end(), empty), out.vegetation.end());
  out.shadows.erase(std::remove_if(out.shadows.begin(), out.shadows.end(), empty), out.shadows.end());
  return out;
}

}  // namespace game

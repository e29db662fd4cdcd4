// Landscapes and skies: the play area is gentle, the shooting spot stands above
// it, hills rise beyond; the render mesh lies on the physics heights; plants keep
// out of the water and off the spot; the same place comes back every run; and a
// full hunting scene stays inside the triangle budget of the software renderer.
#include "content/landscape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "content/creature_builders.h"
#include "content/mesh_kit.h"
#include "content/rifle_models.h"
#include "content/sky_presets.h"
#include "content/terrain_gen.h"

namespace {

using platform::Vector2;
using platform::Vector3;

class LandscapeTest : public ::testing::Test {
 protected:
  // Built once for the suite: seven landscapes take a moment.
  static const std::vector<game::Landscape>& All() {
    static const std::vector<game::Landscape> all = [] {
      std::vector<game::Landscape> v;
      for (const game::LandscapeDesc& d : game::LandscapeDescs()) v.push_back(game::BuildLandscape(d));
      return v;
    }();
    return all;
  }
};

TEST_F(LandscapeTest, PlayAreaIsGentleTheSpotIsRaisedAndHillsRiseBeyond) {
  ASSERT_EQ(All().size(), 7u);
  for (const game::LandscapeDesc& d : game::LandscapeDescs()) {
    const game::Landscape& land = All()[&d - &game::LandscapeDescs()[0]];
    SCOPED_TRACE(d.name);
    const game::Heightmap& map = land.heightmap;
    const Vector2 c = d.terrain.playCenter;
    std::vector<float> heights;
    int steep = 0, samples = 0;
    for (float r = 0; r < d.terrain.playRadius * 0.8f; r += 6) {
      for (float a = 0; a < 6.283f; a += 0.4f) {
        float x = c.x + r * std::cos(a), z = c.y + r * std::sin(a);
        if (glm::length(Vector2(x, z) - d.terrain.spot) < d.terrain.spotRadius * 4) continue;  // the mound's flanks
        if (d.terrain.lakeDepth > 0 && glm::length(Vector2(x, z) - d.terrain.lakeCenter) < d.terrain.lakeRadius)
          continue;
        heights.push_back(map.Sample(x, z));
        ++samples;
        if (map.Slope(x, z) > 12.0f) ++steep;
      }
    }
    ASSERT_GT(samples, 50);
    EXPECT_LT(steep, samples / 20) << "the hunting ground should be walkable and open to view";
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    float median = heights[heights.size() / 2];
    EXPECT_GT(land.shootingSpot.y - median, 3.0f) << "the player looks down on the hunting ground";
    // The spot's top is flat enough to stand on.
    EXPECT_LT(map.Slope(d.terrain.spot.x, d.terrain.spot.y), 6.0f);
    // Toward the horizon the ground climbs well above the hunting ground.
    float edge = 0;
    for (float a = 0; a < 6.283f; a += 0.2f) edge = std::max(edge, map.Sample(std::cos(a) * 280, std::sin(a) * 280));
    EXPECT_GT(edge - median, 25.0f);
  }
}

TEST_F(LandscapeTest, SamplingInterpolatesTheGrid) {
  const game::Heightmap& map = All()[0].heightmap;
  const float half = map.size * 0.5f, cell = map.cell();
  for (int i : {3, 77, 128, 200}) {
    float x = -half + static_cast<float>(i) * cell, z = -half + static_cast<float>(i + 5) * cell;
    EXPECT_FLOAT_EQ(map.Sample(x, z), map.At(i, i + 5));
    float mid = map.Sample(x + cell * 0.5f, z);
    EXPECT_NEAR(mid, 0.5f * (map.At(i, i + 5) + map.At(i + 1, i + 5)), 1e-4f);
  }
  // Off the map the edge holds.
  EXPECT_FLOAT_EQ(map.Sample(-half - 50, -half - 50), map.At(0, 0));
}

TEST_F(LandscapeTest, RenderMeshLiesOnTheHeightsAndFacesUp) {
  for (const game::Landscape& land : All()) {
    SCOPED_TRACE(land.name);
    const platform::MeshData& m = land.terrain;
    ASSERT_EQ(m.colors.size(), m.positions.size());
    for (std::size_t i = 0; i < m.positions.size(); i += 13) {
      const Vector3& p = m.positions[i];
      ASSERT_NEAR(p.y, land.heightmap.Sample(p.x, p.z), 1e-4f) << land.name;
    }
    game::Bounds b = game::ComputeBounds(m);
    EXPECT_NEAR(b.min.x, -land.heightmap.size * 0.5f, 0.01f);
    EXPECT_NEAR(b.max.z, land.heightmap.size * 0.5f, 0.01f);
    for (std::size_t t = 0; t < m.triangleCount(); t += 97) ASSERT_GT(game::FaceNormal(m, t).y, 0.0f) << land.name;
  }
}

// Drawn in tiles, the ground must be the very same surface: every triangle once,
// with the whole mesh's positions, normals and colours (a seam or a double
// would show as a crack or a flicker).
TEST_F(LandscapeTest, TerrainTilesRebuildTheWholeSurfaceExactly) {
  const game::Landscape& land = All().front();
  auto key = [](const platform::MeshData& m, std::size_t t) {
    std::string k;
    for (int c = 0; c < 3; ++c) {
      const std::uint32_t i = m.indices[t * 3 + c];
      const float v[] = {m.positions[i].x, m.positions[i].y, m.positions[i].z, m.normals[i].x, m.normals[i].y,
                         m.normals[i].z,   m.colors[i].r,    m.colors[i].g,    m.colors[i].b};
      k.append(reinterpret_cast<const char*>(v), sizeof v);
    }
    return k;
  };
  std::vector<std::string> whole, tiled;
  for (std::size_t t = 0; t < land.terrain.triangleCount(); ++t) whole.push_back(key(land.terrain, t));
  for (int tiles : {1, 3, 8}) {
    tiled.clear();
    const std::vector<platform::MeshData> pieces = game::SplitTerrainMesh(land.terrain, tiles);
    ASSERT_EQ(pieces.size(), static_cast<std::size_t>(tiles * tiles));
    for (const platform::MeshData& p : pieces)
      for (std::size_t t = 0; t < p.triangleCount(); ++t) tiled.push_back(key(p, t));
    std::sort(whole.begin(), whole.end());
    std::sort(tiled.begin(), tiled.end());
    EXPECT_EQ(tiled, whole) << tiles << " tiles a side";
  }
}

TEST_F(LandscapeTest, PlantsKeepOutOfTheWaterAndOffTheSpot) {
  for (const game::LandscapeDesc& d : game::LandscapeDescs()) {
    const game::Landscape& land = All()[&d - &game::LandscapeDescs()[0]];
    ASSERT_FALSE(land.plants.empty()) << d.name;
    int grassOutside = 0;
    for (const game::PlantPlacement& p : land.plants) {
      Vector2 at{p.position.x, p.position.z};
      EXPECT_GT(glm::length(at - d.terrain.spot), d.terrain.spotRadius) << d.name << " " << game::PlantName(p.kind);
      EXPECT_NEAR(p.position.y, land.heightmap.Sample(at.x, at.y), 0.2f);
      if (land.hasWater && p.kind != game::PlantKind::Reed) {
        EXPECT_GT(p.position.y, land.waterLevel) << d.name;
      }
      if (p.kind == game::PlantKind::GrassTuft && glm::length(at - d.terrain.playCenter) > d.terrain.playRadius)
        ++grassOutside;
    }
    EXPECT_EQ(grassOutside, 0) << d.name;
  }
}

TEST_F(LandscapeTest, TheSamePlaceComesBackEveryRun) {
  game::Landscape again = game::BuildLandscape(game::LandscapeDescs()[2]);
  const game::Landscape& first = All()[2];
  ASSERT_EQ(again.terrain.positions.size(), first.terrain.positions.size());
  EXPECT_EQ(std::memcmp(again.terrain.positions.data(), first.terrain.positions.data(),
                        first.terrain.positions.size() * sizeof(Vector3)),
            0);
  EXPECT_EQ(again.terrain.colors, first.terrain.colors);
  ASSERT_EQ(again.plants.size(), first.plants.size());
  for (std::size_t i = 0; i < first.plants.size(); ++i) EXPECT_EQ(again.plants[i].position, first.plants[i].position);
  ASSERT_EQ(again.vegetation.size(), first.vegetation.size());
  for (std::size_t i = 0; i < first.vegetation.size(); ++i)
    EXPECT_EQ(again.vegetation[i].positions, first.vegetation[i].positions);
}

// Terrain, vegetation, water and sky, ten of the heaviest animal and the heaviest rifle.
TEST_F(LandscapeTest, AFullHuntingSceneStaysInsideTheTriangleBudget) {
  std::size_t animal = 0;
  for (const std::string& n : game::CreatureNames())
    animal = std::max(animal, game::BuildCreature(n, 0).TriangleCount());
  std::size_t rifle = 0;
  for (int i = 1; i <= 7; ++i) rifle = std::max(rifle, game::BuildRifle(i).TriangleCount());
  for (const game::Landscape& land : All()) {
    std::size_t sky = game::BuildSkyDome(game::GetSkyPreset(land.sky), 900, 1).triangleCount();
    std::size_t total = land.TriangleCount() + sky + 10 * animal + rifle;
    EXPECT_LT(total, 150000u) << land.name;
    std::printf("[ budget ] %-12s %6zu triangles (land %zu, sky %zu, 10 animals %zu, rifle %zu)\n", land.name.c_str(),
                total, land.TriangleCount(), sky, 10 * animal, rifle);
  }
}

TEST(SkyPresets, MatchTheLevelsLightingAndFaceTheViewer) {
  const game::SkyPreset& night = game::GetSkyPreset("Night");
  EXPECT_FALSE(night.mainLightOn);
  EXPECT_FALSE(night.fog);
  EXPECT_EQ(night.ambient, platform::Color(0.074f, 0.073f, 0.073f, 1));
  EXPECT_TRUE(night.moon && night.stars);
  const game::SkyPreset& day = game::GetSkyPreset("Day");
  EXPECT_TRUE(day.mainLightOn && day.fog && day.sun);
  EXPECT_EQ(day.ambient, platform::Color(0.64f, 0.665f, 0.687f, 1));
  for (const char* name : {"Dusk", "Snow", "Jungle"}) EXPECT_EQ(game::GetSkyPreset(name).name, name);
  EXPECT_EQ(game::GetSkyPreset("Nowhere").name, "Day");
  // The dome is seen from inside: every face looks toward the centre.
  for (const game::SkyPreset& p : game::SkyPresets()) {
    SCOPED_TRACE(p.name);
    platform::MeshData dome = game::BuildSkyDome(p, 500, 1);
    for (std::size_t t = 0; t < dome.triangleCount(); ++t) {
      Vector3 c = dome.positions[dome.indices[t * 3]];
      ASSERT_LT(glm::dot(game::FaceNormal(dome, t), c), 0.0f) << p.name << " face " << t;
    }
    EXPECT_NEAR(glm::length(p.lightDirection), 1.0f, 1e-4f);
    EXPECT_LT(p.lightDirection.y, 0.0f) << "light shines down";
  }
}

}  // namespace

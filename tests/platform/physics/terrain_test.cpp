// Terrain: sampling at and between grid points, the active terrain, the mesh
// made from the same grid, and rays across a ridge.
#include "physics_fixture.h"

namespace physics_test {
namespace {

// 3 x 3 samples over 10 x 10 m (5 m cells):
//   z=0: 0 1 2
//   z=1: 3 4 5
//   z=2: 6 7 8   (plus 10 at the far corner, to bend the surface)
std::shared_ptr<TerrainData> SmallGrid() {
  auto d = TerrainData::Create(3, 10, 10);
  d->heights = {0, 1, 2, 3, 4, 5, 6, 7, 18};
  return d;
}

TEST_F(PhysicsTest, SampleHeightIsBilinearAndClampedAtTheEdges) {
  Terrain* t = Terrain::CreateTerrainObject("Terrain", SmallGrid(), {100, 20, 200});
  struct Case {
    const char* what;
    float x, z;      // local metres
    float expected;  // world height (terrain sits at y = 20)
  } cases[] = {
      {"grid point (0,0)", 0, 0, 20},
      {"grid point (1,0)", 5, 0, 21},
      {"grid point (1,1)", 5, 5, 24},
      {"grid point (2,2)", 10, 10, 38},
      {"halfway along x", 2.5f, 0, 20.5f},
      {"halfway along z", 0, 2.5f, 21.5f},
      {"cell centre", 2.5f, 2.5f, 22},
      {"bent cell centre", 7.5f, 7.5f, 20 + (4 + 5 + 7 + 18) / 4.0f},
      {"a quarter in", 6.25f, 8.75f, 20 + 4 + 0.25f * 1 + 0.75f * 3 + 0.25f * 0.75f * (18 - 5 - 7 + 4)},
      {"before the corner", -3, -3, 20},
      {"past the far edge", 50, 10, 38},
      {"beside, halfway", -1, 5, 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(t->SampleHeight({100 + c.x, 999, 200 + c.z}), c.expected, 1e-4f);
  }
  EXPECT_EQ(Terrain::active(), t);
}

TEST_F(PhysicsTest, ActiveTerrainIsTheLatestEnabledOne) {
  EXPECT_EQ(Terrain::active(), nullptr);
  Terrain* a = Terrain::CreateTerrainObject("A", SmallGrid());
  Terrain* b = Terrain::CreateTerrainObject("B", SmallGrid(), {50, 0, 0});
  EXPECT_EQ(Terrain::active(), b);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(Terrain::active(), a);
  b->gameObject()->SetActive(true);
  EXPECT_EQ(Terrain::active(), b);
  game.LoadBuilder("Next", 1, {});
  EXPECT_EQ(Terrain::active(), nullptr) << "terrains leave with their scene";
}

TEST_F(PhysicsTest, MeshComesFromTheSameGridAndFacesUp) {
  auto data = SmallGrid();
  MeshData full = data->CreateMesh(1);
  ASSERT_EQ(full.vertexCount(), 9u);
  ASSERT_EQ(full.triangleCount(), 8u);
  for (std::size_t i = 0; i < full.vertexCount(); ++i) {
    const Vector3 p = full.positions[i];
    EXPECT_FLOAT_EQ(p.y, data->GetInterpolatedHeight(p.x, p.z));
    EXPECT_GT(full.normals[i].y, 0);
  }
  for (std::size_t t = 0; t < full.triangleCount(); ++t) {
    const Vector3 a = full.positions[full.indices[3 * t]], b = full.positions[full.indices[3 * t + 1]],
                  c = full.positions[full.indices[3 * t + 2]];
    EXPECT_GT(glm::cross(b - a, c - a).y, 0) << "triangle " << t << " is wound to face up";
  }
  // A large grid is decimated for drawing but keeps its corners and extent.
  auto big = TerrainData::Create(513, 500, 500, 3);
  Terrain* terrain = Terrain::CreateTerrainObject("Big", big);
  const MeshData& drawn = terrain->mesh();
  EXPECT_LE(drawn.vertexCount(), 129u * 129u);
  EXPECT_FLOAT_EQ(drawn.positions.back().x, 500);
  EXPECT_FLOAT_EQ(drawn.positions.back().z, 500);
  EXPECT_EQ(&terrain->mesh(), &drawn) << "cached while the data is unchanged";
}

TEST_F(PhysicsTest, CollisionSurfaceFollowsTheCellDiagonalAndEdits) {
  auto data = SmallGrid();
  Terrain* terrain = Terrain::CreateTerrainObject("Terrain", data);
  // Each cell is split from its (x+1, z) corner to its (x, z+1) corner, as the mesh is:
  // in the bent cell the centre lies on that diagonal, halfway between 5 and 7.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({7.5f, 50, 7.5f}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 6, 1e-3f);
  ASSERT_TRUE(Physics::Raycast({5, 50, 5}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 4, 1e-3f);
  // Edited heights count at once when the terrain is told.
  data->SetHeight(1, 1, 9);
  terrain->HeightsChanged();
  ASSERT_TRUE(Physics::Raycast({5, 50, 5}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 9, 1e-3f);
}

TEST_F(PhysicsTest, RaycastAllReportsARidgeCrossedTwiceOnce) {
  // A ridge along Z: 5 m high at x = 10, falling to 0 at x = 5 and x = 15.
  auto d = TerrainData::Create(21, 20, 20);
  for (int z = 0; z < 21; ++z)
    for (int x = 0; x < 21; ++x) d->SetHeight(x, z, std::max(0.0f, 5.0f - std::abs(x - 10.0f)));
  Terrain::CreateTerrainObject("Ridge", d);
  // At 2 m the ray enters the ridge at x = 7 and leaves it at x = 13.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 2, 10.5f}, {1, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 7, 1e-3f);
  auto all = Physics::RaycastAll({0, 2, 10.5f}, {1, 0, 0});
  ASSERT_EQ(all.size(), 1u);
  EXPECT_NEAR(all[0].distance, 7, 1e-3f);
  EXPECT_LT(all[0].normal.x, 0);
}

}  // namespace
}  // namespace physics_test

// The mesh kit: primitives are closed the right way out, transforms keep them
// so (mirrors included), merging keeps the arrays in step, and variation moves
// shared corners together.
#include "content/mesh_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "content/rig.h"

namespace {

using game::MeshData;
using platform::Color;
using platform::Vector3;

// Every face of a closed solid round `center` points away from it.
void ExpectOutward(const MeshData& m, Vector3 center, const std::string& what) {
  ASSERT_GT(m.triangleCount(), 0u) << what;
  ASSERT_EQ(m.normals.size(), m.positions.size()) << what;
  ASSERT_EQ(m.colors.size(), m.positions.size()) << what;
  int inward = 0;
  for (std::size_t t = 0; t < m.triangleCount(); ++t) {
    Vector3 c =
        (m.positions[m.indices[t * 3]] + m.positions[m.indices[t * 3 + 1]] + m.positions[m.indices[t * 3 + 2]]) / 3.0f;
    if (glm::dot(game::FaceNormal(m, t), c - center) < -1e-4f) ++inward;
  }
  EXPECT_EQ(inward, 0) << what << ": faces pointing inward";
}

// A closed surface encloses volume: by the divergence theorem, sum of (c . n) * area / 3.
float Volume(const MeshData& m) {
  double v = 0;
  for (std::size_t t = 0; t < m.triangleCount(); ++t) {
    Vector3 a = m.positions[m.indices[t * 3]], b = m.positions[m.indices[t * 3 + 1]],
            c = m.positions[m.indices[t * 3 + 2]];
    v += glm::dot(a, glm::cross(b - a, c - a)) / 6.0;
  }
  return static_cast<float>(v);
}

TEST(MeshKit, PrimitivesAreClosedAndFaceOutward) {
  const Color c(0.5f, 0.5f, 0.5f);
  struct Case {
    std::string name;
    MeshData mesh;
    Vector3 center;
    float volume;  // expected enclosed volume (approximate for faceted solids)
    float tolerance;
  };
  const float pi = platform::Mathf::PI;
  std::vector<Case> cases;
  cases.push_back({"box", game::Box({2, 1, 3}, c), {0, 0, 0}, 6.0f, 1e-3f});
  cases.push_back({"rounded box", game::RoundedBox({2, 2, 2}, 0.2f, c), {0, 0, 0}, 8.0f, 0.3f});
  cases.push_back({"cylinder", game::Cylinder(1, 2, 32, c), {0, 1, 0}, pi * 2, 0.05f});
  cases.push_back({"cone", game::Cone(1, 3, 32, c), {0, 0.75f, 0}, pi, 0.03f});
  cases.push_back({"sphere", game::Sphere(1, 24, 16, c), {0, 0, 0}, 4.0f / 3.0f * pi, 0.1f});
  cases.push_back({"ellipsoid", game::Ellipsoid({1, 2, 0.5f}, 24, 16, c), {0, 0, 0}, 4.0f / 3.0f * pi, 0.1f});
  cases.push_back({"icosphere", game::Icosphere(1, 2, c), {0, 0, 0}, 4.0f / 3.0f * pi, 0.1f});
  cases.push_back({"capsule",
                   game::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f, 24, c),
                   {0, 1, 0},
                   pi * 0.25f * 2 + 4.0f / 3.0f * pi * 0.125f,
                   0.05f});
  cases.push_back({"tube", game::Tube({1, 1, 1}, {3, 2, 1}, 0.5f, 0.3f, 24, c), {2, 1.5f, 1}, -1, 0});
  cases.push_back({"torus", game::TorusSegment(2, 0.5f, 0, 360, 32, 16, c), {0, 0, 0}, 2 * pi * pi * 2 * 0.25f, 0.2f});
  cases.push_back({"extrusion", game::Extrude({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, 1, c), {1, 0.5f, 0}, 2.0f, 1e-3f});
  for (const Case& k : cases) {
    if (k.name != "torus") ExpectOutward(k.mesh, k.center, k.name);
    if (k.volume > 0) {
      EXPECT_NEAR(Volume(k.mesh), k.volume, k.volume * k.tolerance + 1e-4f) << k.name;
    }
    EXPECT_GT(Volume(k.mesh), 0.0f) << k.name << " is inside out";
  }
}

TEST(MeshKit, ConcaveOutlinesTriangulateToTheirArea) {
  // An L shape, wound either way: the caps cover exactly its area.
  std::vector<platform::Vector2> l = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
  for (bool reversed : {false, true}) {
    std::vector<platform::Vector2> outline = l;
    if (reversed) std::reverse(outline.begin(), outline.end());
    MeshData m = game::Extrude(outline, 2.0f, Color::white());
    EXPECT_NEAR(Volume(m), 5.0f * 2.0f, 1e-3f);
    EXPECT_GT(Volume(m), 0.0f);
  }
}

TEST(MeshKit, MirroringKeepsFacesOutward) {
  MeshData m = game::Transformed(game::Cone(1, 2, 12, Color::white()), {3, 0, 0}, game::Rot(20, 30, 10), {1, 2, 1});
  MeshData mirrored = game::Mirrored(m, 0);
  EXPECT_NEAR(Volume(mirrored), Volume(m), 1e-3f);
  EXPECT_GT(Volume(mirrored), 0.0f);
  // Normals turn with the mesh: after recomputing they agree with the transformed ones.
  MeshData fresh = mirrored;
  game::RecomputeNormals(fresh);
  for (std::size_t i = 0; i < fresh.normals.size(); i += 7)
    EXPECT_GT(glm::dot(fresh.normals[i], mirrored.normals[i]), 0.95f);
}

TEST(MeshKit, MergingKeepsArraysInStep) {
  MeshData a = game::Box({1, 1, 1}, Color(1, 0, 0));
  MeshData bare;  // positions only: no colours, normals or uvs
  bare.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  bare.indices = {0, 1, 2};
  MeshData withUv = game::Box({1, 1, 1}, Color(0, 0, 1));
  withUv.uvs.assign(withUv.positions.size(), {0.5f, 0.5f});
  MeshData m = game::Merge({a, bare, withUv});
  EXPECT_EQ(m.positions.size(), a.positions.size() + 3 + withUv.positions.size());
  EXPECT_EQ(m.colors.size(), m.positions.size());
  EXPECT_EQ(m.normals.size(), m.positions.size());
  EXPECT_EQ(m.uvs.size(), m.positions.size());
  EXPECT_EQ(m.triangleCount(), a.triangleCount() + 1 + withUv.triangleCount());
  for (std::uint32_t i : m.indices) ASSERT_LT(i, m.positions.size());
  EXPECT_EQ(m.colors[a.positions.size()], Color::white()) << "a piece without colours merges in white";
  EXPECT_EQ(m.colors.back(), Color(0, 0, 1));
}

TEST(MeshKit, FlatShadingGivesEachFaceItsOwnCorners) {
  MeshData m = game::Sphere(1, 8, 6, Color::white());
  const std::size_t tris = m.triangleCount();
  game::FlatShade(m);
  EXPECT_EQ(m.triangleCount(), tris);
  EXPECT_EQ(m.positions.size(), tris * 3);
  for (std::size_t t = 0; t < tris; ++t) {
    for (int k = 0; k < 3; ++k) EXPECT_GT(glm::dot(m.normals[t * 3 + k], game::FaceNormal(m, t)), 0.9999f);
  }
}

TEST(MeshKit, JitterMovesSharedCornersTogetherAndIsSeeded) {
  MeshData m = game::Icosphere(1, 1, Color::white());
  game::FlatShade(m);  // every corner now appears in several faces
  MeshData a = m, b = m, c = m;
  game::ContentRng r1(7), r2(7), r3(8);
  game::JitterVertices(a, r1, Vector3(0.1f));
  game::JitterVertices(b, r2, Vector3(0.1f));
  game::JitterVertices(c, r3, Vector3(0.1f));
  EXPECT_EQ(a.positions, b.positions);
  EXPECT_NE(a.positions, c.positions);
  // Still closed: no cracks opened, so the surface still encloses its volume the right way out.
  EXPECT_GT(Volume(a), 3.0f);
  for (std::size_t i = 0; i < m.positions.size(); ++i) {
    for (std::size_t j = i + 1; j < m.positions.size(); ++j) {
      if (glm::length(m.positions[i] - m.positions[j]) < 1e-6f) {
        ASSERT_LT(glm::length(a.positions[i] - a.positions[j]), 1e-6f);
      }
    }
  }
}

}  // namespace

// Contact sheets of every rig in every clip, drawn by the preview rasteriser.
// Set RIDGELINE_PREVIEW_DIR to get the PNGs; without it the sheets are still drawn
// and checked for faces seen from behind (a wrong winding shows as magenta).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/creature_builders.h"
#include "content/landscape.h"
#include "content/mesh_kit.h"
#include "content/preview_raster.h"
#include "content/rifle_models.h"
#include "content/sky_presets.h"

namespace {

using platform::Color;
using platform::Vector3;

const char* PreviewDir() { return std::getenv("RIDGELINE_PREVIEW_DIR"); }

// One row per clip: the clip at five moments (the last at its end).
void DrawSheet(const game::Rig& rig, testkit::PreviewImage& img, int cell, Vector3 viewDir) {
  game::Bounds b;
  {
    game::Pose rest;
    rig.RestPose(rest);
    b = game::ComputeBounds(game::BakePose(rig, rest));
  }
  float r = glm::length(b.size()) * 0.5f;
  Vector3 center = b.center();
  int rows = static_cast<int>(rig.clips.size());
  for (int c = 0; c < rows; ++c) {
    for (int k = 0; k < 5; ++k) {
      game::Pose pose;
      float t = rig.clips[c].length * (k == 4 ? 1.0f : static_cast<float>(k) * 0.22f + 0.05f);
      if (!rig.clips[c].loop && k == 4) t *= 2;  // held after it ends
      rig.Evaluate(c, t, pose);
      platform::MeshData m = game::BakePose(rig, pose);
      Vector3 eye = center + glm::normalize(viewDir) * (r * 2.6f);
      img.Draw(m, eye, center, k * cell, c * cell, cell, cell, 45.0f);
    }
  }
}

TEST(ContentPreview, RigsShowNoBackFacesAndSheetsAreWritten) {
  const int cell = 160;
  std::vector<std::string> names = game::CreatureNames();
  for (int n = 1; n <= 7; ++n) names.push_back("Rifle" + std::to_string(n));
  for (const std::string& name : names) {
    game::Rig rig = name.rfind("Rifle", 0) == 0 ? game::BuildRifle(name.back() - '0') : game::BuildCreature(name, 0);
    ASSERT_FALSE(rig.parts.empty()) << name;
    int rows = std::max<int>(1, static_cast<int>(rig.clips.size()));
    testkit::PreviewImage img(cell * 5, cell * rows, Color(0.75f, 0.82f, 0.9f));
    if (rig.clips.empty()) {
      game::Pose rest;
      rig.RestPose(rest);
      platform::MeshData m = game::BakePose(rig, rest);
      game::Bounds b = game::ComputeBounds(m);
      float r = glm::length(b.size()) * 0.5f;
      img.Draw(m, b.center() + glm::normalize(Vector3(1, 0.5f, 0.6f)) * (r * 2.6f), b.center(), 0, 0, cell, cell);
    } else {
      DrawSheet(rig, img, cell, Vector3(1.0f, 0.35f, 0.35f));
    }
    // A wrong winding turns whole surfaces magenta; a handful of pixels is where two
    // faces meet exactly (a vent inside a muzzle brake) and the depth test cannot tell.
    EXPECT_LT(img.BackFacePixels(), 20) << name << " shows faces from behind";
    if (const char* dir = PreviewDir()) img.WritePng(std::string(dir) + "/rig_" + name + ".png");
  }
}

// Each rifle as the player sees it, and from the side, in its four clips.
TEST(ContentPreview, RifleViewModels) {
  const char* dir = PreviewDir();
  if (!dir) GTEST_SKIP() << "set RIDGELINE_PREVIEW_DIR to draw the rifle sheet";
  const int cw = 320, chh = 240;
  testkit::PreviewImage img(cw * 5, chh * 7, Color(0.75f, 0.82f, 0.9f));
  for (int n = 1; n <= 7; ++n) {
    game::Rig rig = game::BuildRifle(n);
    const game::RifleInfo& info = game::GetRifleInfo(n);
    struct Shot {
      int clip;
      float t;
      bool side;
    };
    const Shot shots[5] = {{0, 0, true}, {0, 0, false}, {1, 0.05f, false}, {2, 0.3f, false}, {3, 0.4f, false}};
    for (int k = 0; k < 5; ++k) {
      game::Pose pose;
      rig.Evaluate(shots[k].clip, shots[k].t, pose);
      platform::MeshData m = game::BakePose(rig, pose);
      if (shots[k].side) {
        img.Draw(m, Vector3(1.6f, 0.3f, 0.25f), Vector3(0, 0, 0.25f), k * cw, (n - 1) * chh, cw, chh, 40.0f);
      } else {
        game::TransformMesh(m, game::TRS(info.viewOffset));
        img.Draw(m, Vector3(0, 0, 0), Vector3(0, 0, 1), k * cw, (n - 1) * chh, cw, chh, 60.0f);
      }
    }
  }
  img.WritePng(std::string(dir) + "/rifles.png");
}

}  // namespace

namespace {

// Each landscape from the shooting spot and from the air, under its sky.
TEST(ContentPreview, Landscapes) {
  const char* dir = PreviewDir();
  if (!dir) GTEST_SKIP() << "set RIDGELINE_PREVIEW_DIR to draw the landscapes";
  for (const game::LandscapeDesc& d : game::LandscapeDescs()) {
    game::Landscape land = game::BuildLandscape(d);
    const game::SkyPreset& sky = game::GetSkyPreset(land.sky);
    testkit::PreviewImage img(1280, 480, sky.horizon);
    Vector3 eye = land.shootingSpot + Vector3(0, 1.7f, 0);
    Vector3 aerial = land.playCenter + Vector3(-180, 120, -220);
    for (int view = 0; view < 2; ++view) {
      Vector3 from = view == 0 ? eye : aerial;
      Vector3 to = view == 0 ? land.playCenter + Vector3(0, 1, 0) : land.playCenter;
      platform::MeshData dome = game::BuildSkyDome(sky, 900, 1);
      game::TransformMesh(dome, game::TRS(from));
      img.Draw(dome, from, to, view * 640, 0, 640, 480, 60);
      img.Draw(land.terrain, from, to, view * 640, 0, 640, 480, 60);
      for (const platform::MeshData& m : land.vegetation) img.Draw(m, from, to, view * 640, 0, 640, 480, 60);
      if (land.hasWater) img.Draw(land.water, from, to, view * 640, 0, 640, 480, 60);
    }
    img.WritePng(std::string(dir) + "/land_" + d.name + ".png");
    std::printf("%s: %zu triangles, %zu plants\n", d.name.c_str(), land.TriangleCount(), land.plants.size());
  }
}

}  // namespace

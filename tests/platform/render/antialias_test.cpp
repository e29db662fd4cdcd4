// Smoothed edges: how the way is chosen (setting, driver, Auto's timing), and
// real frames of a hard-edged slab, drawn plain and each way smoothed, over
// the world and through a camera drawn over it (the rifle's set-up).
#include <algorithm>
#include <optional>

#include "platform/core/game_object.h"
#include "platform/render/antialias.h"
#include "platform/render/primitives.h"
#include "platform/render/render_fixture.h"

namespace rendertest {
namespace {

using namespace platform;

TEST(AntialiasChoice, FollowsTheSettingTheDriverAndTheTimedFrame) {
  using S = AntialiasSetting;
  using M = AntialiasMethod;
  const struct {
    const char* what;
    S setting;
    bool software;
    std::optional<double> timedMs;
    M method;
  } rows[] = {
      {"off is off everywhere", S::Off, false, std::nullopt, M::None},
      {"off on a software renderer", S::Off, true, std::nullopt, M::None},
      {"on, a graphics card", S::On, false, std::nullopt, M::Multisample},
      {"on, a graphics card however slow", S::On, false, 90.0, M::Multisample},
      {"on, a software renderer", S::On, true, std::nullopt, M::EdgeFilter},
      {"auto, a software renderer", S::Auto, true, std::nullopt, M::None},
      {"auto, a software renderer timed fast", S::Auto, true, 5.0, M::None},
      {"auto, a graphics card not yet timed", S::Auto, false, std::nullopt, M::Multisample},
      {"auto, a graphics card timed quick", S::Auto, false, 6.0, M::Multisample},
      {"auto, a graphics card at the limit", S::Auto, false, Antialias::kAutoMostMs, M::Multisample},
      {"auto, a graphics card timed slow", S::Auto, false, Antialias::kAutoMostMs + 0.5, M::None},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(Antialias::Choose(r.setting, r.software, r.timedMs), r.method);
  }
}

TEST(AntialiasChoice, KnowsTheRenderersThatDrawOnTheCpuAndReadsOddStoredValuesAsAuto) {
  const struct {
    const char* renderer;
    bool software;
  } rows[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Google SwiftShader", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"", false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.renderer);
    EXPECT_EQ(Antialias::IsSoftwareRenderer(r.renderer), r.software);
  }
  EXPECT_EQ(Antialias::FromStored(0), AntialiasSetting::Auto);
  EXPECT_EQ(Antialias::FromStored(1), AntialiasSetting::Off);
  EXPECT_EQ(Antialias::FromStored(2), AntialiasSetting::On);
  EXPECT_EQ(Antialias::FromStored(7), AntialiasSetting::Auto);
  EXPECT_EQ(Antialias::FromStored(-1), AntialiasSetting::Auto);
}

constexpr int kW = 240, kH = 180;

class SmoothEdges : public RenderFixture {
 protected:
  void SetUp() override {
    OpenWindow(kW, kH);
    if (HasFatalFailure()) return;
    RenderSettings::skybox = nullptr;
    RenderSettings::ambientLight = Color(0, 0, 0, 1);
  }
  void TearDown() override {
    Renderer::Instance().ForceAntialias(std::nullopt);
    RenderFixture::TearDown();
  }
  Camera* MakeCamera(const char* name, float depth, CameraClearFlags clear, unsigned mask) {
    GameObject* go = game.Create(name);
    go->transform()->SetPosition({0, 0, -5});
    auto* c = go->AddComponent<Camera>();
    c->clearFlags = clear;
    c->backgroundColor = Color(0, 0, 0);
    c->depth = depth;
    c->cullingMask = mask;
    return c;
  }
  // A white slab turned 20 degrees, so its long edges cross the pixel rows as stairs.
  void MakeSlab(int layer, float x) {
    GameObject* go = game.Create("Slab");
    go->layer = layer;
    go->transform()->SetPosition({x, 0, 0});
    go->transform()->SetRotation(Euler(0, 0, 20));
    go->AddComponent<MeshRenderer>(Mesh::Create(primitives::Box({1.2f, 1.2f, 0.1f})), Material::Create("Unlit"))
        ->sharedMaterial->SetColor(Color(1, 1, 1));
  }
  // Of the pixels in the middle rows, those neither black nor white; and
  // whether the flat parts stayed flat (an open patch black, the slab's middle white).
  struct Edges {
    int between = 0, rows = 0;
    bool flat = true;
  };
  static Edges Measure(const Texture& f, int slabX) {
    Edges e;
    for (int y = kH / 2 - 20; y < kH / 2 + 20; ++y) {
      ++e.rows;
      for (int x = 0; x < kW; ++x) {
        const float v = f.GetPixel(x, y).g;
        if (v > 0.06f && v < 0.94f) ++e.between;
      }
    }
    e.flat = f.GetPixel(slabX, kH / 2).g > 0.99f && f.GetPixel(4, 4).g < 0.01f;
    return e;
  }
};

TEST_F(SmoothEdges, ASmoothedHardEdgeHasInBetweenPixelsAndAPlainOneNone) {
  constexpr int kRifleLayer = 8;
  // The world's slab on the left; on the right one drawn by a camera over the
  // whole view that clears only depth, as the rifle is (its solid geometry
  // goes ahead of the world's).
  MakeCamera("World", 0, CameraClearFlags::SolidColor, ~(1u << kRifleLayer));
  MakeCamera("Rifle", 1, CameraClearFlags::Depth, 1u << kRifleLayer);
  MakeSlab(0, -1.1f);
  MakeSlab(kRifleLayer, 1.1f);
  const int leftX = kW / 2 - static_cast<int>(kW * 0.17f), rightX = kW / 2 + static_cast<int>(kW * 0.17f);
  const struct {
    const char* what;
    std::optional<AntialiasMethod> force;
    AntialiasSetting setting;
    bool smooth;
  } rows[] = {
      {"off", std::nullopt, AntialiasSetting::Off, false},
      {"auto on this software renderer", std::nullopt, AntialiasSetting::Auto, false},
      {"on (the edge filter here)", std::nullopt, AntialiasSetting::On, true},
      {"multisampling", AntialiasMethod::Multisample, AntialiasSetting::On, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    Renderer::Instance().SetAntialias(r.setting);
    Renderer::Instance().ForceAntialias(r.force);
    game.Frames(1);
    auto f = Pixels();
    Keep(*f, std::string("edges_") + Antialias::MethodName(Renderer::Instance().antialiasMethod()));
    // Each half on its own: the world's slab and the one drawn over it.
    for (int half = 0; half < 2; ++half) {
      SCOPED_TRACE(half == 0 ? "the world's slab" : "the slab drawn over the world");
      auto part = std::make_shared<Texture>("half", kW, kH);
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
          part->SetPixel(x, y, (x < kW / 2) == (half == 0) ? f->GetPixel(x, y) : Color(0, 0, 0, 1));
      const Edges e = Measure(*part, half == 0 ? leftX : rightX);
      EXPECT_TRUE(e.flat) << "flat colour must stay as drawn";
      if (r.smooth) {
        // Both long edges cross each row: most rows get a blended pixel on both.
        EXPECT_GE(e.between, e.rows) << "in-between pixels along the edges";
      } else {
        EXPECT_EQ(e.between, 0) << "a plain edge is black or white";
      }
    }
  }
}

}  // namespace
}  // namespace rendertest

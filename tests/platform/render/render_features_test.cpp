// Small scenes drawn to pixels, each showing one thing the renderer must get
// right: camera rects and clears, instanced batching, material properties
// reaching their shader by name, which way up a texture is, image effects
// passed along a chain, screenshots and the activity spinner.
#include <filesystem>
#include <fstream>

#include <sstream>

#include "platform/app/script_session.h"
#include "platform/core/game_object.h"
#include "platform/gui/gui.h"
#include "platform/render/primitives.h"
#include "platform/render/render_fixture.h"
#include "platform/services/activity_indicator.h"

namespace rendertest {
namespace {

using namespace platform;

constexpr int kW = 320, kH = 240;

class RenderFeatures : public RenderFixture {
 protected:
  void SetUp() override {
    OpenWindow(kW, kH);
    if (HasFatalFailure()) return;  // no offscreen GL: the reason is already reported
    RenderSettings::skybox = nullptr;
    RenderSettings::ambientLight = Color(0, 0, 0, 1);
  }
  Camera* MakeCamera(const char* name, Vector3 at, Color background) {
    GameObject* go = game.Create(name);
    go->transform()->SetPosition(at);
    auto* c = go->AddComponent<Camera>();
    c->clearFlags = CameraClearFlags::SolidColor;
    c->backgroundColor = background;
    return c;
  }
  static Color Px(const Texture& f, int x, int y) { return f.GetPixel(x, y); }  // top-left origin
};

TEST_F(RenderFeatures, CamerasDrawIntoTheirRectsByDepth) {
  Camera* left = MakeCamera("Left", {0, 0, 0}, Color(1, 0, 0));
  left->rect = {0, 0, 0.5f, 1};
  Camera* right = MakeCamera("Right", {0, 0, 0}, Color(0, 0, 1));
  right->rect = {0.5f, 0, 0.5f, 1};
  // Drawn last (highest depth) over the lower half, clearing only depth: the
  // green box it sees covers part of both halves, the rest stays as it was.
  Camera* over = MakeCamera("Over", {0, 0, -5}, Color(1, 1, 1));
  over->depth = 5;
  over->clearFlags = CameraClearFlags::Depth;
  over->rect = {0, 0, 1, 0.5f};
  game.Create("Box")
      ->AddComponent<MeshRenderer>(Mesh::Create(primitives::Box({1, 1, 1})), Material::Create("Unlit"))
      ->sharedMaterial->SetColor(Color(0, 1, 0));
  left->cullingMask = right->cullingMask = 0;  // they only clear
  game.Frames(1);
  auto f = Pixels();
  EXPECT_LT(Distance(Px(*f, 10, 10), Color(1, 0, 0)), 0.01f);
  EXPECT_LT(Distance(Px(*f, kW - 10, 10), Color(0, 0, 1)), 0.01f);
  EXPECT_LT(Distance(Px(*f, 10, kH - 10), Color(1, 0, 0)), 0.01f);         // the depth-only camera kept it
  EXPECT_LT(Distance(Px(*f, kW / 2, kH * 3 / 4), Color(0, 1, 0)), 0.01f);  // its box, centred in its rect
  EXPECT_GT(Distance(Px(*f, kW / 2, kH / 4), Color(0, 1, 0)), 0.5f);       // not above its rect
}

TEST_F(RenderFeatures, ADepthOnlyCameraOverTheWholeViewStaysOverANearerWorld) {
  // The rifle's set-up: a second camera over the whole view, clearing only depth,
  // drawing its own layer. Its solid geometry goes ahead of the world's, so a
  // fault there would let the nearer wall hide it, or its pane blend with nothing.
  constexpr int kOverlayLayer = 8;
  Camera* world = MakeCamera("World", {0, 0, -5}, Color(0, 0, 0));
  world->cullingMask = ~(1u << kOverlayLayer);
  Camera* over = MakeCamera("Over", {0, 0, -5}, Color(1, 1, 1));
  over->depth = 1;
  over->clearFlags = CameraClearFlags::Depth;
  over->cullingMask = 1u << kOverlayLayer;
  auto solid = [&](const char* name, MeshData mesh, const char* shader, Color color, Vector3 at, int layer) {
    GameObject* go = game.Create(name);
    go->layer = layer;
    go->transform()->SetPosition(at);
    go->AddComponent<MeshRenderer>(Mesh::Create(std::move(mesh)), Material::Create(shader))
        ->sharedMaterial->SetColor(color);
  };
  solid("Wall", primitives::Box({20, 20, 0.2f}), "Unlit", Color(0, 0, 1), {0, 0, -3}, 0);  // fills the view, 2 m off
  solid("Solid", primitives::Box({1, 1, 1}), "Unlit", Color(0, 1, 0), {0, 0, 0}, kOverlayLayer);  // 5 m off
  solid("Pane", primitives::Quad({1, 1}), "Unlit/Transparent", Color(1, 0, 0, 0.5f), {1.5f, 0, 0}, kOverlayLayer);
  game.Frames(1);
  auto f = Pixels();
  const int paneX =
      kW / 2 + static_cast<int>(1.5f / (5 * std::tan(glm::radians(over->fieldOfView * 0.5f)) * kW / kH) * kW / 2);
  EXPECT_LT(Distance(Px(*f, kW / 2, kH / 2), Color(0, 1, 0)), 0.02f);
  EXPECT_LT(Distance(Px(*f, paneX, kH / 2), Color(0.5f, 0, 0.5f)), 0.05f);  // half over the wall's blue
  EXPECT_LT(Distance(Px(*f, 10, 10), Color(0, 0, 1)), 0.02f);
}

TEST_F(RenderFeatures, CopiesOfAMeshWithOneMaterialCostOneDrawCall) {
  Camera* cam = MakeCamera("Cam", {0, 10, -40}, Color(0, 0, 0));
  cam->transform()->SetRotation(Euler(15, 0, 0));
  game.Create("Sun")->AddComponent<Light>();
  MeshPtr box = Mesh::Create(primitives::Box({0.8f, 0.8f, 0.8f}));
  MaterialPtr mats[3] = {Material::Create("Standard"), Material::Create("Standard"), Material::Create("Standard")};
  for (int i = 0; i < 300; ++i) {
    GameObject* go = game.Create("Box");
    go->transform()->SetPosition({static_cast<float>(i % 20) * 1.5f - 15, 0, static_cast<float>(i / 20) * 1.5f});
    go->AddComponent<MeshRenderer>(box, mats[0]);
  }
  game.Frames(1);
  EXPECT_EQ(Renderer::Instance().lastFrame().objects, 300);
  EXPECT_EQ(Renderer::Instance().lastFrame().drawCalls, 1);
  EXPECT_EQ(Renderer::Instance().lastFrame().triangles, 300 * 12);
  // Three materials over the same boxes: three draws, however they are interleaved.
  int i = 0;
  for (MeshRenderer* r : MeshRenderer::All()) r->sharedMaterial = mats[i++ % 3];
  game.Frames(1);
  EXPECT_EQ(Renderer::Instance().lastFrame().drawCalls, 3);
  // Boxes behind the camera are not drawn at all.
  cam->transform()->SetRotation(Euler(0, 180, 0));
  game.Frames(1);
  EXPECT_EQ(Renderer::Instance().lastFrame().objects, 0);
}

TEST_F(RenderFeatures, MaterialPropertiesReachTheShaderByName) {
  Camera* cam = MakeCamera("Cam", {0, 0, -4}, Color(0, 0, 0));
  (void)cam;
  auto mat = Material::Create("Lit/Synchronized");
  mat->SetVector("_LightDirection0", {1, 0, 0, 0});  // toward the light: +X, the right of the screen
  mat->SetColor("_MyLightColor0", Color(1, 1, 1));
  game.Create("Ball")->AddComponent<MeshRenderer>(Mesh::Create(primitives::Sphere(1, 32, 16)), mat);
  game.Frames(1);
  auto lit = Pixels();
  const int y = kH / 2, r = static_cast<int>(kH * 0.18f);
  EXPECT_GT(Px(*lit, kW / 2 + r, y).r, 0.55f);
  EXPECT_LT(Px(*lit, kW / 2 - r, y).r, 0.05f);
  // Light from the other side, in another colour.
  mat->SetVector("_LightDirection0", {-1, 0, 0, 0});
  mat->SetColor("_MyLightColor0", Color(0, 0, 1));
  game.Frames(1);
  auto flipped = Pixels();
  EXPECT_GT(Px(*flipped, kW / 2 - r, y).b, 0.55f);
  EXPECT_LT(Px(*flipped, kW / 2 - r, y).r, 0.05f);
  EXPECT_LT(Px(*flipped, kW / 2 + r, y).b, 0.05f);
}

// A see-through lit surface (a lake) takes the scene's light: black in a scene
// with none, its own colour blended over what lies behind in full ambient light.
TEST_F(RenderFeatures, LitTransparentSurfacesDarkenWithTheScene) {
  MakeCamera("Cam", {0, 0, -4}, Color(0, 0, 1));
  auto mat = Material::Create("Standard Transparent");
  mat->SetColor(Color(1, 1, 1, 0.5f));
  game.Create("Pane")->AddComponent<MeshRenderer>(Mesh::Create(primitives::Quad({2, 2})), mat);
  struct Case {
    Color ambient, expected;
  };
  for (const Case& c : {Case{Color(0, 0, 0, 1), Color(0, 0, 0.5f)}, Case{Color(1, 1, 1, 1), Color(0.5f, 0.5f, 1)}}) {
    RenderSettings::ambientLight = c.ambient;
    game.Frames(1);
    auto f = Pixels();
    EXPECT_LT(Distance(Px(*f, kW / 2, kH / 2), c.expected), 0.05f) << "ambient " << c.ambient.r;
    EXPECT_LT(Distance(Px(*f, 5, 5), Color(0, 0, 1)), 0.01f);  // beside the pane, the background
  }
}

TexturePtr Quadrants() {
  // Top-left red, top-right green, bottom-left blue, bottom-right white.
  auto t = std::make_shared<Texture>("quadrants", 2, 2);
  t->SetPixel(0, 0, Color(1, 0, 0));
  t->SetPixel(1, 0, Color(0, 1, 0));
  t->SetPixel(0, 1, Color(0, 0, 1));
  t->SetPixel(1, 1, Color(1, 1, 1));
  t->smooth = false;
  t->MarkChanged();
  return t;
}

TEST_F(RenderFeatures, TexturesShowUprightInTheWorldAndOnTheScreen) {
  MakeCamera("Cam", {0, 0, -1}, Color(0, 0, 0));
  auto mat = Material::Create("Unlit");
  mat->SetMainTexture(Quadrants());
  game.Create("Quad")->AddComponent<MeshRenderer>(Mesh::Create(primitives::Quad({1, 1})), mat);
  auto* pic = game.Create("Picture")->AddComponent<ScreenPicture>();
  pic->texture = Quadrants();
  pic->pixelRect = {10, 10, 40, 40};
  game.Frames(1);
  auto f = Pixels();
  const int cx = kW / 2, cy = kH / 2, d = 20;
  EXPECT_LT(Distance(Px(*f, cx - d, cy - d), Color(1, 0, 0)), 0.01f);
  EXPECT_LT(Distance(Px(*f, cx + d, cy - d), Color(0, 1, 0)), 0.01f);
  EXPECT_LT(Distance(Px(*f, cx - d, cy + d), Color(0, 0, 1)), 0.01f);
  EXPECT_LT(Distance(Px(*f, cx + d, cy + d), Color(1, 1, 1)), 0.01f);
  EXPECT_LT(Distance(Px(*f, 20, 20), Color(1, 0, 0)), 0.01f);
  EXPECT_LT(Distance(Px(*f, 40, 20), Color(0, 1, 0)), 0.01f);
  EXPECT_LT(Distance(Px(*f, 20, 40), Color(0, 0, 1)), 0.01f);
}

// A screen picture placed texel on pixel shows its texels exactly; placed
// between pixels or scaled, neighbouring texels still blend as filtering does.
TEST_F(RenderFeatures, ScreenPicturesFilterUnlessEachTexelLandsOnAPixel) {
  MakeCamera("Cam", {0, 0, -1}, Color(0, 0, 0));
  auto stripes = std::make_shared<Texture>("stripes", 8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) stripes->SetPixel(x, y, x % 2 ? Color(1, 1, 1) : Color(0, 0, 0));
  stripes->MarkChanged();
  struct Case {
    const char* what;
    Rect at;
    int x;       // the pixel looked at, on row at.y + 4
    float grey;  // what it shows
  };
  const Case cases[] = {
      {"texel on pixel, a black one", {10, 10, 8, 8}, 12, 0.0f},
      {"texel on pixel, a white one", {10, 30, 8, 8}, 13, 1.0f},
      {"half a pixel over", {10.5f, 50, 8, 8}, 13, 0.5f},
      {"twice the size", {10, 70, 16, 16}, 15, 0.25f},
  };
  for (const Case& c : cases) {
    auto* pic = game.Create(c.what)->AddComponent<ScreenPicture>();
    pic->texture = stripes;
    pic->pixelRect = c.at;
  }
  game.Frames(1);
  auto f = Pixels();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_LT(Distance(Px(*f, c.x, static_cast<int>(c.at.y) + 4), Color(c.grey, c.grey, c.grey)), 0.03f);
  }
}

class Tint : public Behaviour {
 public:
  MaterialPtr material;  // null: a plain copy
  int calls = 0;
  bool HasRenderImage() const override { return true; }
  void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
    ++calls;
    Graphics::Blit(source, destination, material);
  }
};

TEST_F(RenderFeatures, ImageEffectsPassTheImageAlongTheirChain) {
  Camera* cam = MakeCamera("Cam", {0, 0, 0}, Color(0.5f, 0.3f, 0.2f));
  auto* copy = cam->gameObject()->AddComponent<Tint>();
  auto* nv = cam->gameObject()->AddComponent<Tint>();
  nv->material = Material::Create("Image Effects/Night Vision");
  nv->material->SetFloat("noiseFactor", 0);
  game.Frames(1);
  EXPECT_EQ(copy->calls, 1);
  EXPECT_EQ(nv->calls, 1);
  Color c = Px(*Pixels(), kW / 2, kH / 2);
  EXPECT_GT(c.g, 0.5f);
  EXPECT_GT(c.g, 3 * c.r);
  // With the second effect off the copy alone reaches the screen unchanged.
  nv->SetEnabled(false);
  game.Frames(1);
  EXPECT_LT(Distance(Px(*Pixels(), kW / 2, kH / 2), Color(0.5f, 0.3f, 0.2f)), 0.01f);
  EXPECT_EQ(nv->calls, 1);
}

TEST_F(RenderFeatures, ScreenshotsAreWrittenAtTheEndOfTheFrame) {
  MakeCamera("Cam", {0, 0, 0}, Color(0.2f, 0.6f, 0.9f));
  const auto path = std::filesystem::temp_directory_path() / ("ridgeline_shot_" + std::to_string(::getpid()) + ".png");
  Renderer::Instance().RequestScreenshot(path.string());
  game.Frames(1);
  std::ifstream in(path, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  EXPECT_GT(std::filesystem::file_size(path), 100u);
  std::filesystem::remove(path);
}

TEST_F(RenderFeatures, ScriptShotWritesTheFrameAndTakesOneFrame) {
  MakeCamera("Cam", {0, 0, 0}, Color(0.9f, 0.1f, 0.1f));
  RegisterRenderScriptCommands();
  const auto path =
      std::filesystem::temp_directory_path() / ("ridgeline_script_shot_" + std::to_string(::getpid()) + ".png");
  std::ostringstream out, err;
  ScriptSession script("shot.txt", "shot " + path.string() + "\n", out, err);
  int frames = 0;
  while (script.Step()) {
    game.Frames(1);
    ++frames;
  }
  EXPECT_EQ(script.exitCode(), 0) << err.str();
  EXPECT_EQ(frames, 1);
  EXPECT_TRUE(std::filesystem::exists(path));
  std::filesystem::remove(path);
}

TEST_F(RenderFeatures, SpinnerShowsWhileTheActivityIndicatorRuns) {
  MakeCamera("Cam", {0, 0, 0}, Color(0, 0, 0));
  auto brightNearCentre = [&] {
    auto f = Pixels();
    int n = 0;
    for (int y = kH / 2 - 20; y < kH / 2 + 20; ++y)
      for (int x = kW / 2 - 20; x < kW / 2 + 20; ++x) n += f->GetPixel(x, y).r > 0.5f;
    return n;
  };
  game.Frames(1);
  EXPECT_EQ(brightNearCentre(), 0);
  ActivityIndicator::Show();
  ActivityIndicator::Start();
  game.Frames(1);
  EXPECT_GT(brightNearCentre(), 20);
  ActivityIndicator::Stop();
  game.Frames(1);
  EXPECT_EQ(brightNearCentre(), 0);
}

// The built-in sky is drawn by a variant without the parts a sky lacks: the
// picture must be the one the whole shader draws, for skies with each part.
TEST_F(RenderFeatures, ASkyLooksTheSameDrawnWithoutThePartsItLacks) {
  Camera* cam = MakeCamera("Cam", {0, 0, 0}, Color(0, 0, 0));
  cam->clearFlags = CameraClearFlags::Skybox;
  cam->fieldOfView = 100;
  // The sun and the moon ahead, above the horizon, wide enough to cover pixels.
  auto* sun = game.Create("Sun")->AddComponent<Light>();
  sun->transform()->SetRotation(LookRotation(glm::normalize(Vector3(0.3f, -0.25f, -1))));
  RenderSettings::sun = Ref<Light>(sun);
  struct Row {
    const char* name;
    bool sun, moon, stars;
  };
  for (const Row& row : {Row{"day", true, false, false}, Row{"night", false, true, true},
                         Row{"moon alone", false, true, false}, Row{"every part", true, true, true}}) {
    SCOPED_TRACE(row.name);
    auto draw = [&](const char* shader) {
      auto sky = Material::Create(shader);
      sky->SetColor("_SunColor", row.sun ? Color(1, 0.9f, 0.7f) : Color(0, 0, 0));
      sky->SetFloat("_SunSize", 0.02f);
      sky->SetColor("_MoonColor", row.moon ? Color(0.9f, 0.9f, 0.8f) : Color(0, 0, 0));
      sky->SetVector("_MoonDirection", {-0.3f, 0.2f, 1, 0});
      sky->SetFloat("_MoonSize", 0.02f);
      sky->SetFloat("_Stars", row.stars ? 1.0f : 0.0f);
      RenderSettings::skybox = sky;
      game.Frames(1);
      return Pixels();
    };
    const TexturePtr drawn = draw("Skybox"), whole = draw("Hidden/Sky 7"), bare = draw("Hidden/Sky 0");
    ASSERT_TRUE(drawn && whole && bare);
    EXPECT_EQ(drawn->pixels(), whole->pixels());
    EXPECT_NE(whole->pixels(), bare->pixels()) << "the parts of this sky should show in the view";
  }
  RenderSettings::sun = {};
}

}  // namespace
}  // namespace rendertest

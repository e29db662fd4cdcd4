// Night vision on a real frame: the image turns green, without its shader the
// camera's picture still reaches the screen, and drawn with the scene (a camera
// with a sky and no other effect) it is the picture the full-screen pass makes.
#include "effects/night_vision.h"

#include <gtest/gtest.h>

#include "platform/core/transform.h"
#include "platform/render/primitives.h"
#include "platform/render/render_fixture.h"

namespace {

using namespace platform;
using rendertest::RenderFixture;

class NightVisionTest : public RenderFixture {
 protected:
  void SetUp() override {
    OpenWindow(160, 120);
    RenderSettings::skybox = nullptr;
    GameObject* cam = game.Create("Camera");
    cam->tag = "MainCamera";
    camera = cam->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.5f, 0.3f, 0.3f, 1);
    nv = cam->AddComponent<game::NightVision>();
  }
  Color Middle() {
    TexturePtr frame = Pixels();
    return frame->GetPixel(frame->width() / 2, frame->height() / 2);
  }
  Camera* camera = nullptr;
  game::NightVision* nv = nullptr;
};

TEST_F(NightVisionTest, TurnsThePictureGreen) {
  game.Frames(1);
  ASSERT_NE(nv->mat, nullptr);
  EXPECT_FLOAT_EQ(nv->mat->GetVector("lum").x, nv->luminence.g);
  EXPECT_FLOAT_EQ(nv->mat->GetFloat("noiseFactor"), 0.005f);
  const Color c = Middle();
  EXPECT_GT(c.g, c.r + 0.2f);
  EXPECT_GT(c.g, c.b + 0.2f);
}

TEST_F(NightVisionTest, WithoutItsShaderThePicturePassesThrough) {
  game.Frames(1);
  nv->mat = std::make_shared<Material>();  // no shader behind it
  game.Frames(1);
  const Color c = Middle();
  EXPECT_NEAR(c.r, 0.5f, 0.02f);
  EXPECT_NEAR(c.g, 0.3f, 0.02f);
  nv->mat = nullptr;
  game.Frames(1);
  EXPECT_NEAR(Middle().r, 0.5f, 0.02f);
}

// A second effect keeps the renderer from folding night vision into the scene.
struct PlainCopy : Behaviour {
  bool HasRenderImage() const override { return true; }
  void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
    Graphics::Blit(source, destination);
  }
};

TEST_F(NightVisionTest, DrawnWithTheSceneItIsThePicturesPass) {
  camera->clearFlags = CameraClearFlags::Skybox;
  RenderSettings::skybox = Material::Create("Skybox");
  RenderSettings::ambientLight = Color(0.4f, 0.4f, 0.4f);
  // Something lit and textured-free in the middle, the sky around it, a
  // translucent pane over part of both.
  GameObject* box = game.Create("Box");
  box->transform()->SetPosition({0, 0, 4});
  box->AddComponent<MeshRenderer>(Mesh::Create(primitives::Box({1.5f, 1.5f, 1.5f})), Material::Create("Standard"))
      ->sharedMaterial->SetColor(Color(0.6f, 0.2f, 0.1f));
  GameObject* pane = game.Create("Pane");
  pane->transform()->SetPosition({0.8f, 0.5f, 2.5f});
  pane->AddComponent<MeshRenderer>(Mesh::Create(primitives::Box({1, 1, 0.1f})), Material::Create("Unlit/Transparent"))
      ->sharedMaterial->SetColor(Color(0.2f, 0.3f, 1.0f, 0.5f));
  game.Frames(1);
  ASSERT_NE(nv->mat, nullptr);
  nv->mat->SetFloat("noiseFactor", 0);  // the grain moves from frame to frame
  game.Frames(1);
  TexturePtr folded = Pixels();
  const int foldedCalls = Renderer::Instance().lastFrame().drawCalls;

  auto* copy = camera->gameObject()->AddComponent<PlainCopy>();
  game.Frames(1);
  TexturePtr passed = Pixels();
  // The copy's pass and night vision's own.
  EXPECT_EQ(Renderer::Instance().lastFrame().drawCalls, foldedCalls + 2);
  float worst = 0;
  for (int y = 0; y < folded->height(); ++y)
    for (int x = 0; x < folded->width(); ++x)
      worst = std::max(worst, rendertest::Distance(folded->GetPixel(x, y), passed->GetPixel(x, y)));
  // The pane blends over night vision's colours rather than under it: close, not exact.
  EXPECT_LT(worst, 0.08f);
  const Color middle = Middle();
  EXPECT_GT(middle.g, middle.r + 0.2f);

  // Off again, the scene shows in its own colours.
  copy->SetEnabled(false);
  nv->SetEnabled(false);
  game.Frames(1);
  const Color plain = Middle();
  EXPECT_GT(plain.r, plain.g);
}

}  // namespace

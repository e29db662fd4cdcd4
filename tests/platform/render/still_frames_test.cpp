// A window whose picture would not change (a pause screen, a still menu) is
// not drawn again: the renderer tells, frame by frame, whether anything the
// cameras or the GUI show has changed since the frame the window holds.
#include <functional>

#include "platform/core/game_object.h"
#include "platform/gui/gui.h"
#include "platform/gui/screen_picture.h"
#include "platform/render/primitives.h"
#include "platform/render/render_fixture.h"

namespace rendertest {
namespace {

using namespace platform;

constexpr int kW = 160, kH = 120;

class StillFrames : public RenderFixture {
 protected:
  void SetUp() override {
    OpenWindow(kW, kH);
    if (HasFatalFailure()) return;
    RenderSettings::skybox = nullptr;
    GameObject* cam = game.Create("Cam");
    cam->transform()->SetPosition({0, 0, -5});
    camera = cam->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0, 0, 0.4f);
    box = game.Create("Box")->AddComponent<MeshRenderer>(Mesh::Create(primitives::Box({1, 1, 1})),
                                                         Material::Create("Unlit"));
    box->sharedMaterial->SetColor(Color(0, 1, 0));
    auto picture = std::make_shared<Texture>("badge", 4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) picture->SetPixel(x, y, Color(1, 1, 1, 1));
    badge = game.Create("Badge")->AddComponent<ScreenPicture>();
    badge->texture = picture;
    badge->pixelRect = {4, 4, 16, 16};
    Renderer::Instance().SetSkipUnchangedFrames(true);
  }
  void TearDown() override {
    RenderSettings::worldIsBackdrop = false;
    RenderSettings::backdropFrameRate = 0;
    Renderer::Instance().SetSkipUnchangedFrames(false);
    RenderFixture::TearDown();
  }
  // Runs one frame: true when it was drawn.
  bool Drawn() {
    game.Frames(1);
    return !Renderer::Instance().frameSkipped();
  }
  Camera* camera = nullptr;
  MeshRenderer* box = nullptr;
  ScreenPicture* badge = nullptr;
};

TEST_F(StillFrames, OnlyFramesThatChangeThePictureAreDrawn) {
  EXPECT_TRUE(Drawn());
  game.Frames(1);
  EXPECT_FALSE(Drawn());
  EXPECT_FALSE(Drawn());
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"the box moves",
       [&] {
         box->transform()->SetPosition({0.5f, 0, 0});
       }},
      {"the box's colour", [&] { box->sharedMaterial->SetColor(Color(1, 0, 0)); }},
      {"the box is hidden", [&] { box->gameObject()->SetActive(false); }},
      {"the camera turns", [&] { camera->transform()->SetRotation(Euler(0, 10, 0)); }},
      {"the clear colour", [&] { camera->backgroundColor = Color(0.3f, 0, 0); }},
      {"the picture moves",
       [&] {
         badge->pixelRect = {30, 4, 16, 16};
       }},
      {"the picture's pixels",
       [&] {
         badge->texture->SetPixel(0, 0, Color(1, 0, 0, 1));
         badge->texture->MarkChanged();
       }},
      {"the window lost its picture", [&] { Renderer::Instance().InvalidateWindow(); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.make();
    EXPECT_TRUE(Drawn());
    EXPECT_FALSE(Drawn());  // once drawn, the same picture is not drawn again
  }
  // A frame left undrawn leaves the last picture in the window.
  auto f = Pixels();
  EXPECT_LT(Distance(f->GetPixel(kW / 2, kH / 2), Color(0.3f, 0, 0)), 0.02f);  // the box is hidden
  EXPECT_LT(Distance(f->GetPixel(31, 5), Color(1, 0, 0)), 0.02f);              // the picture's changed texel
  EXPECT_LT(Distance(f->GetPixel(40, 15), Color(1, 1, 1)), 0.02f);             // and the rest of it where it moved
}

// Behind a screen that holds the player the world is a backdrop: what moves in
// it is not drawn again, the view and the GUI still are, and the world is
// drawn as it is then.
TEST_F(StillFrames, ABackdropIsDrawnAgainOnlyForTheViewOrTheGui) {
  RenderSettings::worldIsBackdrop = true;
  EXPECT_TRUE(Drawn());
  EXPECT_FALSE(Drawn());
  box->transform()->SetPosition({0.2f, 0, 0});
  EXPECT_FALSE(Drawn()) << "the box moved in the backdrop";
  box->sharedMaterial->SetColor(Color(1, 0, 0));
  EXPECT_FALSE(Drawn()) << "the box's colour";
  badge->pixelRect = {30, 4, 16, 16};
  EXPECT_TRUE(Drawn()) << "the picture moved";
  EXPECT_LT(Distance(Pixels()->GetPixel(kW / 2, kH / 2), Color(1, 0, 0)), 0.02f) << "the box as it is now";
  camera->transform()->SetRotation(Euler(0, 10, 0));
  EXPECT_TRUE(Drawn()) << "the camera turned";
  EXPECT_FALSE(Drawn());
  RenderSettings::worldIsBackdrop = false;
  EXPECT_TRUE(Drawn()) << "the world is live again";
  box->transform()->SetPosition({0, 0, 0});
  EXPECT_TRUE(Drawn());
}

// A slow backdrop is drawn at its own rate: of frames 1/60 s apart that each
// move it, one in four at 15 a second; the GUI changing is drawn at once.
TEST_F(StillFrames, ASlowBackdropIsDrawnAtItsOwnRate) {
  RenderSettings::backdropFrameRate = 15;
  auto drawnOf = [&](int frames) {
    int drawn = 0;
    for (int i = 0; i < frames; ++i) {
      camera->transform()->SetPosition({0.001f * static_cast<float>(i), 0, -5});
      drawn += Drawn() ? 1 : 0;
    }
    return drawn;
  };
  drawnOf(4);
  EXPECT_EQ(drawnOf(60), 15);
  badge->pixelRect = {30, 4, 16, 16};
  EXPECT_TRUE(Drawn()) << "the GUI changed";
  RenderSettings::backdropFrameRate = 0;
  EXPECT_EQ(drawnOf(10), 10);
}

TEST_F(StillFrames, AScreenshotIsAlwaysDrawn) {
  game.Frames(3);
  ASSERT_TRUE(Renderer::Instance().frameSkipped());
  const std::string path = ::testing::TempDir() + "/still_frame.png";
  Renderer::Instance().RequestScreenshot(path);
  EXPECT_TRUE(Drawn());
}

// Offscreen every frame is drawn, but a world that stands still is copied from
// the picture kept of it rather than drawn again; the GUI is drawn over it anew.
class KeptWorld : public StillFrames {
 protected:
  void SetUp() override {
    StillFrames::SetUp();
    if (HasFatalFailure()) return;
    Renderer::Instance().SetSkipUnchangedFrames(false);
    Renderer::Instance().SetKeepStillWorld(true);
  }
  void TearDown() override {
    Renderer::Instance().SetKeepStillWorld(false);
    StillFrames::TearDown();
  }
  // Runs one frame: true when the cameras drew the scene.
  bool SceneDrawn() {
    game.Frames(1);
    return Renderer::Instance().lastFrame().objects > 0;
  }
  static bool Same(const Texture& a, const Texture& b) { return a.pixels() == b.pixels(); }
};

TEST_F(KeptWorld, AStillWorldIsCopiedAsItWasDrawnAndDrawnAgainOnAnyChange) {
  struct Change {
    const char* what;
    std::function<void()> make;
    Color centre;  // the middle of the view after it
  };
  const Change changes[] = {
      {"none yet", [] {}, Color(0, 1, 0)},
      {"the box moves",
       [&] {
         box->transform()->SetPosition({3, 0, 0});
       },
       Color(0, 0, 0.4f)},
      {"the box comes back",
       [&] {
         box->transform()->SetPosition({0, 0, 0});
       },
       Color(0, 1, 0)},
      {"the box's colour", [&] { box->sharedMaterial->SetColor(Color(1, 0, 0)); }, Color(1, 0, 0)},
      {"the camera turns", [&] { camera->transform()->SetRotation(Euler(0, 10, 0)); }, Color(0, 0, 0.4f)},
      {"the clear colour", [&] { camera->backgroundColor = Color(0.3f, 0, 0); }, Color(0.3f, 0, 0)},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.make();
    EXPECT_TRUE(SceneDrawn());
    EXPECT_TRUE(SceneDrawn());  // the second frame alike is drawn and kept
    auto drawn = Pixels();
    EXPECT_FALSE(SceneDrawn());
    EXPECT_FALSE(SceneDrawn());
    auto kept = Pixels();
    EXPECT_TRUE(Same(*drawn, *kept));
    EXPECT_LT(Distance(kept->GetPixel(kW / 2, kH / 2), c.centre), 0.02f);
  }
}

TEST_F(KeptWorld, TheGuiIsDrawnAnewOverTheKeptWorld) {
  game.Frames(3);
  ASSERT_FALSE(Renderer::Instance().lastFrame().objects > 0);
  badge->pixelRect = {kW / 2 - 8, kH / 2 - 8, 16, 16};
  EXPECT_FALSE(SceneDrawn());
  auto f = Pixels();
  EXPECT_LT(Distance(f->GetPixel(kW / 2, kH / 2), Color(1, 1, 1)), 0.02f);  // the picture where it went
  EXPECT_LT(Distance(f->GetPixel(8, 8), Color(0, 0, 0.4f)), 0.02f);         // the world where it was
}

}  // namespace
}  // namespace rendertest

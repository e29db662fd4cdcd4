// Night vision on a real frame: the image turns green, and without its shader
// the camera's picture still reaches the screen.
#include "effects/night_vision.h"

#include <gtest/gtest.h>

#include "platform/core/transform.h"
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

}  // namespace

// The screens on screens of any shape: laid out at one scale, so a wider
// screen of the same height shows the very same picture, shifted; and what
// belongs to an edge keeps to it while the rest stays centred.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kit/test_game.h"
#include "platform/core/game_object.h"
#include "platform/gui/gui.h"
#include "platform/gui/screen_picture.h"
#include "platform/render/render_fixture.h"
#include "scenes/game_setup.h"

namespace {

using namespace platform;

class ScreenShapes : public rendertest::RenderFixture {
 protected:
  void SetUp() override { game::InstallGame(); }
  // The consent screen's frame on a window of w x h.
  TexturePtr ConsentFrame(int w, int h) {
    OpenWindow(w, h);
    EXPECT_TRUE(game.Load("Boot"));
    game.Frames(3);
    TexturePtr frame = Pixels();
    Keep(*frame, "consent_" + std::to_string(w) + "x" + std::to_string(h));
    Renderer::Instance().DetachContext();
    window_.Close();
    return frame;
  }
};

TEST_F(ScreenShapes, TheConsentPanelOnAWiderScreenIsTheSamePictureShifted) {
  // 960 x 720 is the 4:3 canvas at 0.9375; 1280 x 720 is 16:9 at the same
  // scale, with 160 pixels more on each side.
  TexturePtr narrow = ConsentFrame(960, 720);
  TexturePtr wide = ConsentFrame(1280, 720);
  ASSERT_EQ(narrow->width(), 960);
  ASSERT_EQ(wide->width(), 1280);
  int differing = 0, inked = 0;
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 960; ++x) {
      const Color a = narrow->GetPixel(x, y), b = wide->GetPixel(x + 160, y);
      if (a != b && ++differing < 5)
        ADD_FAILURE() << x << "," << y << " " << a.r << " " << a.g << " " << a.b << " vs " << b.r << " " << b.g << " "
                      << b.b;
      if (a != narrow->GetPixel(0, 0)) ++inked;
    }
  EXPECT_GT(inked, 960 * 720 / 4) << "the panel, its words and its buttons are drawn";
  EXPECT_EQ(differing, 0) << "pixels of the panel that differ once shifted";
  // The 160 pixels each side are the screen's plain background.
  for (int y = 0; y < 720; y += 8)
    for (int x : {0, 80, 159, 1120, 1279}) {
      ASSERT_EQ(wide->GetPixel(x, y), narrow->GetPixel(0, 0)) << x << "," << y;
    }
}

TEST(CanvasOnScreens, OneScaleTheCanvasCentredAndEdgesAtTheirEdges) {
  testkit::TestGame game;
  // The fire button's rect on the 1024 x 768 canvas, kept to the lower right.
  const Rect fire{883, 597, 120, 140};
  auto* picture = game.Create("Fire")->AddComponent<ScreenPicture>(nullptr, fire);
  picture->canvas = Vector2(1024, 768);
  picture->canvasAnchor = kAnchorBottomRight;
  struct Case {
    const char* shape;
    int w, h;
    float scale;
    Vector2 centredOrigin;  // where the canvas's top-left lands, centred
  } cases[] = {
      {"4:3", 1024, 768, 1.0f, {0, 0}},
      {"16:10", 1280, 800, 800 / 768.0f, {std::round((1280 - 1024 * 800 / 768.0f) / 2), 0}},
      {"16:9", 1920, 1080, 1.40625f, {240, 0}},
      {"21:9", 2560, 1080, 1.40625f, {560, 0}},
      {"portrait", 720, 1280, 720 / 1024.0f, {0, 370}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Screen::width = c.w;
    Screen::height = c.h;
    EXPECT_FLOAT_EQ(CanvasScale(1024, 768), c.scale);
    const Matrix4x4 centred = CanvasMatrix(1024, 768);
    EXPECT_FLOAT_EQ(centred[0][0], centred[1][1]) << "one scale for both axes";
    EXPECT_FLOAT_EQ(centred[3][0], c.centredOrigin.x);
    EXPECT_FLOAT_EQ(centred[3][1], c.centredOrigin.y);
    // Kept to its corner, the button is as far from the screen's edges as the
    // canvas puts it from its own, at the screen's scale.
    const Matrix4x4 m = CanvasMatrix(1024, 768, EdgeAnchorOf(fire, 1024, 768));
    const Vector4 farCorner = m * Vector4(fire.x + fire.width, fire.y + fire.height, 0, 1);
    EXPECT_NEAR(c.w - farCorner.x, (1024 - 1003) * c.scale, 1.0f);
    EXPECT_NEAR(c.h - farCorner.y, (768 - 737) * c.scale, 1.0f);
    // A screen picture kept there is hit where it is drawn.
    const Rect onScreen = picture->GetScreenRect();
    EXPECT_NEAR(onScreen.x + onScreen.width, farCorner.x, 0.01f);
    EXPECT_NEAR(onScreen.width, fire.width * c.scale, 0.01f);
    EXPECT_TRUE(picture->HitTest({farCorner.x - 5, static_cast<float>(c.h) - (farCorner.y - 5)}));
    // A backdrop covers the whole screen at one scale.
    const Matrix4x4 cover = CanvasCoverMatrix(1024, 768);
    EXPECT_FLOAT_EQ(cover[0][0], cover[1][1]);
    EXPECT_GE(1024 * cover[0][0], c.w - 0.5f);
    EXPECT_GE(768 * cover[1][1], c.h - 0.5f);
  }
  Screen::width = 1024;
  Screen::height = 768;
}

}  // namespace

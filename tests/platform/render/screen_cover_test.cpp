// A full-screen picture opaque but for a box (the scope) hides the 3D view
// round that box: the cameras draw only inside it and the overlay draws the
// picture by tiles. The frame must look exactly as if all were drawn.
#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/gui/screen_picture.h"
#include "platform/render/render_fixture.h"
#include "platform/render/screen_cover.h"

namespace rendertest {
namespace {

using namespace platform;

// A w x h picture of `frame` with a see-through hole of hw x hh in its middle.
TexturePtr Frame(int w, int h, int hw, int hh, Color frame, Color hole = Color::clear()) {
  auto t = std::make_shared<Texture>("frame", w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool in = std::abs(2 * x + 1 - w) < hw && std::abs(2 * y + 1 - h) < hh;
      t->SetPixel(x, y, in ? hole : frame);
    }
  return t;
}

TEST(ScreenCover, TexturesKnowWhereTheyAreSeeThrough) {
  struct Case {
    const char* what;
    TexturePtr texture;
    bool opaqueOutside, uniform;
    int box[4];
  };
  const Case cases[] = {
      {"black frame, clear hole", Frame(128, 96, 64, 32, Color(0, 0, 0, 1)), true, true, {32, 32, 96, 64}},
      {"hole of half-clear glass",
       Frame(128, 96, 64, 32, Color(0, 0, 0, 1), Color(1, 1, 1, 0.5f)),
       true,
       true,
       {32, 32, 96, 64}},
      {"opaque all over", Frame(128, 96, 0, 0, Color(0.2f, 0.4f, 0.6f, 1)), true, true, {0, 0, 0, 0}},
      {"hole nearly as big as the picture", Frame(128, 96, 126, 94, Color(0, 0, 0, 1)), false, false, {0, 0, 0, 0}},
      {"translucent frame", Frame(128, 96, 64, 32, Color(0, 0, 0, 0.9f)), false, false, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Texture::Cover& cover = CoverOf(*c.texture);
    EXPECT_EQ(cover.opaqueOutside, c.opaqueOutside);
    if (!c.opaqueOutside) continue;
    EXPECT_EQ(cover.uniform, c.uniform);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cover.box[i], c.box[i]) << i;
  }
  // Tiles of 32: the frame's corner is of one colour, the tile in the hole's
  // middle is clear, and a tile within a texel of the hole's edge mixes the two.
  TexturePtr t = Frame(192, 192, 100, 100, Color(0, 0, 0, 1));
  const Texture::Cover& c = CoverOf(*t);
  ASSERT_EQ(c.tilesX, 6);
  ASSERT_EQ(c.tilesY, 6);
  EXPECT_EQ(c.tiles[0], Texture::Cover::Solid);
  EXPECT_EQ(c.tiles[2 * 6 + 2], Texture::Cover::Clear);
  EXPECT_EQ(c.tiles[1 * 6 + 1], Texture::Cover::Mixed);
  // Every row of one colour: a shade from top to bottom, drawn without the picture.
  auto shade = std::make_shared<Texture>("shade", 8, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) shade->SetPixel(x, y, Color(0, 0, 0, 0.2f * static_cast<float>(y + 1)));
  ASSERT_EQ(CoverOf(*shade).rowColor.size(), 4u);
  EXPECT_EQ(CoverOf(*shade).rowColor[3] >> 24, 204u);  // alpha 0.8
  EXPECT_TRUE(c.rowColor.empty());                     // the frame's rows cross its hole
  // Changed pixels are looked at again.
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 192; ++x) t->SetPixel(x, y, Color(1, 1, 1, 0.5f));
  t->MarkChanged();
  EXPECT_FALSE(CoverOf(*t).opaqueOutside);
  EXPECT_EQ(CoverOf(*t).tiles[0], Texture::Cover::Mixed);
}

constexpr int kW = 320, kH = 240;

class ScreenCoverFrames : public RenderFixture {
 protected:
  void SetUp() override {
    OpenWindow(kW, kH);
    if (HasFatalFailure()) return;
    RenderSettings::skybox = nullptr;
    GameObject* go = game.Create("Cam");
    camera = go->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(1, 0, 0);
    picture = game.Create("Scope")->AddComponent<ScreenPicture>();
    // Dark blue round a hole in which a white cross shows over the view.
    TexturePtr t = Frame(kW, kH, 160, 120, Color(0, 0, 0.5f, 1));
    for (int i = 100; i < 220; ++i) t->SetPixel(i, kH / 2, Color(1, 1, 1, 1));
    t->MarkChanged();
    picture->texture = t;
    picture->pixelRect = {0, 0, kW, kH};
  }
  static Color Px(const Texture& f, int x, int y) { return f.GetPixel(x, y); }
  Camera* camera = nullptr;
  ScreenPicture* picture = nullptr;
};

TEST_F(ScreenCoverFrames, TheViewShowsThroughTheHoleAndTheFrameIsDrawnOverTheRest) {
  game.Frames(1);
  auto f = Pixels();
  Keep(*f, "screen_cover");
  EXPECT_LT(Distance(Px(*f, kW / 2, kH / 2 - 20), Color(1, 0, 0)), 0.01f);  // the view in the hole
  EXPECT_LT(Distance(Px(*f, 150, kH / 2), Color(1, 1, 1)), 0.01f);          // the cross over it
  for (auto [x, y] : {std::pair{2, 2}, {kW - 3, kH - 3}, {kW / 2, 10}, {30, kH / 2}})
    EXPECT_LT(Distance(Px(*f, x, y), Color(0, 0, 0.5f)), 0.01f) << x << "," << y;
  // Without the picture the whole view shows again at once.
  picture->SetEnabled(false);
  game.Frames(1);
  EXPECT_LT(Distance(Px(*Pixels(), 2, 2), Color(1, 0, 0)), 0.01f);
}

// Outside a black surround's hole the screen is left as the frame's clear black
// rather than painted black again; what the GUI drew there before the surround
// must still be painted over, and what it draws after stays on top.
TEST_F(ScreenCoverFrames, ABlackSurroundHidesWhatIsUnderItAndNotWhatIsOverIt) {
  picture->SetEnabled(false);
  auto square = [&](const char* name, Color c, Rect at) {
    auto t = std::make_shared<Texture>(name, 4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) t->SetPixel(x, y, c);
    auto* p = game.Create(name)->AddComponent<ScreenPicture>();
    p->texture = t;
    p->pixelRect = at;
  };
  square("Under", Color(1, 1, 1), {4, 4, 24, 24});
  auto* black = game.Create("Surround")->AddComponent<ScreenPicture>();
  black->texture = Frame(kW, kH, 160, 120, Color(0, 0, 0, 1));
  black->texture->MarkChanged();
  black->pixelRect = {0, 0, kW, kH};
  square("Over", Color(0, 1, 0), {kW - 28, 4, 24, 24});
  game.Frames(2);
  auto f = Pixels();
  EXPECT_LT(Distance(Px(*f, kW / 2, kH / 2), Color(1, 0, 0)), 0.01f);  // the view in the hole
  EXPECT_LT(Distance(Px(*f, 10, 10), Color(0, 0, 0)), 0.01f);          // under the surround
  EXPECT_LT(Distance(Px(*f, kW - 20, 10), Color(0, 1, 0)), 0.01f);     // over it
  for (auto [x, y] : {std::pair{2, kH - 3}, {kW - 3, kH / 2}, {kW / 2, 2}, {kW / 2 - 81, kH / 2}})
    EXPECT_LT(Distance(Px(*f, x, y), Color(0, 0, 0)), 0.01f) << x << "," << y;
}

// A round hole (the scope's lens): between the circle and the corners of the
// box round it the view is never drawn nor painted over, yet shows black.
TEST_F(ScreenCoverFrames, ARoundHoleShowsBlackInTheCornersOfItsBox) {
  auto round = std::make_shared<Texture>("round", kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const float dx = x + 0.5f - kW / 2, dy = y + 0.5f - kH / 2;
      round->SetPixel(x, y, dx * dx + dy * dy < 100.0f * 100.0f ? Color::clear() : Color(0, 0, 0, 1));
    }
  round->MarkChanged();
  picture->texture = round;
  game.Frames(2);
  auto f = Pixels();
  EXPECT_LT(Distance(Px(*f, kW / 2, kH / 2), Color(1, 0, 0)), 0.01f);
  EXPECT_LT(Distance(Px(*f, kW / 2 + 90, kH / 2), Color(1, 0, 0)), 0.01f);
  for (auto [x, y] : {std::pair{70, 30}, {kW - 71, 30}, {70, kH - 31}, {kW - 71, kH - 31}, {10, 10}})
    EXPECT_LT(Distance(Px(*f, x, y), Color(0, 0, 0)), 0.01f) << x << "," << y;
}

// A veil over the whole screen that darkens from top to bottom (the pause
// screen's) is drawn as bands of colour, not from its picture: each pixel must
// still get the filtered picture's shade.
TEST_F(ScreenCoverFrames, AShadeOverTheScreenBlendsAsItsPictureWould) {
  picture->SetEnabled(false);
  constexpr int kRows = 16;
  auto veil = std::make_shared<Texture>("veil", 4, kRows);
  auto alphaOfRow = [](int y) { return 0.2f + 0.6f * static_cast<float>(y) / (kRows - 1); };
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < 4; ++x) veil->SetPixel(x, y, Color(0, 0, 1, alphaOfRow(y)));
  veil->MarkChanged();
  auto* shade = game.Create("Veil")->AddComponent<ScreenPicture>();
  shade->texture = veil;
  shade->pixelRect = {0, 0, kW, kH};
  game.Frames(1);
  auto f = Pixels();
  for (int y : {0, 5, kH / 3, kH / 2, kH - 20, kH - 1}) {
    SCOPED_TRACE(y);
    // Where the pixel's centre falls between the texel rows' centres.
    const float v = std::clamp((static_cast<float>(y) + 0.5f) / kH * kRows - 0.5f, 0.0f, kRows - 1.0f);
    const int r = std::min(static_cast<int>(v), kRows - 2);
    const float a = alphaOfRow(r) + (alphaOfRow(r + 1) - alphaOfRow(r)) * (v - static_cast<float>(r));
    EXPECT_LT(Distance(Px(*f, kW / 2, y), Color(1 - a, 0, a)), 0.02f);
  }
}

// Takes the cover away while the cameras draw, after the renderer looked for it.
class DropCover : public Behaviour {
 public:
  Ref<ScreenPicture> picture;
  bool HasRenderImage() const override { return true; }
  void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
    if (ScreenPicture* p = picture.get()) p->SetEnabled(false);
    Graphics::Blit(source, destination, nullptr);
  }
};

TEST_F(ScreenCoverFrames, ACoverGoneBeforeTheGuiPassLeavesNoHoleInTheView) {
  camera->gameObject()->AddComponent<DropCover>()->picture = picture;
  game.Frames(1);
  auto f = Pixels();
  for (auto [x, y] : {std::pair{2, 2}, {kW / 2, kH / 2}, {kW - 3, kH - 3}})
    EXPECT_LT(Distance(Px(*f, x, y), Color(1, 0, 0)), 0.01f) << x << "," << y;
}

}  // namespace
}  // namespace rendertest

// The UI art painter and the pictures made with it in the game's look. (The
// painter lives with the game's content; it is tested here beside the GUI it
// feeds.)
#include <gtest/gtest.h>

#include <cmath>

#include "content/ui/painter.h"
#include "content/ui/ui_art.h"
#include "content/ui/ui_icons.h"
#include "content/ui/ui_look.h"

namespace {

using namespace game;
using platform::Color;
using platform::ControlState;

float Luma(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

void ExpectColor(Color got, Color want, float tol = 0.01f) {
  EXPECT_NEAR(got.r, want.r, tol);
  EXPECT_NEAR(got.g, want.g, tol);
  EXPECT_NEAR(got.b, want.b, tol);
  EXPECT_NEAR(got.a, want.a, tol);
}

// Ink: pixels with any alpha, and the x range they cover.
struct Ink {
  int count = 0, minX = 1 << 30, maxX = -1;
};
Ink InkOf(const Painter& p) {
  Ink ink;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x)
      if (p.At(x, y).a > 0.05f) ++ink.count, ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
  return ink;
}

TEST(Painter, ShapesHaveSmoothEdgesAndRoundCorners) {
  Painter p(100, 60);
  p.FillRoundedRect({0, 0, 100, 60}, 20, Paint::Solid({1, 0, 0, 1}));
  ExpectColor(p.At(50, 30), {1, 0, 0, 1});
  EXPECT_EQ(p.At(0, 0).a, 0) << "the corner is cut round";
  EXPECT_EQ(p.At(50, 0).a, 1) << "the straight top edge is full";
  // On the curve of the corner, the pixel is part covered.
  const float edge = p.At(5, 6).a;
  EXPECT_GT(edge, 0.0f);
  EXPECT_LT(edge, 1.0f);

  Painter c(41, 41);
  c.FillCircle({20.5f, 20.5f}, 10, Paint::Solid(Color::white()));
  EXPECT_EQ(c.At(20, 20).a, 1);
  EXPECT_EQ(c.At(20, 5).a, 0);
  c.Ring({20.5f, 20.5f}, 16, 2, Paint::Solid(Color::white()));
  EXPECT_GT(c.At(20, 4).a, 0.9f) << "on the ring";
  EXPECT_EQ(c.At(20, 8).a, 0) << "between ring and circle";
}

TEST(Painter, GradientsAndFrontOverBack) {
  Painter p(10, 101);
  p.FillRect({0, 0, 10, 101}, Paint::Vertical({0, 0, 10, 101}, {1, 0, 0, 1}, {0, 0, 1, 1}));
  EXPECT_GT(p.At(5, 0).r, 0.98f);
  EXPECT_GT(p.At(5, 100).b, 0.98f);
  ExpectColor(p.At(5, 50), {0.5f, 0, 0.5f, 1}, 0.02f);

  Painter r(21, 21);
  r.FillRect({0, 0, 21, 21}, Paint::Radial({10.5f, 10.5f}, 10, Color::white(), Color::black()));
  EXPECT_GT(r.At(10, 10).r, 0.9f);
  EXPECT_LT(r.At(0, 10).r, 0.1f);

  Painter o(4, 4, {1, 0, 0, 1});
  o.FillRect({0, 0, 4, 4}, Paint::Solid({0, 0, 1, 0.5f}));
  ExpectColor(o.At(1, 1), {0.5f, 0, 0.5f, 1});
  Painter clear(4, 4);
  clear.FillRect({0, 0, 4, 4}, Paint::Solid({0, 0, 1, 0.5f}));
  // Over a clear ground the colour stays; only the alpha drops.
  ExpectColor(clear.At(1, 1), {0, 0, 1, 0.5f});
}

TEST(Painter, TextLandsWhereItIsAligned) {
  using platform::TextAnchor;
  Painter left(300, 60), right(300, 60);
  left.Text("GO", {0, 0, 300, 60}, 30, true, Paint::Solid(Color::white()), TextAnchor::MiddleLeft);
  right.Text("GO", {0, 0, 300, 60}, 30, true, Paint::Solid(Color::white()), TextAnchor::MiddleRight);
  const Ink l = InkOf(left), r = InkOf(right);
  ASSERT_GT(l.count, 50);
  EXPECT_LT(l.maxX, 80);
  EXPECT_GT(r.minX, 220);
  EXPECT_EQ(l.count, r.count) << "the same letters, only moved";
}

TEST(UiArt, ButtonStylesCarryThreeLitPicturesWithTheWordBakedIn) {
  ClearUiArtCache();
  const platform::GUIStyle start = MakeButtonStyle("test.start", 240, 90, "START");
  ASSERT_TRUE(start.normal.background && start.hover.background && start.active.background);
  EXPECT_EQ(start.name, "test.start");
  EXPECT_EQ(start.normal.background->name(), "test.start");
  EXPECT_EQ(start.hover.background->name(), "test.start.hover");
  EXPECT_EQ(start.active.background->name(), "test.start.active");
  EXPECT_EQ(start.normal.background->width(), 240);
  EXPECT_EQ(start.normal.background->height(), 90);
  // Hover is lighter and a press darker, away from the word (near the left end of the body).
  auto luma = [](const platform::TexturePtr& t) { return Luma(t->GetPixel(20, 60)); };
  EXPECT_GT(luma(start.hover.background), luma(start.normal.background));
  EXPECT_LT(luma(start.active.background), luma(start.normal.background));
  // The word is in the picture: the middle differs from a blank button's.
  const auto blank = MakeButtonPicture("test.blank", 240, 90, "");
  int differ = 0;
  for (int x = 60; x < 180; ++x) differ += start.normal.background->GetPixel(x, 44) != blank->GetPixel(x, 44);
  EXPECT_GT(differ, 10);
  // Made once per name.
  EXPECT_EQ(MakeButtonStyle("test.start", 240, 90, "START").normal.background, start.normal.background);
  EXPECT_GT(Look().cornerRadius, 0);
}

TEST(UiArt, OneNameGivenToDifferentButtonsKeepsEachItsOwnPicture) {
  ClearUiArtCache();
  struct Row {
    const char* what;
    platform::GUIStyle style;
    int w, h;
  };
  // Made in this order, each after the others of its name.
  const Row rows[] = {
      {"round arrow 78", MakeIconButtonStyle("test.back", 78, Icon::Back), 78, 78},
      {"bar 196x62", MakeButtonStyle("test.back", 196, 62, "BACK", ButtonTone::Secondary), 196, 62},
      {"bar 200x70", MakeButtonStyle("test.back", 200, 70, "BACK", ButtonTone::Secondary), 200, 70},
      {"pill arrow 53x71", MakeIconButtonStyle("test.back", 53, 71, Icon::Back), 53, 71},
      {"round word 78", MakeRoundButtonStyle("test.back", 78, "B"), 78, 78},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    for (const auto* state : {&row.style.normal, &row.style.hover, &row.style.active}) {
      ASSERT_TRUE(state->background);
      EXPECT_EQ(state->background->width(), row.w);
      EXPECT_EQ(state->background->height(), row.h);
    }
  }
  EXPECT_NE(rows[0].style.normal.background, rows[4].style.normal.background) << "an arrow is not a word";
  EXPECT_NE(MakeButtonStyle("test.back", 196, 62, "BACK").normal.background, rows[1].style.normal.background)
      << "another tone is another picture";
  EXPECT_EQ(MakeButtonStyle("test.back", 196, 62, "BACK", ButtonTone::Secondary).normal.background,
            rows[1].style.normal.background)
      << "the same button again is the one picture";
  EXPECT_NE(MakePanel("test.panel", 300, 200), MakePanel("test.panel", 200, 300));
}

TEST(UiArt, EveryIconDrawsSomething) {
  for (int i = 0; i <= static_cast<int>(Icon::Crosshair); ++i) {
    const Icon icon = static_cast<Icon>(i);
    SCOPED_TRACE(IconName(icon));
    Painter p(64, 64);
    DrawIcon(p, icon, {0, 0, 64, 64}, Color::white());
    const Ink ink = InkOf(p);
    EXPECT_GT(ink.count, 150);
    EXPECT_LT(ink.count, 64 * 64 * 3 / 4) << "an icon, not a filled square";
  }
  EXPECT_TRUE(MakePanel("test.panel", 300, 200));
  EXPECT_TRUE(MakeTitle("test.title", "CAMPAIGN", 400, 80));
  EXPECT_TRUE(MakeIconButtonStyle("test.pause", 80, Icon::Pause).active.background);
}

}  // namespace

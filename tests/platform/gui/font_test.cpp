// Text measured, laid out and rasterised with the DejaVu faces, and the plain
// message when they are missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/core/log.h"
#include "platform/gui/draw_record.h"
#include "platform/gui/font.h"
#include "platform/gui/gui.h"

namespace {

using namespace platform;

// Bounds of all glyph quads of a layout.
Rect Bounds(const TextLayout& l) {
  // The limits start inverted so that the first corner replaces both. A layout with no quads
  // therefore yields a negative size, and callers should make sure there are glyphs before using
  // the result.
  Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (auto& q : l.quads)
    for (auto& c : q.corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Builds the item a GUI label would record, without running a pass. The scale goes into both the
// matrix and pixelFontSize, and the two must agree: size 20 at scale 2 gives glyphs of 40 pixels.
// The rect stays in canvas units, before the matrix.
DrawItem LabelItem(std::string text, Rect rect, float size, TextAnchor align, float scale = 1) {
  DrawItem item;
  item.kind = DrawKind::Label;
  item.text = std::move(text);
  item.canvasRect = rect;
  item.matrix = ScaleMatrix({scale, scale, 1});
  item.fontSize = size;
  item.pixelFontSize = size * scale;
  item.alignment = align;
  return item;
}

TEST(Fonts, TheDejaVuFacesAreThere) {
  ASSERT_TRUE(Fonts::Available()) << "install the Debian package fonts-dejavu-core";
  EXPECT_EQ(Fonts::FacePath(false), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  EXPECT_EQ(Fonts::FacePath(true), "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
}

TEST(Fonts, MeasuringScalesWithSizeAndLines) {
  const Vector2 a = Fonts::Measure("START", 20, false);
  const Vector2 b = Fonts::Measure("START", 40, false);
  EXPECT_GT(a.x, 40);
  EXPECT_NEAR(b.x, 2 * a.x, 0.01);
  EXPECT_GT(Fonts::Measure("START", 20, true).x, a.x) << "bold is wider";
  EXPECT_LT(Fonts::Measure("iii", 20, false).x, Fonts::Measure("WWW", 20, false).x);
  // Two line breaks make three lines, and the height counts whole line heights whatever letters
  // they hold.
  EXPECT_FLOAT_EQ(Fonts::Measure("a\nb\nc", 20, false).y, 3 * Fonts::LineHeight(20, false));
  // Wrapping at a width breaks between words and never makes a line wider than needed.
  const Vector2 wrapped = Fonts::MeasureWrapped("Hunt Two Stag's by sniper gun.", 20, false, 120);
  // The width limit and the line count are checked together: text that ignored the limit would
  // fail the first, and text cut short would fail the second.
  EXPECT_LE(wrapped.x, 120);
  EXPECT_GE(wrapped.y, 3 * Fonts::LineHeight(20, false));
  GUIStyle padded;
  padded.fontSize = 20;
  padded.padding = {5, 7, 2, 3};
  // Only the first two padding values, 5 + 7 = 12, widen the text; the other two must not affect
  // x.
  EXPECT_FLOAT_EQ(padded.CalcSize("START").x, a.x + 12);
}

TEST(Fonts, LayoutPlacesGlyphsAsTheAlignmentSays) {
  const Rect box{100, 100, 400, 80};
  struct Case {
    TextAnchor align;
    float wantCentreX, wantCentreY;  // of the ink, roughly
  };
  // The box spans 100 to 500 across and 100 to 180 down, so its centre is (300, 140). The -1
  // entries are placeholders that no check reads, because the corner alignments are tested against
  // the box edges.
  const Case cases[] = {
      {TextAnchor::MiddleCenter, 300, 140},
      {TextAnchor::UpperLeft, -1, -1},
      {TextAnchor::LowerRight, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(TextAnchorName(c.align));
    const TextLayout l = LayoutText(LabelItem("READY", box, 30, c.align));
    // One quad per letter. This has to stop the test on failure, since the bounds of an empty
    // layout mean nothing.
    ASSERT_EQ(l.quads.size(), 5u);
    const Rect ink = Bounds(l);
    // A glyph's smoothed edge may reach one pixel past its advance.
    EXPECT_GE(ink.x, box.x - 1);
    EXPECT_LE(ink.x + ink.width, box.x + box.width + 1);
    if (c.align == TextAnchor::MiddleCenter) {
      EXPECT_NEAR(ink.x + ink.width / 2, c.wantCentreX, 3);
      // The vertical tolerance is wider because the line is centred by its metrics, while capitals
      // fill only part of the line's height.
      EXPECT_NEAR(ink.y + ink.height / 2, c.wantCentreY, 6);
    }
    if (c.align == TextAnchor::UpperLeft) {
      EXPECT_NEAR(ink.x, box.x, 3);
      // Ink starts somewhat below the top of the line, so the top edge gets 12 pixels of slack
      // where the left edge gets 3.
      EXPECT_LT(ink.y, box.y + 12);
    }
    if (c.align == TextAnchor::LowerRight) {
      EXPECT_NEAR(ink.x + ink.width, box.x + box.width, 3);
      EXPECT_GT(ink.y + ink.height, box.y + box.height - 12);
    }
    for (auto& q : l.quads) {
      EXPECT_TRUE(q.atlas);
      EXPECT_EQ(q.corners[0].x, std::round(q.corners[0].x)) << "glyphs sit on whole pixels";
    }
  }
}

TEST(Fonts, LayoutFollowsTheMatrixAndRastersAtScreenSize) {
  const TextLayout one = LayoutText(LabelItem("Go", {0, 0, 200, 50}, 20, TextAnchor::UpperLeft, 1));
  const TextLayout two = LayoutText(LabelItem("Go", {0, 0, 200, 50}, 20, TextAnchor::UpperLeft, 2));
  const Rect a = Bounds(one), b = Bounds(two);
  // Glyphs are rasterised separately for each size and placed on whole pixels, so the doubled text
  // is only about twice as large.
  EXPECT_NEAR(b.width, 2 * a.width, 3);
  EXPECT_NEAR(b.height, 2 * a.height, 3);
  // The doubled text comes from glyphs rasterised twice as large, not stretched.
  const float texels = two.quads[0].uv.height * two.quads[0].atlas->height();
  // The uv height times the atlas height is the glyph's height in texels, and corner 3 minus
  // corner 0 is its height on screen. Equal values mean one texel per pixel; stretched text would
  // show half as many texels.
  EXPECT_NEAR(texels, two.quads[0].corners[3].y - two.quads[0].corners[0].y, 0.01);
  // Text colour times the GUI colour.
  DrawItem tinted = LabelItem("Go", {0, 0, 200, 50}, 20, TextAnchor::UpperLeft);
  tinted.textColor = {1, 0.5f, 0, 1};
  tinted.color = {1, 1, 1, 0.5f};
  // The product is taken per channel: green 0.5 * 1 = 0.5 and alpha 1 * 0.5 = 0.5.
  EXPECT_EQ(LayoutText(tinted).color, Color(1, 0.5f, 0, 0.5f));
}

TEST(Fonts, RasterisedTextHasInkWhereTheLettersAre) {
  const TextImage img = RasterizeText("I", 40, true);
  ASSERT_GT(img.width, 0);
  ASSERT_GT(img.height, 0);
  const int maxCov = *std::max_element(img.coverage.begin(), img.coverage.end());
  EXPECT_EQ(maxCov, 255) << "a bold I has solid stem pixels";
  EXPECT_EQ(img.coverage[0], 0) << "the corner is clear";
  const TexturePtr t = RenderTextTexture("caption", "OK", 32, false, {1, 0, 0, 1});
  ASSERT_TRUE(t);
  EXPECT_EQ(t->name(), "caption");
  // Smoothed edge pixels are only partly covered, so one exact match with the full colour is
  // enough to prove that the tint reached solid ink.
  bool red = false;
  for (int y = 0; y < t->height(); ++y)
    for (int x = 0; x < t->width(); ++x) red |= t->GetPixel(x, y) == Color(1, 0, 0, 1);
  EXPECT_TRUE(red);
}

TEST(Fonts, EdgedTextKeepsItsGlyphsWhiteAndRingsThemInDark) {
  const TexturePtr plain = RenderTextTexture("plain", "$30+", 48, true, Color::white());
  const TexturePtr edged = RenderEdgedTextTexture("edged", "$30+", 48, true, 4);
  ASSERT_TRUE(plain && edged);
  const int pad = 5;  // the edge rounded up, and a pixel of its soft rim
  ASSERT_EQ(edged->width(), plain->width() + 2 * pad);
  ASSERT_EQ(edged->height(), plain->height() + 2 * pad);
  auto inkAt = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < plain->width() && y < plain->height() && plain->GetPixel(x, y).a >= 1;
  };
  int ink = 0, ring = 0, wrong = 0;
  for (int y = 0; y < plain->height(); ++y)
    for (int x = 0; x < plain->width(); ++x) {
      const Color p = plain->GetPixel(x, y), e = edged->GetPixel(x + pad, y + pad);
      if (p.a >= 1) {
        ++ink;
        wrong += e != Color(1, 1, 1, 1);  // a solid glyph pixel stays the text's own
      } else if (p.a == 0 && (inkAt(x - 3, y) || inkAt(x + 3, y) || inkAt(x, y - 3) || inkAt(x, y + 3))) {
        ++ring;
        wrong += e.a < 0.99f || e.r > 0.01f;  // clear ground three pixels off a glyph is the dark edge
      }
    }
  EXPECT_GT(ink, 0);
  EXPECT_GT(ring, 0);
  EXPECT_EQ(wrong, 0);
  // The image's own rim stays clear: the edge fits inside it.
  int rim = 0;
  for (int x = 0; x < edged->width(); ++x)
    rim += edged->GetPixel(x, 0).a > 0 || edged->GetPixel(x, edged->height() - 1).a > 0;
  EXPECT_EQ(rim, 0);
  // No edge is the plain text.
  EXPECT_EQ(RenderEdgedTextTexture("none", "$30+", 48, true, 0)->width(), plain->width());
}

TEST(Fonts, MissingFontFilesAreSaidPlainlyAndNothingBreaks) {
  std::vector<std::string> log;
  Debug::SetSink(
      [](std::string_view line, void* ctx) { static_cast<std::vector<std::string>*>(ctx)->emplace_back(line); }, &log);
  Fonts::SetDirectory("/nonexistent/fonts");
  EXPECT_FALSE(Fonts::Available());
  EXPECT_GT(Fonts::Measure("START", 20, false).x, 0) << "rough metrics keep layouts working";
  EXPECT_TRUE(LayoutText(LabelItem("START", {0, 0, 100, 40}, 20, TextAnchor::UpperLeft)).quads.empty());
  const TextImage blank = RasterizeText("START", 20, false);
  EXPECT_TRUE(std::all_of(blank.coverage.begin(), blank.coverage.end(), [](auto c) { return c == 0; }));
  Fonts::UseSystemFonts();
  Debug::SetSink(nullptr, nullptr);
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log[0].find("/nonexistent/fonts/DejaVuSans.ttf"), std::string::npos) << log[0];
  EXPECT_NE(log[0].find("fonts-dejavu-core"), std::string::npos) << log[0];
  EXPECT_TRUE(Fonts::Available());
}

// Fonts where fontconfig knows them, not where Debian puts them: the faces are
// copied under other names into a folder that a fontconfig set-up of its own
// names as the only one, and the Debian fallback is pointed at nothing.
class SystemFonts : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* v = std::getenv("FONTCONFIG_FILE")) saved_ = v;
    root_ = std::filesystem::temp_directory_path() / ("ridgeline-fonts-" + std::to_string(getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "faces");
    std::filesystem::create_directories(root_ / "empty");
  }
  void TearDown() override {
    if (saved_) setenv("FONTCONFIG_FILE", saved_->c_str(), 1);
    else unsetenv("FONTCONFIG_FILE");
    Fonts::UseSystemFonts();
    std::filesystem::remove_all(root_);
  }
  // A fontconfig set-up that knows the fonts in `dir` alone.
  void OnlyFontsIn(const std::filesystem::path& dir) {
    const auto conf = root_ / "fonts.conf";
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                        << "<fontconfig><dir>" << dir.string() << "</dir><cachedir>" << (root_ / "cache").string()
                        << "</cachedir></fontconfig>\n";
    setenv("FONTCONFIG_FILE", conf.c_str(), 1);
  }
  std::filesystem::path root_;
  std::optional<std::string> saved_;
};

TEST_F(SystemFonts, FontconfigFindsTheFacesWhereverTheyAre) {
  const std::filesystem::path debian = "/usr/share/fonts/truetype/dejavu";
  if (!std::filesystem::exists(debian / "DejaVuSans.ttf")) GTEST_SKIP() << "no DejaVu to copy";
  std::filesystem::copy_file(debian / "DejaVuSans.ttf", root_ / "faces" / "sans-book.ttf");
  std::filesystem::copy_file(debian / "DejaVuSans-Bold.ttf", root_ / "faces" / "sans-heavy.ttf");
  OnlyFontsIn(root_ / "faces");
  Fonts::UseSystemFonts(root_ / "no-such-fallback");
  ASSERT_TRUE(Fonts::Available()) << Fonts::Problem();
  EXPECT_EQ(Fonts::FacePath(false), root_ / "faces" / "sans-book.ttf");
  EXPECT_EQ(Fonts::FacePath(true), root_ / "faces" / "sans-heavy.ttf");
  const TextImage drawn = RasterizeText("START", 20, false);
  EXPECT_TRUE(std::any_of(drawn.coverage.begin(), drawn.coverage.end(), [](auto c) { return c > 0; }));
}

TEST_F(SystemFonts, WithNoFontAnywhereTheErrorSaysWhereItLooked) {
  OnlyFontsIn(root_ / "empty");
  std::vector<std::string> log;
  Debug::SetSink(
      [](std::string_view line, void* ctx) { static_cast<std::vector<std::string>*>(ctx)->emplace_back(line); }, &log);
  Fonts::UseSystemFonts(root_ / "no-such-fallback");
  EXPECT_FALSE(Fonts::Available());
  Debug::SetSink(nullptr, nullptr);
  const std::string problem = Fonts::Problem();
  for (const std::string& says :
       {std::string("fontconfig finds no sans-serif face"), (root_ / "no-such-fallback" / "DejaVuSans.ttf").string(),
        std::string("fonts-dejavu-core")})
    EXPECT_NE(problem.find(says), std::string::npos) << says << " in: " << problem;
  ASSERT_EQ(log.size(), 1u) << "one line, not one per face";
  EXPECT_NE(log[0].find(problem), std::string::npos) << log[0];
}

}  // namespace

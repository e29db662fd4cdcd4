#pragma once
// Text: the DejaVu Sans faces (regular and bold) read with stb_truetype. The
// font is the system's: fontconfig says where its files are (or, without
// DejaVu, which sans-serif face stands in), and Debian's path for the package
// fonts-dejavu-core is the fallback when fontconfig finds none. Measuring works
// in any unit (sizes are em sizes, like a style's font size); glyphs are
// rasterised at the size they take on screen into shared atlas textures.
//
// Without a font the game still runs: one error line says where it looked and
// which package to install, measuring falls back to rough metrics, and no text
// is drawn.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/texture.h"
#include "platform/gui/gui_style.h"

namespace platform {

struct DrawItem;

// One glyph to blit: a part of an atlas (white, coverage in alpha) onto a quad.
struct GlyphQuad {
  std::array<Vector2, 4> corners{};  // screen pixels: top-left, top-right, bottom-right, bottom-left
  Rect uv;                           // in the atlas, 0..1, top-left origin
  TexturePtr atlas;
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  Color color = Color::white();  // the item's text colour times its GUI colour
};

// Everything a text block needs to be laid out.
struct TextBlock {
  std::string_view text;                    // UTF-8; '\n' breaks a line
  float size = GUIStyle::kDefaultFontSize;  // em size, in the box's units
  bool bold = false;
  Rect box;  // where the text sits (padding already removed)
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
};

// A glyph placed in the box's units.
struct PlacedGlyph {
  Rect rect;  // the glyph's bitmap, box units
  Rect uv;
  TexturePtr atlas;
};

class Fonts {
 public:
  // Read the faces from DIR/DejaVuSans.ttf and DejaVuSans-Bold.ttf alone,
  // asking fontconfig nothing. Drops every cached glyph, as the next does.
  static void SetDirectory(const std::filesystem::path& dir);
  // The usual search: fontconfig first, then the files in `fallbackDir`.
  static void UseSystemFonts(const std::filesystem::path& fallbackDir = "/usr/share/fonts/truetype/dejavu");
  // True when both faces could be read (reads them on first use).
  static bool Available();
  // The file a face was read from; empty when it could not be.
  static std::filesystem::path FacePath(bool bold);
  // Why text cannot be drawn (where the faces were looked for); empty when it can.
  static std::string Problem();

  // Vertical metrics at em size `size`: distance from the top of a line to the
  // baseline, and from one line to the next.
  static float Ascent(float size, bool bold);
  static float LineHeight(float size, bool bold);
  // Width of the widest line and the height of all lines (no wrapping).
  static Vector2 Measure(std::string_view text, float size, bool bold);
  // Size needed when wrapped at `width` (with wrap off, the same as Measure).
  static Vector2 MeasureWrapped(std::string_view text, float size, bool bold, float width);

  // The text of `block`, its glyphs rasterised at `pixelSize` (the em size in
  // screen pixels) and placed in the box's units.
  static std::vector<PlacedGlyph> Place(const TextBlock& block, float pixelSize);
};

// Makes a draw record item's text fit its rect (padding removed): a little
// too big, it is made a little smaller (to 80 %); much too wide for one line,
// it is wrapped where the rect has room for more lines; what is still too big
// is made smaller, down to half its size. Labels, buttons and
// screen texts are all fitted as they are recorded.
void FitTextToRect(DrawItem& item);

// The glyphs of a draw record item's text, in screen pixels through the item's
// matrix; empty for an item without text or without fonts.
TextLayout LayoutText(const DrawItem& item);

// A block of text as a coverage image (0..255 per pixel, row 0 at the top), for
// pictures made in code and for text in the world. Size is in pixels; lines are
// aligned within the widest one by the horizontal part of `alignment`.
struct TextImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> coverage;
  float ascent = 0;  // top of the image to the first baseline
};
TextImage RasterizeText(std::string_view text, float pixelSize, bool bold,
                        TextAnchor alignment = TextAnchor::UpperLeft);
// The same as a texture: `color` where the glyphs are, clear elsewhere.
TexturePtr RenderTextTexture(std::string name, std::string_view text, float pixelSize, bool bold, Color color,
                             TextAnchor alignment = TextAnchor::UpperLeft);
// White glyphs inside a black edge `edgePixels` wide (the image grows by the
// edge on every side, so the glyphs keep their size and place): tinted by a
// material's colour, text that stands out from any ground by its outline as
// well as its colour. No edge is RenderTextTexture in white.
TexturePtr RenderEdgedTextTexture(std::string name, std::string_view text, float pixelSize, bool bold, float edgePixels,
                                  TextAnchor alignment = TextAnchor::UpperLeft);

}  // namespace platform

#include "platform/gui/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "platform/core/log.h"
#include "platform/gui/draw_record.h"
#include "platform/gui/system_fonts.h"

namespace platform {
namespace {

constexpr const char* kDefaultDir = "/usr/share/fonts/truetype/dejavu";
constexpr const char* kFaceFiles[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
constexpr int kPageSize = 1024;
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 320;
// Rough DejaVu Sans metrics per em, used only when the font files are missing.
constexpr float kFallbackAdvance = 0.6f, kFallbackAscent = 0.93f, kFallbackLine = 1.16f;

struct Face {
  std::filesystem::path path;
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  bool ok = false;
  float emScale = 0;  // font units to em
  int ascent = 0, descent = 0, lineGap = 0;
};

// `page` stays null for a glyph with no ink, and Place then emits no quad for it.
struct Glyph {
  TexturePtr page;
  Rect uv;
  int x0 = 0, y0 = 0, w = 0, h = 0;  // bitmap box relative to the pen on the baseline, pixels
};

struct Cache {
  std::filesystem::path dir = kDefaultDir;
  bool searchSystem = true;  // ask fontconfig before looking in `dir`
  bool loaded = false;
  bool available = false;
  std::string problem;
  Face faces[2];
  // Keyed by weight, raster size and code point, so each size of a letter has its own bitmap.
  std::map<std::tuple<bool, int, char32_t>, Glyph> glyphs;
  std::vector<TexturePtr> pages;
  // The packing position in the last page: the next free x, the top of the current row, and the
  // height of its tallest glyph so far.
  int shelfX = 0, shelfY = 0, shelfH = 0;
};

Cache& C() {
  static Cache cache;
  return cache;
}

bool ReadFile(const std::filesystem::path& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !out.empty();
}

bool ReadFace(Face& f, const std::filesystem::path& path, int index) {
  f = Face{};
  f.path = path;
  if (!ReadFile(path, f.data)) return false;
  const int offset = stbtt_GetFontOffsetForIndex(f.data.data(), index);
  if (offset < 0 || !stbtt_InitFont(&f.info, f.data.data(), offset)) return false;
  f.ok = true;
  f.emScale = stbtt_ScaleForMappingEmToPixels(&f.info, 1.0f);
  stbtt_GetFontVMetrics(&f.info, &f.ascent, &f.descent, &f.lineGap);
  return true;
}

void Load() {
  Cache& c = C();
  if (c.loaded) return;
  c.loaded = true;
  c.available = true;
  for (int b = 0; b < 2; ++b) {
    Face& f = c.faces[b];
    std::optional<font_detail::FaceFile> found;
    if (c.searchSystem) found = font_detail::FindSansFace(b == 1);
    if (found && ReadFace(f, found->file, found->index)) continue;
    const auto path = c.dir / kFaceFiles[b];
    if (ReadFace(f, path, 0)) continue;
    c.available = false;
    if (!c.problem.empty()) continue;  // one line says it
    std::string where = c.searchSystem ? "fontconfig finds no sans-serif face" : "";
    if (found) where = "fontconfig's " + found->file.string() + " cannot be read";
    c.problem = "no font to draw text with: " + (where.empty() ? "" : where + " and ") + path.string() +
                " cannot be read, so no text will be drawn. Install the Debian package fonts-dejavu-core (or any "
                "sans-serif font fontconfig knows).";
    Debug::LogError("font", c.problem);
  }
}

const Face* FaceFor(bool bold) {
  Load();
  const Face& f = C().faces[bold ? 1 : 0];
  return f.ok ? &f : nullptr;
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = c;
    if (c >= 0x80) {
      // The lead byte gives the number of continuation bytes and the top bits. C3 A9 has one
      // extra: 3 shifted left by 6, with 29 hex added, makes U+00E9.
      if ((c >> 5) == 6) extra = 1, cp = c & 0x1F;
      else if ((c >> 4) == 14) extra = 2, cp = c & 0x0F;
      else if ((c >> 3) == 30) extra = 3, cp = c & 0x07;
      else extra = -1;
    }
    bool bad = extra < 0;
    for (int k = 1; !bad && k <= extra; ++k) {
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) bad = true;
      else cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    if (bad) {
      out += U'\uFFFD';
      // Skips a single byte, so decoding picks up again at the next valid lead byte.
      ++i;
      continue;
    }
    out += cp;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

// A code point the face can draw: itself, else '?'.
char32_t Drawable(const Face& f, char32_t cp) {
  return stbtt_FindGlyphIndex(&f.info, static_cast<int>(cp)) != 0 ? cp : U'?';
}

float Advance(const Face* f, char32_t cp, float size) {
  // Without a face, measuring still works on rough metrics, so layouts keep a plausible size: each
  // character is 12 wide at size 20.
  if (!f) return kFallbackAdvance * size;
  int adv = 0, lsb = 0;
  stbtt_GetCodepointHMetrics(&f->info, static_cast<int>(Drawable(*f, cp)), &adv, &lsb);
  return adv * f->emScale * size;
}

float Kern(const Face* f, char32_t a, char32_t b, float size) {
  // A zero `a` marks the start of a line, where there is no pair to kern.
  if (!f || !a) return 0;
  return stbtt_GetCodepointKernAdvance(&f->info, static_cast<int>(a), static_cast<int>(b)) * f->emScale * size;
}

// Has to add up kerning and advances just as Place moves its pen, or centred and right-aligned
// lines would be off.
float LineWidth(const Face* f, const std::u32string& line, float size) {
  float w = 0;
  char32_t prev = 0;
  for (char32_t cp : line) {
    w += Kern(f, prev, cp, size) + Advance(f, cp, size);
    prev = cp;
  }
  return w;
}

struct Line {
  std::u32string text;
  float width = 0;
};

// Breaks at '\n' always and, when `wrapWidth` is finite, between words.
std::vector<Line> BreakLines(const Face* f, std::string_view utf8, float size, float wrapWidth) {
  std::vector<Line> lines;
  const std::u32string all = DecodeUtf8(utf8);
  std::size_t start = 0;
  // The test includes the end, so text ending in a newline gets a last empty line: "a\n" gives "a"
  // and "".
  while (start <= all.size()) {
    std::size_t nl = all.find(U'\n', start);
    std::u32string para = all.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
    if (!std::isfinite(wrapWidth)) {
      lines.push_back({para, LineWidth(f, para, size)});
    } else {
      // Greedy: words join the line while they fit; a word too long stands alone.
      Line cur;
      std::size_t i = 0;
      bool any = false;
      while (i <= para.size()) {
        std::size_t sp = para.find(U' ', i);
        std::u32string word = para.substr(i, sp == std::u32string::npos ? std::u32string::npos : sp - i);
        // The whole joined line is measured again, so the space and the kerning around it count
        // towards the width.
        std::u32string joined = any ? cur.text + U' ' + word : word;
        float jw = LineWidth(f, joined, size);
        // With words 30 wide, a space of 5 and a wrap width of 60, the second word makes 65 and
        // starts a new line. The small allowance keeps rounding from breaking a line that just
        // fits.
        if (any && jw > wrapWidth + 1e-3f) {
          lines.push_back(cur);
          cur = {word, LineWidth(f, word, size)};
        } else {
          cur = {joined, jw};
        }
        any = true;
        if (sp == std::u32string::npos) break;
        i = sp + 1;
      }
      lines.push_back(cur);
    }
    if (nl == std::u32string::npos) break;
    start = nl + 1;
  }
  return lines;
}

TexturePtr NewPage() {
  Cache& c = C();
  auto page = std::make_shared<Texture>("font.atlas." + std::to_string(c.pages.size()), kPageSize, kPageSize);
  // White everywhere; the glyphs are in alpha, so a tint colours them.
  auto& px = page->pixels();
  for (std::size_t i = 0; i < px.size(); i += 4) px[i] = px[i + 1] = px[i + 2] = 255;
  page->smooth = true;
  c.pages.push_back(page);
  // Packing only ever goes on in the newest page, so the position starts over with it.
  c.shelfX = c.shelfY = c.shelfH = 0;
  return page;
}

const Glyph& GetGlyph(const Face& f, bool bold, int pixelSize, char32_t cp) {
  Cache& c = C();
  auto key = std::make_tuple(bold, pixelSize, cp);
  // The map never moves its entries, so the returned reference stays good while more glyphs are
  // added, until SetDirectory replaces the cache.
  if (auto it = c.glyphs.find(key); it != c.glyphs.end()) return it->second;
  Glyph g;
  const float scale = f.emScale * pixelSize;
  int w = 0, h = 0, xoff = 0, yoff = 0;
  unsigned char* bmp = stbtt_GetCodepointBitmap(&f.info, scale, scale, static_cast<int>(cp), &w, &h, &xoff, &yoff);
  g.x0 = xoff;
  g.y0 = yoff;
  g.w = w;
  g.h = h;
  if (bmp && w > 0 && h > 0) {
    // Shelf packing with a one-pixel gap so filtering never bleeds between glyphs.
    if (c.pages.empty() || c.shelfX + w + 1 > kPageSize) {
      // The row is full: the next one starts below its tallest glyph.
      c.shelfX = 0;
      c.shelfY += c.shelfH;
      c.shelfH = 0;
    }
    // Checked after the row change, since that may have pushed the glyph past the bottom edge.
    if (c.pages.empty() || c.shelfY + h + 1 > kPageSize) NewPage();
    TexturePtr page = c.pages.back();
    const int ox = c.shelfX + 1, oy = c.shelfY + 1;
    auto& px = page->pixels();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px[(static_cast<std::size_t>(oy + y) * kPageSize + ox + x) * 4 + 3] = bmp[y * w + x];
    // A page may already be uploaded when a new glyph joins it; without this the renderer would
    // keep showing the old pixels.
    page->MarkChanged();
    c.shelfX += w + 1;
    c.shelfH = std::max(c.shelfH, h + 1);
    g.page = page;
    g.uv = {static_cast<float>(ox) / kPageSize, static_cast<float>(oy) / kPageSize, static_cast<float>(w) / kPageSize,
            static_cast<float>(h) / kPageSize};
  }
  if (bmp) stbtt_FreeBitmap(bmp, nullptr);
  // Glyphs without ink are stored too, so they are not rasterised again.
  return c.glyphs.emplace(key, g).first->second;
}

// Rounds to whole pixels to limit how many sizes are cached. Beyond the limits Place scales the
// bitmap: a size of 400 is rasterised at 320 and enlarged by 1.25.
int PixelSizeKey(float pixelSize) {
  return std::clamp(static_cast<int>(std::lround(pixelSize)), kMinPixelSize, kMaxPixelSize);
}

}  // namespace

void Fonts::SetDirectory(const std::filesystem::path& dir) {
  Cache& c = C();
  c = Cache{};
  c.dir = dir;
  c.searchSystem = false;
}

void Fonts::UseSystemFonts(const std::filesystem::path& fallbackDir) {
  Cache& c = C();
  c = Cache{};
  c.dir = fallbackDir;
}

std::filesystem::path Fonts::FacePath(bool bold) {
  Load();
  const Face& f = C().faces[bold ? 1 : 0];
  return f.ok ? f.path : std::filesystem::path();
}

std::string Fonts::Problem() {
  Load();
  return C().problem;
}

bool Fonts::Available() {
  Load();
  return C().available;
}

float Fonts::Ascent(float size, bool bold) {
  const Face* f = FaceFor(bold);
  return f ? f->ascent * f->emScale * size : kFallbackAscent * size;
}

float Fonts::LineHeight(float size, bool bold) {
  const Face* f = FaceFor(bold);
  // Descent is normally negative in font units, so subtracting it adds the part below the
  // baseline.
  return f ? (f->ascent - f->descent + f->lineGap) * f->emScale * size : kFallbackLine * size;
}

Vector2 Fonts::Measure(std::string_view text, float size, bool bold) {
  return MeasureWrapped(text, size, bold, std::numeric_limits<float>::infinity());
}

// Returns the widest line, which can exceed `width` when a single word does not fit.
Vector2 Fonts::MeasureWrapped(std::string_view text, float size, bool bold, float width) {
  if (text.empty()) return {0, 0};
  const Face* f = FaceFor(bold);
  auto lines = BreakLines(f, text, size, width);
  float w = 0;
  for (auto& l : lines) w = std::max(w, l.width);
  return {w, lines.size() * LineHeight(size, bold)};
}

std::vector<PlacedGlyph> Fonts::Place(const TextBlock& b, float pixelSize) {
  std::vector<PlacedGlyph> out;
  const Face* f = FaceFor(b.bold);
  if (!f || b.text.empty() || b.size <= 0) return out;
  const int px = PixelSizeKey(pixelSize);
  // Size 20 rasterised at 30 pixels gives 2/3, so a bitmap 15 pixels wide takes up 10 box units.
  const float k = b.size / static_cast<float>(px);  // box units per pixel of the raster
  const float wrap = b.wordWrap ? b.box.width : std::numeric_limits<float>::infinity();
  auto lines = BreakLines(f, b.text, b.size, wrap);
  const float lineH = LineHeight(b.size, b.bold);
  const float total = lines.size() * lineH;
  const int col = static_cast<int>(b.alignment) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(b.alignment) / 3;  // 0 upper, 1 middle, 2 lower
  float top = b.box.y;
  // Text taller than the box gives a negative offset here and spills evenly over both edges;
  // nothing is clipped.
  if (row == 1) top = b.box.y + (b.box.height - total) * 0.5f;
  if (row == 2) top = b.box.y + b.box.height - total;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    float pen = b.box.x;
    if (col == 1) pen = b.box.x + (b.box.width - line.width) * 0.5f;
    if (col == 2) pen = b.box.x + b.box.width - line.width;
    const float baseline = top + li * lineH + Ascent(b.size, b.bold);
    char32_t prev = 0;
    for (char32_t cp : line.text) {
      pen += Kern(f, prev, cp, b.size);
      prev = cp;
      const char32_t drawn = Drawable(*f, cp);
      // A space only moves the pen, so it needs no atlas entry.
      if (cp != U' ') {
        const Glyph& g = GetGlyph(*f, b.bold, px, drawn);
        if (g.page) out.push_back({{pen + g.x0 * k, baseline + g.y0 * k, g.w * k, g.h * k}, g.uv, g.page});
      }
      pen += Advance(f, cp, b.size);
    }
  }
  return out;
}

TextLayout LayoutText(const DrawItem& item) {
  TextLayout layout;
  const Color& a = item.textColor;
  const Color& m = item.color;
  layout.color = {a.r * m.r, a.g * m.g, a.b * m.b, a.a * m.a};
  if (item.text.empty()) return layout;
  TextBlock block{item.text,      item.fontSize, item.bold, item.padding.Remove(item.canvasRect),
                  item.alignment, item.wordWrap};
  const auto placed = Fonts::Place(block, item.pixelFontSize);
  const Matrix4x4& M = item.matrix;
  // Without rotation the glyphs are put on whole pixels, so text stays crisp.
  const bool axisAligned = M[0][1] == 0 && M[1][0] == 0;
  auto map = [&](float x, float y) {
    Vector4 p = M * Vector4(x, y, 0, 1);
    return Vector2(p.x, p.y);
  };
  for (const auto& g : placed) {
    GlyphQuad q;
    q.uv = g.uv;
    q.atlas = g.atlas;
    const Rect& r = g.rect;
    if (axisAligned) {
      Vector2 tl = map(r.x, r.y);
      tl = {std::round(tl.x), std::round(tl.y)};
      // The bitmap was made at this size on screen: one texel to a pixel, wherever the text lies.
      const float w = std::round(r.width * M[0][0]), h = std::round(r.height * M[1][1]);
      q.corners = {tl, tl + Vector2(w, 0), tl + Vector2(w, h), tl + Vector2(0, h)};
    } else {
      q.corners = {map(r.x, r.y), map(r.x + r.width, r.y), map(r.x + r.width, r.y + r.height),
                   map(r.x, r.y + r.height)};
    }
    layout.quads.push_back(q);
  }
  return layout;
}

TextImage RasterizeText(std::string_view text, float pixelSize, bool bold, TextAnchor alignment) {
  TextImage img;
  const int px = PixelSizeKey(pixelSize);
  const float size = static_cast<float>(px);
  Vector2 need = Fonts::Measure(text, size, bold);
  // Two spare columns, one on each side: the text box below starts at x = 1, which leaves room for
  // ink that reaches past the advance width.
  img.width = static_cast<int>(std::ceil(need.x)) + 2;
  img.height = static_cast<int>(std::ceil(need.y));
  img.ascent = Fonts::Ascent(size, bold);
  if (text.empty()) img.width = 0;
  img.coverage.assign(static_cast<std::size_t>(img.width) * img.height, 0);
  // Only the horizontal part of the alignment matters inside the tight box.
  const TextAnchor rowAnchor = static_cast<TextAnchor>(static_cast<int>(alignment) % 3);
  // Layout size and raster size are equal here, so Place scales by 1 and glyph boxes come out in
  // image pixels.
  TextBlock block{text, size, bold, {1, 0, need.x, need.y}, rowAnchor, false};
  for (const auto& g : Fonts::Place(block, size)) {
    // Turns the 0..1 atlas coordinates back into texels of the page.
    const int sx = static_cast<int>(std::lround(g.uv.x * kPageSize)),
              sy = static_cast<int>(std::lround(g.uv.y * kPageSize));
    const int w = static_cast<int>(std::lround(g.uv.width * kPageSize)),
              h = static_cast<int>(std::lround(g.uv.height * kPageSize));
    const int dx = static_cast<int>(std::lround(g.rect.x)), dy = static_cast<int>(std::lround(g.rect.y));
    const auto& src = g.atlas->pixels();
    for (int y = 0; y < h; ++y) {
      const int ty = dy + y;
      if (ty < 0 || ty >= img.height) continue;
      for (int x = 0; x < w; ++x) {
        const int tx = dx + x;
        if (tx < 0 || tx >= img.width) continue;
        auto& dst = img.coverage[static_cast<std::size_t>(ty) * img.width + tx];
        // Neighbouring glyph boxes may overlap; keeping the larger value stops the empty part of
        // one from erasing the other.
        dst = std::max(dst, src[(static_cast<std::size_t>(sy + y) * kPageSize + sx + x) * 4 + 3]);
      }
    }
  }
  return img;
}

TexturePtr RenderTextTexture(std::string name, std::string_view text, float pixelSize, bool bold, Color color,
                             TextAnchor alignment) {
  TextImage img = RasterizeText(text, pixelSize, bold, alignment);
  auto tex = std::make_shared<Texture>(std::move(name), img.width, img.height);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const float cov = img.coverage[static_cast<std::size_t>(y) * img.width + x] / 255.0f;
      // The colour is the same in every pixel and only alpha follows the coverage, so filtered
      // edges do not darken.
      tex->SetPixel(x, y, {color.r, color.g, color.b, color.a * cov});
    }
  tex->MarkChanged();
  return tex;
}

TexturePtr RenderEdgedTextTexture(std::string name, std::string_view text, float pixelSize, bool bold, float edgePixels,
                                  TextAnchor alignment) {
  if (edgePixels <= 0) return RenderTextTexture(std::move(name), text, pixelSize, bold, Color::white(), alignment);
  const TextImage img = RasterizeText(text, pixelSize, bold, alignment);
  const int pad = static_cast<int>(std::ceil(edgePixels)) + 1;
  const int w = img.width + 2 * pad, h = img.height + 2 * pad;
  auto glyph = [&](int x, int y) {
    x -= pad, y -= pad;
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return 0.0f;
    return img.coverage[static_cast<std::size_t>(y) * img.width + x] / 255.0f;
  };
  // The disc of offsets the edge reaches, each weighed so the edge's rim is soft.
  struct Reach {
    int dx, dy;
    float weight;
  };
  std::vector<Reach> disc;
  for (int dy = -pad; dy <= pad; ++dy)
    for (int dx = -pad; dx <= pad; ++dx) {
      const float weight = std::clamp(edgePixels + 0.5f - std::hypot(float(dx), float(dy)), 0.0f, 1.0f);
      if (weight > 0) disc.push_back({dx, dy, weight});
    }
  auto tex = std::make_shared<Texture>(std::move(name), w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float edge = 0;
      for (const Reach& r : disc) edge = std::max(edge, glyph(x + r.dx, y + r.dy) * r.weight);
      const float g = glyph(x, y), a = std::max(g, edge);
      // White over black by the glyph's own coverage: tinted, the glyphs take the colour, the edge stays dark.
      const float v = a > 0 ? g / a : 0;
      tex->SetPixel(x, y, {v, v, v, a});
    }
  tex->MarkChanged();
  return tex;
}

// Text never runs out of its rect: a little too big, it is drawn a little
// smaller; much too wide for one line, it is wrapped where the rect has room
// for more lines; what is still too big is drawn smaller, down to half its
// size. Sizes are in canvas units.
void FitTextToRect(DrawItem& item) {
  if (item.text.empty() || !Fonts::Available()) return;
  const Rect box = item.padding.Remove(item.canvasRect);
  if (box.width <= 0) return;
  const float size = item.fontSize;
  auto fits = [&](float f, bool wrap) {
    const Vector2 m =
        wrap ? Fonts::MeasureWrapped(item.text, f, item.bold, box.width) : Fonts::Measure(item.text, f, item.bold);
    // A single line may stand taller than a thin rect (it is centred on it); more lines may not.
    const float room = std::max(box.height, Fonts::LineHeight(f, item.bold) * 1.05f);
    return m.x <= box.width + 0.5f && m.y <= room + 0.5f;
  };
  if (fits(size, item.wordWrap)) return;
  // A little smaller on the line it was given first: a caption or a figure
  // broken over two lines reads worse than one slightly smaller.
  float f = size;
  while (f > size * 0.8f && !fits(f, item.wordWrap)) f -= size * 0.04f;
  if (fits(f, item.wordWrap)) {
    item.fontSize = f;
    return;
  }
  // Then over more lines where the rect has room for them, smaller still if need be.
  const bool wrap = item.wordWrap || box.height >= 2 * Fonts::LineHeight(size * 0.75f, item.bold);
  f = size;
  while (f > size * 0.5f && !fits(f, wrap)) f -= size * 0.04f;
  f = std::max(f, size * 0.5f);
  item.wordWrap = wrap && Fonts::Measure(item.text, f, item.bold).x > box.width + 0.5f;
  item.fontSize = f;
}

}  // namespace platform

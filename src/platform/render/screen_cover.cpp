#include "platform/render/screen_cover.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gui/screen_element.h"
#include "platform/gui/screen_picture.h"

namespace platform {
namespace {

void ClassifyTiles(const Texture& t, Texture::Cover& c) {
  const int w = t.width(), h = t.height(), n = Texture::Cover::kTile;
  const auto& px = t.pixels();
  c.tilesX = (w + n - 1) / n;
  c.tilesY = (h + n - 1) / n;
  c.tiles.assign(static_cast<std::size_t>(c.tilesX) * c.tilesY, Texture::Cover::Mixed);
  c.tileColor.assign(c.tiles.size(), 0);
  for (int ty = 0; ty < c.tilesY; ++ty)
    for (int tx = 0; tx < c.tilesX; ++tx) {
      // The window reaches one texel past the tile on each side, because filtering at the tile's
      // edge blends in those neighbours. Tile 1 looks at texels n - 1 to 2n, cut to the picture.
      const int x0 = std::max(0, tx * n - 1), x1 = std::min(w, tx * n + n + 1);
      const int y0 = std::max(0, ty * n - 1), y1 = std::min(h, ty * n + n + 1);
      bool clear = true, opaque = true, solid = true;
      std::uint32_t first = 0;
      std::memcpy(&first, &px[(static_cast<std::size_t>(y0) * w + x0) * 4], 4);
      // A tile neither clear nor opaque stays Mixed, so the scan can stop early.
      for (int y = y0; y < y1 && (clear || opaque); ++y)
        for (int x = x0; x < x1; ++x) {
          const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
          clear = clear && p[3] == 0;
          opaque = opaque && p[3] == 255;
          if (solid && std::memcmp(p, &first, 4) != 0) solid = false;
        }
      const std::size_t i = static_cast<std::size_t>(ty) * c.tilesX + tx;
      if (clear) c.tiles[i] = Texture::Cover::Clear;
      else if (opaque && solid) c.tiles[i] = Texture::Cover::Solid, c.tileColor[i] = first;
      else if (opaque) c.tiles[i] = Texture::Cover::Opaque;
    }
}

void FindRowColours(const Texture& t, Texture::Cover& c) {
  const int w = t.width(), h = t.height();
  const auto& px = t.pixels();
  c.rowColor.resize(static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = &px[static_cast<std::size_t>(y) * w * 4];
    for (int x = 1; x < w; ++x)
      if (std::memcmp(row, row + x * 4, 4) != 0) {
        c.rowColor.clear();
        return;
      }
    std::memcpy(&c.rowColor[static_cast<std::size_t>(y)], row, 4);
  }
}

}  // namespace

const Texture::Cover& CoverOf(const Texture& t) {
  Texture::Cover& c = t.cover;
  if (c.version == t.version()) return c;
  c = {};
  c.version = t.version();
  const int w = t.width(), h = t.height();
  const auto& px = t.pixels();
  if (w <= 0 || h <= 0 || px.size() < static_cast<std::size_t>(w) * h * 4) return c;
  int x0 = w, y0 = h, x1 = 0, y1 = 0;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = &px[static_cast<std::size_t>(y) * w * 4];
    for (int x = 0; x < w; ++x)
      if (row[x * 4 + 3] != 255) {
        x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
        y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
      }
  }
  ClassifyTiles(t, c);
  FindRowColours(t, c);
  if (x0 >= x1) x0 = y0 = x1 = y1 = 0;  // opaque all over
  // Only worth it when the opaque part is a real share of the picture.
  const long long seeThrough = static_cast<long long>(x1 - x0) * (y1 - y0);
  if (seeThrough > static_cast<long long>(w) * h * 9 / 10) return c;
  c.opaqueOutside = true;
  c.box[0] = x0, c.box[1] = y0, c.box[2] = x1, c.box[3] = y1;
  // One colour outside the box lets the overlay fill it without the texture.
  const std::uint8_t* first = nullptr;
  c.uniform = true;
  for (int y = 0; y < h && c.uniform; ++y)
    for (int x = 0; x < w; ++x) {
      if (x >= x0 && x < x1 && y >= y0 && y < y1) continue;
      const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
      if (!first) first = p;
      else if (std::memcmp(first, p, 4) != 0) {
        c.uniform = false;
        break;
      }
    }
  if (first) std::memcpy(c.rgba, first, 4);
  return c;
}

std::optional<ScreenCover> CoverFromItem(const DrawItem& item, int w, int h) {
  const Texture* t = item.texture.get();
  if (!t || item.color.a < 1.0f) return std::nullopt;
  if (item.uv.x != 0 || item.uv.y != 0 || item.uv.width != 1 || item.uv.height != 1) return std::nullopt;
  const auto& k = item.corners;
  // Upright and over the whole screen.
  if (k[0].x != k[3].x || k[1].x != k[2].x || k[0].y != k[1].y || k[3].y != k[2].y) return std::nullopt;
  const Rect& r = item.rect;
  if (r.x > 0 || r.y > 0 || r.x + r.width < static_cast<float>(w) || r.y + r.height < static_cast<float>(h))
    return std::nullopt;
  if (k[0].x > k[1].x || k[0].y > k[3].y) return std::nullopt;  // mirrored
  const Texture::Cover& c = CoverOf(*t);
  if (!c.opaqueOutside) return std::nullopt;
  ScreenCover out;
  out.textures.push_back(t);
  if (c.box[0] >= c.box[2]) return out;  // hides everything
  const float sx = r.width / static_cast<float>(t->width()), sy = r.height / static_cast<float>(t->height());
  // Filtering blends a texel with its neighbours: keep a texel and a pixel of margin.
  const float mx = sx + 1, my = sy + 1;
  out.box[0] = std::max(0, static_cast<int>(std::floor(r.x + c.box[0] * sx - mx)));
  out.box[1] = std::max(0, static_cast<int>(std::floor(r.y + c.box[1] * sy - my)));
  out.box[2] = std::min(w, static_cast<int>(std::ceil(r.x + c.box[2] * sx + mx)));
  out.box[3] = std::min(h, static_cast<int>(std::ceil(r.y + c.box[3] * sy + my)));
  // Runs of black tiles inside the box, on the pixels whose centres lie in them
  // (those sample nothing else).
  const int n = Texture::Cover::kTile;
  auto black = [&](int tx, int ty) {
    const std::size_t i = static_cast<std::size_t>(ty) * c.tilesX + tx;
    return c.tiles[i] == Texture::Cover::Solid && (c.tileColor[i] & 0xffffffu) == 0;
  };
  for (int ty = 0; ty < c.tilesY; ++ty) {
    const int y0 = std::max(out.box[1], static_cast<int>(std::ceil(r.y + ty * n * sy)));
    const int y1 = std::min(out.box[3], static_cast<int>(std::floor(r.y + std::min(t->height(), (ty + 1) * n) * sy)));
    if (y0 >= y1) continue;
    for (int tx = 0; tx < c.tilesX;) {
      if (!black(tx, ty)) {
        ++tx;
        continue;
      }
      int end = tx + 1;
      while (end < c.tilesX && black(end, ty)) ++end;
      const int x0 = std::max(out.box[0], static_cast<int>(std::ceil(r.x + tx * n * sx)));
      const int x1 = std::min(out.box[2], static_cast<int>(std::floor(r.x + std::min(t->width(), end * n) * sx)));
      if (x0 < x1) out.black.push_back({x0, y0, x1, y1});
      tx = end;
    }
  }
  return out;
}

std::optional<ScreenCover> FindScreenCover(int w, int h) {
  std::optional<ScreenCover> found;
  for (ScreenElement* e : ScreenElement::All()) {
    auto* picture = dynamic_cast<ScreenPicture*>(e);
    if (!picture || !picture->isActiveAndEnabled() || !picture->texture) continue;
    DrawRecord record;
    picture->Record(record);
    if (record.items.empty()) continue;
    auto c = CoverFromItem(record.items.back(), w, h);
    if (!c) continue;
    if (!found) {
      found = c;
      continue;
    }
    // The 3D view shows only where every cover lets it through.
    found->textures.push_back(c->textures.front());
    found->black.insert(found->black.end(), c->black.begin(), c->black.end());
    for (int i = 0; i < 2; ++i) found->box[i] = std::max(found->box[i], c->box[i]);
    for (int i = 2; i < 4; ++i) found->box[i] = std::min(found->box[i], c->box[i]);
  }
  return found;
}

}  // namespace platform

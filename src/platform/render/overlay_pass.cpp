// The overlay after the cameras, drawn from the GUI's draw record of this
// frame's pass, in its order: screen pictures and screen texts, then whatever
// the OnGUI calls drew (each item's picture, then its text). Text in the world
// (Text3D) is turned into textured quads for the camera passes here too.
#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/gui/draw_record.h"
#include "platform/gui/font.h"
#include "platform/gui/text_3d.h"
#include "platform/physics/terrain.h"
#include "platform/render/primitives.h"
#include "platform/render/terrain_renderer.h"
#include "platform/render/renderer_impl.h"
#include "platform/render/screen_cover.h"

namespace platform {

namespace {

// A large upright picture is drawn by tiles: none where it is clear, without
// blending where it is opaque, without the texture where it is of one colour.
// On a software renderer a full-screen picture (the scope) costs as much as a
// good part of the 3D view otherwise.
// `blackOutside`: the screen is still the frame's clear black outside this box
// (a cover's, which no camera draws beyond) but where `drawn` says.
struct Untouched {
  const int* blackOutside = nullptr;
  // ...and inside these boxes within it (see ScreenCover::black).
  const std::vector<std::array<int, 4>>* blackInside = nullptr;
  std::vector<Rect> drawn;
  bool InsideBlack(const Rect& r) const {
    if (!blackInside) return false;
    for (const auto& b : *blackInside)
      if (r.x >= static_cast<float>(b[0]) && r.y >= static_cast<float>(b[1]) &&
          r.x + r.width <= static_cast<float>(b[2]) && r.y + r.height <= static_cast<float>(b[3]))
        return true;
    return false;
  }
  bool Black(const Rect& r) const {
    if (!blackOutside) return false;
    for (const Rect& d : drawn)
      if (d.x < r.x + r.width && r.x < d.x + d.width && d.y < r.y + r.height && r.y < d.y + d.height) return false;
    return true;
  }
};

// The whole picture on an upright, unmirrored rect: what the tiled and banded
// ways of drawing a large picture can stand in for.
bool UprightWholePicture(const DrawItem& item) {
  const auto& k = item.corners;
  if (k[0].x != k[3].x || k[1].x != k[2].x || k[0].y != k[1].y || k[3].y != k[2].y) return false;
  if (k[0].x > k[1].x || k[0].y > k[3].y) return false;
  return item.uv.x == 0 && item.uv.y == 0 && item.uv.width == 1 && item.uv.height == 1;
}

bool DrawTiled(OverlayPainter& overlay, const DrawItem& item, const Untouched& untouched) {
  const Texture& t = *item.texture;
  const Rect& r = item.rect;
  if (!UprightWholePicture(item)) return false;
  if (r.width * r.height < 256.0f * 256.0f || t.width() < 2 * Texture::Cover::kTile) return false;
  const Texture::Cover& c = CoverOf(t);
  if (c.tiles.empty()) return false;
  const int n = Texture::Cover::kTile;
  const float sx = r.width / static_cast<float>(t.width()), sy = r.height / static_cast<float>(t.height());
  const Color tint = item.color;
  const bool tintOpaque = tint.a >= 1.0f;
  for (int ty = 0; ty < c.tilesY; ++ty) {
    const int ty0 = ty * n, ty1 = std::min(t.height(), ty0 + n);
    int tx = 0;
    while (tx < c.tilesX) {
      const std::size_t i = static_cast<std::size_t>(ty) * c.tilesX + tx;
      const Texture::Cover::Kind kind = c.tiles[i];
      // A run of like tiles is one quad (solid ones only while the colour holds).
      int end = tx + 1;
      while (end < c.tilesX && c.tiles[i + (end - tx)] == kind &&
             (kind != Texture::Cover::Solid || c.tileColor[i + (end - tx)] == c.tileColor[i]))
        ++end;
      const int tx0 = tx * n, tx1 = std::min(t.width(), end * n);
      tx = end;
      if (kind == Texture::Cover::Clear) continue;
      const Rect screen{r.x + tx0 * sx, r.y + ty0 * sy, (tx1 - tx0) * sx, (ty1 - ty0) * sy};
      if (kind == Texture::Cover::Solid) {
        const auto* rgba = reinterpret_cast<const std::uint8_t*>(&c.tileColor[i]);
        const Color fill{rgba[0] / 255.0f * tint.r, rgba[1] / 255.0f * tint.g, rgba[2] / 255.0f * tint.b, tint.a};
        Rect part = screen;
        if (tintOpaque && rgba[0] == 0 && rgba[1] == 0 && rgba[2] == 0 && untouched.Black(screen)) {
          // Black on black: only the part inside the box needs painting.
          const int* b = untouched.blackOutside;
          const float x0 = std::max(part.x, static_cast<float>(b[0])), y0 = std::max(part.y, static_cast<float>(b[1]));
          const float x1 = std::min(part.x + part.width, static_cast<float>(b[2]));
          const float y1 = std::min(part.y + part.height, static_cast<float>(b[3]));
          if (x0 >= x1 || y0 >= y1) continue;
          part = {x0, y0, x1 - x0, y1 - y0};
          if (untouched.InsideBlack(part)) continue;
        }
        overlay.Rect(part, nullptr, fill, {0, 0, 1, 1}, tintOpaque);
        continue;
      }
      const Rect uv{static_cast<float>(tx0) / t.width(), static_cast<float>(ty0) / t.height(),
                    static_cast<float>(tx1 - tx0) / t.width(), static_cast<float>(ty1 - ty0) / t.height()};
      overlay.Rect(screen, &t, tint, uv, kind == Texture::Cover::Opaque && tintOpaque);
    }
  }
  return true;
}

// A picture whose rows are each of one colour (a shade over the screen) drawn
// without it: a band from each texel row's centre to the next one's, its
// colours at both ends, which is what filtering the picture gives.
bool DrawRowShades(OverlayPainter& overlay, const DrawItem& item) {
  const Texture& t = *item.texture;
  const Rect& r = item.rect;
  if (!UprightWholePicture(item)) return false;
  if (r.width * r.height < 256.0f * 256.0f || t.height() > 256) return false;
  const Texture::Cover& c = CoverOf(t);
  if (c.rowColor.empty()) return false;
  const Color tint = item.color;
  auto colour = [&](int row) {
    const auto* rgba = reinterpret_cast<const std::uint8_t*>(&c.rowColor[static_cast<std::size_t>(row)]);
    return Color{rgba[0] / 255.0f * tint.r, rgba[1] / 255.0f * tint.g, rgba[2] / 255.0f * tint.b,
                 rgba[3] / 255.0f * tint.a};
  };
  const int h = t.height();
  const float sy = r.height / static_cast<float>(h);
  const bool opaque = tint.a >= 1.0f;
  auto band = [&](float y0, float y1, int a, int b) {
    if (y1 <= y0) return;
    const bool solid = opaque && c.rowColor[static_cast<std::size_t>(a)] >> 24 == 255 &&
                       c.rowColor[static_cast<std::size_t>(b)] >> 24 == 255;
    overlay.Gradient({r.x, y0, r.width, y1 - y0}, colour(a), colour(b), solid);
  };
  // Half a texel at each end is the edge row's own colour (the picture is clamped there).
  band(r.y, r.y + 0.5f * sy, 0, 0);
  for (int y = 0; y + 1 < h; ++y) band(r.y + (y + 0.5f) * sy, r.y + (y + 1.5f) * sy, y, y + 1);
  band(r.y + (h - 0.5f) * sy, r.y + r.height, h - 1, h - 1);
  return true;
}

}  // namespace

void RendererImpl::DrawGui() {
  const DrawRecord& record = LastDrawRecord();
  Untouched untouched;
  if (cover_ && !cover_->empty()) untouched.blackOutside = cover_->box;
  if (untouched.blackOutside && coverBlack_) untouched.blackInside = &cover_->black;
  auto bounds = [](const std::array<Vector2, 4>& k) {
    const float x0 = std::min({k[0].x, k[1].x, k[2].x, k[3].x}), x1 = std::max({k[0].x, k[1].x, k[2].x, k[3].x});
    const float y0 = std::min({k[0].y, k[1].y, k[2].y, k[3].y}), y1 = std::max({k[0].y, k[1].y, k[2].y, k[3].y});
    return Rect{x0, y0, x1 - x0, y1 - y0};
  };
  for (const DrawItem& item : record.items) {
    if (item.texture && !DrawRowShades(overlay, item) && !DrawTiled(overlay, item, untouched))
      overlay.Quad(item.corners.data(), item.texture.get(), item.uv, item.color);
    if (item.texture && untouched.blackOutside) untouched.drawn.push_back(bounds(item.corners));
    if (item.text.empty()) continue;
    TextLayout layout = LayoutText(item);
    for (const GlyphQuad& g : layout.quads) {
      overlay.Quad(g.corners.data(), g.atlas.get(), g.uv, layout.color);
      if (untouched.blackOutside) untouched.drawn.push_back(bounds(g.corners));
    }
  }
}

void RendererImpl::GatherText3D() {
  const long long frame = ++gatherFrame_;
  if (!textQuad_) textQuad_ = Mesh::Create(primitives::Quad({1, 1}));
  for (Text3D* t : Text3D::Active()) {
    if (t->text.empty()) continue;
    TextCache& c = textCache_[t->GetInstanceID()];
    c.seen = frame;
    const float size = static_cast<float>(std::max(1, t->fontSize));
    const float edge = std::max(0.0f, t->outline) * size;  // pixels
    const std::string key = t->text + '\x1f' + std::to_string(t->fontSize) + (t->bold ? "b" : "r") +
                            std::to_string(static_cast<int>(t->alignment)) + 'e' + std::to_string(edge);
    if (key != c.key || !c.texture) {
      // Rasterised in white (over a black edge); the colour is the material's, so fading text costs nothing.
      c.texture = RenderEdgedTextTexture("text3d", t->text, size, t->bold, edge, t->alignment);
      c.key = key;
      if (!c.material) c.material = Material::Create("Unlit/Transparent", "Text3D");
      c.material->SetMainTexture(c.texture);
    }
    c.material->SetColor(t->color);
    if (c.texture->width() <= 0 || c.texture->height() <= 0) continue;
    const float em = t->characterSize / static_cast<float>(std::max(1, t->fontSize));
    const float w = c.texture->width() * em, h = c.texture->height() * em;
    // Where the text's position sits in its box, per the anchor.
    const int a = static_cast<int>(t->alignment);
    const float ax = (a % 3 == 0) ? 0.5f : (a % 3 == 1 ? 0.0f : -0.5f);
    const float ay = (a / 3 == 0) ? -0.5f : (a / 3 == 1 ? 0.0f : 0.5f);
    Matrix4x4 local = glm::scale(glm::translate(Matrix4x4(1.0f), Vector3(ax * w, ay * h, 0)), Vector3(w, h, 1));
    textItems_.push_back({t, c.material.get(), t->transform()->localToWorldMatrix() * local});
  }
  // Forget the texts that are gone.
  for (auto it = textCache_.begin(); it != textCache_.end();)
    it = it->second.seen == frame ? std::next(it) : textCache_.erase(it);
}

void RendererImpl::GatherTerrains() {
  const long long frame = gatherFrame_;
  for (Terrain* t : Terrain::activeTerrains()) {
    if (!t->isActiveAndEnabled() || !t->terrainData) continue;
    TerrainCache& c = terrainCache_[t->GetInstanceID()];
    c.seen = frame;
    if (!c.mesh || c.data != t->terrainData.get() || c.version != t->terrainData->version) {
      c.data = t->terrainData.get();
      c.version = t->terrainData->version;
      c.mesh = Mesh::Create(t->mesh());
    }
    const MaterialPtr* m = &TerrainRenderer::DefaultMaterial();
    if (auto* tr = t->GetComponent<TerrainRenderer>(); tr && tr->isActiveAndEnabled() && tr->material)
      m = &tr->material;
    // Terrains lie flat with their corner at the object's position.
    terrainItems_.push_back({t, c.mesh.get(), m->get(), glm::translate(Matrix4x4(1.0f), t->GetPosition())});
  }
  for (auto it = terrainCache_.begin(); it != terrainCache_.end();)
    it = it->second.seen == frame ? std::next(it) : terrainCache_.erase(it);
}

}  // namespace platform

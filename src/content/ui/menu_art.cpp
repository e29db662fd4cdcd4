#include "content/ui/menu_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "content/content_rng.h"
#include "content/ui/art_key.h"
#include "content/ui/painter.h"
#include "content/ui/ui_icons.h"
#include "content/ui/ui_look.h"

namespace game {

using platform::TexturePtr;

namespace {

using art_key::ArtKey;

std::map<std::string, TexturePtr>& Cache() {
  static std::map<std::string, TexturePtr> cache;
  return cache;
}

// `key` (ArtKey) tells pictures apart by everything they are painted from.
TexturePtr Cached(const std::string& key, const std::function<TexturePtr()>& make) {
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  return cache[key] = make();
}

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

struct ThemeColors {
  Color top, bottom;  // the land, far to near
  Color patch;        // soft patches across it
  Color feature;      // trees, rocks, reeds
  Color featureDark;
  Color trail;
};

ThemeColors ColorsOf(MapTheme theme) {
  switch (theme) {
    case MapTheme::Meadow:
      return {{0.47f, 0.62f, 0.30f}, {0.30f, 0.45f, 0.19f}, {0.62f, 0.72f, 0.36f},
              {0.16f, 0.33f, 0.15f}, {0.09f, 0.20f, 0.09f}, {0.93f, 0.86f, 0.64f}};
    case MapTheme::Spring:
      return {{0.60f, 0.74f, 0.38f}, {0.42f, 0.60f, 0.27f}, {0.86f, 0.84f, 0.52f},
              {0.30f, 0.50f, 0.22f}, {0.18f, 0.33f, 0.13f}, {0.97f, 0.92f, 0.74f}};
    case MapTheme::Hills:
      return {{0.50f, 0.54f, 0.46f}, {0.32f, 0.37f, 0.30f}, {0.62f, 0.63f, 0.52f},
              {0.24f, 0.30f, 0.24f}, {0.14f, 0.18f, 0.15f}, {0.90f, 0.86f, 0.72f}};
    case MapTheme::Forest:
      return {{0.45f, 0.40f, 0.26f}, {0.30f, 0.26f, 0.16f}, {0.56f, 0.48f, 0.30f},
              {0.20f, 0.32f, 0.15f}, {0.11f, 0.19f, 0.09f}, {0.92f, 0.80f, 0.58f}};
    case MapTheme::Peaks:
      return {{0.62f, 0.66f, 0.68f}, {0.40f, 0.46f, 0.42f}, {0.80f, 0.82f, 0.82f},
              {0.46f, 0.48f, 0.50f}, {0.28f, 0.30f, 0.33f}, {0.96f, 0.90f, 0.74f}};
    case MapTheme::Lake:
      return {{0.44f, 0.60f, 0.40f}, {0.30f, 0.46f, 0.28f}, {0.30f, 0.52f, 0.66f},
              {0.36f, 0.50f, 0.24f}, {0.22f, 0.34f, 0.14f}, {0.95f, 0.90f, 0.72f}};
  }
  return ColorsOf(MapTheme::Meadow);
}

void Tree(Painter& p, Vector2 at, float size, const ThemeColors& c) {
  p.FillCircle({at.x + size * 0.25f, at.y + size * 0.3f}, size * 0.55f, Paint::Solid({0, 0, 0, 0.18f}));
  p.FillPolygon(
      {{at.x, at.y - size}, {at.x + size * 0.6f, at.y + size * 0.35f}, {at.x - size * 0.6f, at.y + size * 0.35f}},
      Paint::Linear({at.x - size, at.y}, c.feature, {at.x + size, at.y}, c.featureDark));
}

void Peak(Painter& p, Vector2 at, float size, const ThemeColors& c) {
  p.FillPolygon(
      {{at.x, at.y - size}, {at.x + size * 1.1f, at.y + size * 0.5f}, {at.x - size * 1.1f, at.y + size * 0.5f}},
      Paint::Linear({at.x - size, at.y}, c.feature, {at.x + size, at.y}, c.featureDark));
  p.FillPolygon(
      {{at.x, at.y - size}, {at.x + size * 0.34f, at.y - size * 0.55f}, {at.x - size * 0.3f, at.y - size * 0.52f}},
      Paint::Solid({0.97f, 0.97f, 0.98f, 0.95f}));
}

void Reed(Painter& p, Vector2 at, float size, const ThemeColors& c) {
  for (int i = -1; i <= 1; ++i)
    p.Line({at.x + i * size * 0.25f, at.y}, {at.x + i * size * 0.45f, at.y - size}, std::max(1.0f, size * 0.12f),
           Paint::Solid(c.featureDark));
}

// Scatter of the theme's features away from the trail.
void Features(Painter& p, MapTheme theme, const ThemeColors& c, const std::vector<Vector2>& stops,
              const std::vector<Vector2>& path, std::uint64_t seed) {
  ContentRng rng(seed);
  const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
  const float unit = h / 384.0f;
  int placed = 0;
  for (int tries = 0; tries < 400 && placed < 70; ++tries) {
    const Vector2 at{rng.Range(0.0f, w), rng.Range(h * 0.08f, h * 0.98f)};
    bool clear = true;
    for (const Vector2& s : stops)
      if (glm::length(at - s) < 46 * unit) clear = false;
    for (const Vector2& s : path)
      if (glm::length(at - s) < 16 * unit) clear = false;
    if (!clear) continue;
    ++placed;
    const float size = rng.Range(7.0f, 14.0f) * unit;
    switch (theme) {
      case MapTheme::Peaks:
        if (placed % 3 == 0) Peak(p, at, size * 2.2f, c);
        else Tree(p, at, size * 0.8f, c);
        break;
      case MapTheme::Lake:
        if (placed % 2 == 0) Reed(p, at, size, c);
        else Tree(p, at, size * 0.8f, c);
        break;
      case MapTheme::Hills:
        if (placed % 4 == 0) Peak(p, at, size * 1.6f, c);
        else Tree(p, at, size * 0.8f, c);
        break;
      default: Tree(p, at, size, c); break;
    }
  }
}

}  // namespace

void ClearMenuArtCache() { Cache().clear(); }

TexturePtr MakeLevelMap(const std::string& name, MapTheme theme, int w, int h, const std::vector<Vector2>& stops,
                        const std::vector<Vector2>& path) {
  return Cached(ArtKey("map", name, int(theme), w, h, stops, path), [&] {
    const ThemeColors c = ColorsOf(theme);
    const UiLook& l = Look();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Painter p(w, h, c.bottom);
    p.FillRect({0, 0, fw, fh}, Paint::Vertical({0, 0, fw, fh}, c.top, c.bottom));
    ContentRng rng(SeedFrom(name.c_str()));
    for (int i = 0; i < 14; ++i) {
      const Vector2 at{rng.Range(0.0f, fw), rng.Range(0.0f, fh)};
      const float r = rng.Range(fh * 0.08f, fh * 0.22f);
      p.FillCircle(at, r, Paint::Radial(at, r, WithAlpha(c.patch, 0.35f), WithAlpha(c.patch, 0.0f)));
    }
    if (theme == MapTheme::Lake) {
      const Rect lake{fw * 0.28f, fh * 0.70f, fw * 0.5f, fh * 0.22f};
      p.FillRoundedRect(lake, lake.height * 0.5f, Paint::Vertical(lake, Mix(c.patch, Color::white(), 0.2f), c.patch));
      p.StrokeRoundedRect(lake, lake.height * 0.5f, 2, Paint::Solid(WithAlpha(Color::white(), 0.35f)));
    }
    if (theme == MapTheme::Forest || theme == MapTheme::Meadow) {
      // A stream across the country.
      std::vector<Vector2> bank;
      for (int i = 0; i <= 12; ++i) {
        const float x = fw * i / 12.0f;
        bank.push_back({x, fh * (0.88f + 0.04f * std::sin(i * 1.3f))});
      }
      for (std::size_t i = 1; i < bank.size(); ++i)
        p.Line(bank[i - 1], bank[i], fh * 0.025f, Paint::Solid({0.36f, 0.58f, 0.72f, 0.9f}));
    }
    Features(p, theme, c, stops, path, SeedFrom((name + "/features").c_str()));
    // A trail drawn over the map: here only the worn ground it runs on.
    for (std::size_t i = 1; i < path.size(); ++i) {
      if (glm::length(path[i] - path[i - 1]) > fh * 0.1f) continue;  // the next leg's start
      p.Line(path[i - 1], path[i], fh * 0.03f, Paint::Solid(WithAlpha(c.featureDark, 0.28f)));
    }
    // The trail: a dark edge under a dashed light path, stop to stop.
    for (std::size_t i = 1; path.empty() && i < stops.size(); ++i)
      p.Line(stops[i - 1], stops[i], fh * 0.028f, Paint::Solid(WithAlpha(c.featureDark, 0.55f)));
    for (std::size_t i = 1; path.empty() && i < stops.size(); ++i) {
      const Vector2 a = stops[i - 1], b = stops[i];
      const float len = glm::length(b - a);
      const int dashes = std::max(1, static_cast<int>(len / (fh * 0.04f)));
      for (int d = 0; d < dashes; d += 2) {
        const Vector2 from = a + (b - a) * (static_cast<float>(d) / dashes);
        const Vector2 to = a + (b - a) * (static_cast<float>(d + 1) / dashes);
        p.Line(from, to, fh * 0.012f, Paint::Solid(c.trail));
      }
    }
    // A shadow under each stop's marker, no wider than the marker, so a stop by
    // the map's edge keeps its shadow inside the frame.
    for (const Vector2& s : stops) p.FillCircle(s, fh * 0.062f, Paint::Solid({0, 0, 0, 0.22f}));
    // A thin darker rim so the buttons and panels stand out from the map's
    // edge; thin, since the first stops sit close to it.
    p.StrokeRoundedRect({0, 0, fw, fh}, 0, fh * 0.024f, Paint::Solid({0, 0, 0, 0.22f}));
    p.StrokeRoundedRect({fh * 0.008f, fh * 0.008f, fw - fh * 0.016f, fh - fh * 0.016f}, fh * 0.02f, 2,
                        Paint::Solid(WithAlpha(l.panelEdge, 0.8f)));
    return p.Finish(name);
  });
}

TexturePtr MakeTrailDot(const std::string& name, int size, Color fill) {
  return Cached(ArtKey("trail dot", name, size, fill), [&] {
    Painter p(size, size);
    const float r = size * 0.5f;
    p.FillCircle({r, r}, r - 0.5f, Paint::Solid({0.06f, 0.05f, 0.03f, 0.75f}));
    p.FillCircle({r, r}, r * 0.62f, Paint::Solid(fill));
    return p.Finish(name);
  });
}

TexturePtr MakeShowcaseFrame(const std::string& name, int w, int h) {
  return Cached(ArtKey("frame", name, w, h), [&] {
    const UiLook& l = Look();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Painter p(w, h);
    const Vector2 centre{fw / 2, fh / 2};
    p.FillRect({0, 0, fw, fh}, Paint::Radial(centre, fw * 0.62f, {0, 0, 0, 0}, {0, 0, 0, 0.55f}));
    const Rect top{0, 0, fw, fh * 0.16f}, bottom{0, fh * 0.86f, fw, fh * 0.14f};
    p.FillRect(top, Paint::Vertical(top, WithAlpha(l.panelBottom, 0.92f), WithAlpha(l.panelTop, 0.0f)));
    p.FillRect(bottom, Paint::Vertical(bottom, WithAlpha(l.panelTop, 0.0f), WithAlpha(l.panelBottom, 0.95f)));
    p.Line({fw * 0.2f, fh * 0.125f}, {fw * 0.8f, fh * 0.125f}, 2, Paint::Solid(WithAlpha(l.panelEdge, 0.8f)));
    return p.Finish(name);
  });
}

TexturePtr MakeLogo(const std::string& name, int w, int h) {
  return Cached(ArtKey("logo", name, w, h), [&] {
    const UiLook& l = Look();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Painter p(w, h);
    const Rect plaque{8, fh * 0.18f, fw - 16, fh * 0.64f};
    p.DropShadow(plaque, plaque.height * 0.5f, 8, {0, 6}, l.shadow);
    p.FillRoundedRect(plaque, plaque.height * 0.5f, Paint::Vertical(plaque, l.panelTop, l.panelBottom));
    p.StrokeRoundedRect(plaque, plaque.height * 0.5f, l.edgeWidth + 1, Paint::Solid(l.panelEdge));
    // The scope ring on the left end, cross hairs through it.
    const Vector2 ring{plaque.x + plaque.height * 0.62f, plaque.y + plaque.height * 0.5f};
    const float r = plaque.height * 0.3f;
    p.Ring(ring, r, 4, Paint::Solid(l.primaryTop));
    p.Line({ring.x - r * 1.25f, ring.y}, {ring.x + r * 1.25f, ring.y}, 2.5f, Paint::Solid(l.primaryTop));
    p.Line({ring.x, ring.y - r * 1.25f}, {ring.x, ring.y + r * 1.25f}, 2.5f, Paint::Solid(l.primaryTop));
    const Rect text{plaque.x + plaque.height, plaque.y, plaque.width - plaque.height * 1.3f, plaque.height};
    const float size = plaque.height * 0.56f;
    p.Text("RIDGELINE", {text.x, text.y + 3, text.width, text.height}, size, true, Paint::Solid({0, 0, 0, 0.5f}));
    p.Text("RIDGELINE", text, size, true,
           Paint::Vertical(text, Mix(l.gold, Color::white(), 0.35f), Mix(l.gold, Color::black(), 0.15f)));
    return p.Finish(name);
  });
}

TexturePtr MakeCashPlaque(const std::string& name, int w, int h) {
  return Cached(ArtKey("cash plaque", name, w, h), [&] {
    const UiLook& l = Look();
    Painter p(w, h);
    const Rect body{4, 4, w - 8.0f, h - 10.0f};
    p.DropShadow(body, body.height * 0.5f, 5, {0, 4}, l.shadow);
    p.FillRoundedRect(body, body.height * 0.5f, Paint::Vertical(body, l.panelTop, l.panelBottom));
    p.StrokeRoundedRect(body, body.height * 0.5f, l.edgeWidth, Paint::Solid(l.panelEdge));
    return p.Finish(name);
  });
}

TexturePtr MakeCoinBadge(const std::string& name, int w, int h) {
  return Cached(ArtKey("coin", name, w, h), [&] {
    Painter p(w, h);
    const float size = h * 0.62f;
    DrawIcon(p, Icon::Coin, {2, (h - size) / 2, size, size}, Look().gold);
    return p.Finish(name);
  });
}

TexturePtr MakeShade(const std::string& name, Color color) {
  return Cached(ArtKey("shade", name, color), [&] {
    Painter p(4, 4, color);
    return p.Finish(name);
  });
}

TexturePtr MakeBar(const std::string& name, int w, int h, Color color) {
  return Cached(ArtKey("bar", name, w, h, color), [&] {
    Painter p(w, h);
    const Rect body{1, 1, w - 2.0f, h - 2.0f};
    p.FillRoundedRect(body, body.height * 0.5f, Paint::Vertical(body, Mix(color, Color::white(), 0.2f), color));
    return p.Finish(name);
  });
}

}  // namespace game

#include "content/ui/painter.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace game {
namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Coverage of a pixel by a shape whose signed distance (negative inside) at its centre is `d`.
float FromDistance(float d) { return Clamp01(0.5f - d); }

float RoundedRectDistance(Vector2 p, const Rect& r, float radius) {
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
  const Vector2 half{r.width * 0.5f, r.height * 0.5f};
  const Vector2 centre{r.x + half.x, r.y + half.y};
  const Vector2 q = glm::abs(p - centre) - half + Vector2(radius);
  return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

Vector2 OnCircle(Vector2 c, float r, float degrees) {
  const float a = degrees * platform::Mathf::Deg2Rad;
  return c + Vector2(std::cos(a), std::sin(a)) * r;
}

}  // namespace

// --- Paint ---

Paint Paint::Solid(Color c) {
  Paint p;
  p.a = p.b = c;
  return p;
}

Paint Paint::Linear(Vector2 from, Color a, Vector2 to, Color b) {
  Paint p;
  p.kind = Kind::Linear;
  p.from = from;
  p.to = to;
  p.a = a;
  p.b = b;
  return p;
}

Paint Paint::Vertical(const Rect& r, Color top, Color bottom) {
  return Linear({r.x, r.y}, top, {r.x, r.y + r.height}, bottom);
}

Paint Paint::Radial(Vector2 centre, float radius, Color inner, Color outer) {
  Paint p;
  p.kind = Kind::Radial;
  p.from = centre;
  p.radius = radius;
  p.a = inner;
  p.b = outer;
  return p;
}

Color Paint::At(Vector2 p) const {
  float t = 0;
  if (kind == Kind::Linear) {
    const Vector2 d = to - from;
    const float len2 = glm::dot(d, d);
    t = len2 > 0 ? glm::dot(p - from, d) / len2 : 0;
  } else if (kind == Kind::Radial) {
    t = radius > 0 ? glm::length(p - from) / radius : 0;
  } else {
    return a;
  }
  return Color::Lerp(a, b, Clamp01(t));
}

// --- Painter ---

Painter::Painter(int width, int height, Color bg)
    : width_(std::max(1, width)), height_(std::max(1, height)), px_(static_cast<std::size_t>(width_) * height_ * 4) {
  for (std::size_t i = 0; i < px_.size(); i += 4) {
    px_[i] = bg.r * bg.a;
    px_[i + 1] = bg.g * bg.a;
    px_[i + 2] = bg.b * bg.a;
    px_[i + 3] = bg.a;
  }
}

void Painter::Blend(int x, int y, Color c, float coverage) {
  const float a = Clamp01(c.a * coverage);
  if (a <= 0) return;
  float* d = &px_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  // Front over back, premultiplied.
  d[0] = c.r * a + d[0] * (1 - a);
  d[1] = c.g * a + d[1] * (1 - a);
  d[2] = c.b * a + d[2] * (1 - a);
  d[3] = a + d[3] * (1 - a);
}

template <class Coverage>
void Painter::Cover(float x0, float y0, float x1, float y1, const Paint& paint, Coverage coverage) {
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1),
            iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int ix1 = std::min(width_, static_cast<int>(std::ceil(x1)) + 1),
            iy1 = std::min(height_, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = iy0; y < iy1; ++y)
    for (int x = ix0; x < ix1; ++x) {
      const Vector2 p{x + 0.5f, y + 0.5f};
      const float c = coverage(p);
      if (c > 0) Blend(x, y, paint.At(p), c);
    }
}

void Painter::FillRect(const Rect& r, const Paint& paint) { FillRoundedRect(r, 0, paint); }

void Painter::FillRoundedRect(const Rect& r, float radius, const Paint& paint) {
  Cover(r.x, r.y, r.x + r.width, r.y + r.height, paint,
        [&](Vector2 p) { return FromDistance(RoundedRectDistance(p, r, radius)); });
}

void Painter::StrokeRoundedRect(const Rect& r, float radius, float thickness, const Paint& paint) {
  Cover(r.x, r.y, r.x + r.width, r.y + r.height, paint, [&](Vector2 p) {
    const float d = RoundedRectDistance(p, r, radius);
    return FromDistance(std::max(d, -d - thickness));
  });
}

void Painter::FillCircle(Vector2 c, float radius, const Paint& paint) {
  Cover(c.x - radius, c.y - radius, c.x + radius, c.y + radius, paint,
        [&](Vector2 p) { return FromDistance(glm::length(p - c) - radius); });
}

void Painter::Ring(Vector2 c, float radius, float thickness, const Paint& paint) {
  const float outer = radius + thickness * 0.5f;
  Cover(c.x - outer, c.y - outer, c.x + outer, c.y + outer, paint,
        [&](Vector2 p) { return FromDistance(std::abs(glm::length(p - c) - radius) - thickness * 0.5f); });
}

void Painter::Arc(Vector2 c, float radius, float thickness, float fromDeg, float toDeg, const Paint& paint) {
  if (toDeg < fromDeg) std::swap(fromDeg, toDeg);
  const float span = toDeg - fromDeg;
  const Vector2 e0 = OnCircle(c, radius, fromDeg), e1 = OnCircle(c, radius, toDeg);
  const float outer = radius + thickness;
  Cover(c.x - outer, c.y - outer, c.x + outer, c.y + outer, paint, [&](Vector2 p) {
    float angle = std::atan2(p.y - c.y, p.x - c.x) * platform::Mathf::Rad2Deg;
    const float rel = platform::Mathf::Repeat(angle - fromDeg, 360.0f);
    float d = rel <= span ? std::abs(glm::length(p - c) - radius) : std::min(glm::length(p - e0), glm::length(p - e1));
    return FromDistance(d - thickness * 0.5f);
  });
}

void Painter::Line(Vector2 a, Vector2 b, float thickness, const Paint& paint) {
  const float h = thickness * 0.5f;
  Cover(std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h, paint,
        [&](Vector2 p) { return FromDistance(SegmentDistance(p, a, b) - h); });
}

void Painter::FillPolygon(const std::vector<Vector2>& pts, const Paint& paint) {
  if (pts.size() < 3) return;
  Vector2 lo = pts[0], hi = pts[0];
  for (const auto& q : pts) lo = glm::min(lo, q), hi = glm::max(hi, q);
  Cover(lo.x, lo.y, hi.x, hi.y, paint, [&](Vector2 p) {
    bool inside = false;
    float d = 1e9f;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const Vector2 a = pts[i], b = pts[j];
      d = std::min(d, SegmentDistance(p, a, b));
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return FromDistance(inside ? -d : d);
  });
}

void Painter::DropShadow(const Rect& r, float radius, float blur, Vector2 offset, Color color) {
  const Rect s{r.x + offset.x, r.y + offset.y, r.width, r.height};
  blur = std::max(blur, 0.5f);
  Cover(s.x - blur, s.y - blur, s.x + s.width + blur, s.y + s.height + blur, Paint::Solid(color), [&](Vector2 p) {
    // A smooth step across [-blur, +blur] of the distance looks like a soft edge.
    const float t = Clamp01((RoundedRectDistance(p, s, radius) + blur) / (2 * blur));
    return 1 - t * t * (3 - 2 * t);
  });
}

void Painter::Text(std::string_view text, const Rect& box, float size, bool bold, const Paint& paint,
                   platform::TextAnchor alignment) {
  const platform::TextImage img = platform::RasterizeText(text, size, bold, alignment);
  if (img.width == 0 || img.height == 0) return;
  const int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  float x = box.x, y = box.y;
  if (col == 1) x = box.x + (box.width - img.width) * 0.5f;
  if (col == 2) x = box.x + box.width - img.width;
  if (row == 1) y = box.y + (box.height - img.height) * 0.5f;
  if (row == 2) y = box.y + box.height - img.height;
  const int ox = static_cast<int>(std::lround(x)), oy = static_cast<int>(std::lround(y));
  for (int ty = 0; ty < img.height; ++ty) {
    const int py = oy + ty;
    if (py < 0 || py >= height_) continue;
    for (int tx = 0; tx < img.width; ++tx) {
      const int pxl = ox + tx;
      if (pxl < 0 || pxl >= width_) continue;
      const float cov = img.coverage[static_cast<std::size_t>(ty) * img.width + tx] / 255.0f;
      if (cov > 0) Blend(pxl, py, paint.At({pxl + 0.5f, py + 0.5f}), cov);
    }
  }
}

Color Painter::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  const float* p = &px_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  if (p[3] <= 0) return Color::clear();
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

platform::TexturePtr Painter::Finish(std::string name) const {
  auto tex = std::make_shared<platform::Texture>(std::move(name), width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) tex->SetPixel(x, y, At(x, y));
  tex->repeat = false;
  tex->smooth = true;
  tex->MarkChanged();
  return tex;
}

}  // namespace game

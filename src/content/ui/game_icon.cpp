#include "content/ui/game_icon.h"

#include <algorithm>
#include <string>

#include "content/ui/painter.h"
#include "content/ui/ui_look.h"

namespace game {

platform::TexturePtr PaintGameIcon(int size) {
  size = std::max(8, size);
  const UiLook& l = Look();
  const float s = static_cast<float>(size);
  Painter p(size, size);
  // Small sizes lose the fine lines first: the edge and the crosshair thicken.
  const float edge = std::max(1.0f, s * 0.04f);
  const Rect body{s * 0.03f, s * 0.03f, s * 0.94f, s * 0.94f};
  const float corner = s * 0.2f;
  p.FillRoundedRect(body, corner, Paint::Vertical(body, {0.98f, 0.62f, 0.30f, 1}, {0.36f, 0.20f, 0.24f, 1}));
  // The ridge against the evening sky, in two bands of hills. The ground below
  // them is a rounded piece of its own, so the hills keep the body's corners.
  const float groundTop = s * 0.55f, hillsEnd = s * 0.77f;
  const Color far{0.20f, 0.27f, 0.19f, 1}, near{0.11f, 0.16f, 0.12f, 1};
  p.FillRoundedRect({body.x, groundTop, body.width, body.y + body.height - groundTop}, corner, Paint::Solid(near));
  p.FillPolygon({{s * 0.03f, s * 0.62f},
                 {s * 0.30f, s * 0.48f},
                 {s * 0.52f, s * 0.58f},
                 {s * 0.78f, s * 0.42f},
                 {s * 0.97f, s * 0.52f},
                 {s * 0.97f, hillsEnd},
                 {s * 0.03f, hillsEnd}},
                Paint::Solid(far));
  p.FillPolygon({{s * 0.03f, s * 0.72f},
                 {s * 0.42f, s * 0.64f},
                 {s * 0.97f, s * 0.71f},
                 {s * 0.97f, hillsEnd},
                 {s * 0.03f, hillsEnd}},
                Paint::Solid(near));
  // The scope: a dark ring and a thin crosshair over the middle.
  const Vector2 c{s * 0.5f, s * 0.5f};
  const float ring = std::max(1.5f, s * 0.07f), line = std::max(1.0f, s * 0.03f);
  const Paint ink = Paint::Solid({0.06f, 0.06f, 0.05f, 0.92f});
  p.Ring(c, s * 0.30f, ring, ink);
  p.Line({c.x, c.y - s * 0.27f}, {c.x, c.y - s * 0.06f}, line, ink);
  p.Line({c.x, c.y + s * 0.06f}, {c.x, c.y + s * 0.27f}, line, ink);
  p.Line({c.x - s * 0.27f, c.y}, {c.x - s * 0.06f, c.y}, line, ink);
  p.Line({c.x + s * 0.06f, c.y}, {c.x + s * 0.27f, c.y}, line, ink);
  p.FillCircle(c, std::max(1.0f, s * 0.025f), Paint::Solid(l.bad));
  p.StrokeRoundedRect(body, corner, edge, Paint::Solid(l.panelEdge));
  return p.Finish("ridgeline.icon." + std::to_string(size));
}

}  // namespace game

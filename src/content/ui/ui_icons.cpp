#include "content/ui/ui_icons.h"

#include <cmath>

#include "content/ui/ui_look.h"

namespace game {
namespace {

Color Darker(Color c, float by) { return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a}; }

}  // namespace

const char* IconName(Icon icon) {
  switch (icon) {
    case Icon::Play: return "play";
    case Icon::Pause: return "pause";
    case Icon::Back: return "back";
    case Icon::Next: return "next";
    case Icon::Home: return "home";
    case Icon::Retry: return "retry";
    case Icon::Lock: return "lock";
    case Icon::Star: return "star";
    case Icon::Coin: return "coin";
    case Icon::Check: return "check";
    case Icon::Close: return "close";
    case Icon::SoundOn: return "sound-on";
    case Icon::SoundOff: return "sound-off";
    case Icon::Crosshair: return "crosshair";
  }
  return "icon";
}

void DrawIcon(Painter& p, Icon icon, const Rect& box, Color color) {
  const float s = std::min(box.width, box.height);
  const Vector2 c{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
  // Points on a unit square around the centre: (-1, -1) top-left, (1, 1) bottom-right.
  auto at = [&](float u, float v) { return Vector2(c.x + u * s * 0.5f, c.y + v * s * 0.5f); };
  const Paint ink = Paint::Solid(color);
  const float stroke = s * 0.12f;
  switch (icon) {
    case Icon::Play: p.FillPolygon({at(-0.45f, -0.65f), at(0.7f, 0), at(-0.45f, 0.65f)}, ink); break;
    case Icon::Pause:
      p.FillRoundedRect({at(-0.55f, 0).x, at(0, -0.65f).y, s * 0.2f, s * 0.65f}, s * 0.05f, ink);
      p.FillRoundedRect({at(0.15f, 0).x, at(0, -0.65f).y, s * 0.2f, s * 0.65f}, s * 0.05f, ink);
      break;
    case Icon::Back:
    case Icon::Next: {
      const float dir = icon == Icon::Back ? -1.0f : 1.0f;
      p.Line(at(-0.6f * dir, 0), at(0.6f * dir, 0), stroke, ink);
      p.Line(at(0.6f * dir, 0), at(0.1f * dir, -0.5f), stroke, ink);
      p.Line(at(0.6f * dir, 0), at(0.1f * dir, 0.5f), stroke, ink);
      break;
    }
    case Icon::Home:
      p.FillPolygon({at(0, -0.75f), at(0.75f, -0.05f), at(0.5f, -0.05f), at(0.5f, 0.7f), at(-0.5f, 0.7f),
                     at(-0.5f, -0.05f), at(-0.75f, -0.05f)},
                    ink);
      p.FillRoundedRect({at(-0.15f, 0).x, at(0, 0.2f).y, s * 0.15f, s * 0.25f}, s * 0.03f,
                        Paint::Solid(Darker(color, 0.45f)));
      break;
    case Icon::Retry:
      p.Arc(c, s * 0.42f, stroke, -60, 230, ink);
      p.FillPolygon({at(0.42f, -0.95f), at(0.42f, -0.2f), at(-0.2f, -0.55f)}, ink);
      break;
    case Icon::Lock:
      p.Arc(at(0, -0.25f), s * 0.27f, stroke, 180, 360, ink);
      p.Line(at(-0.54f, -0.25f), at(-0.54f, 0.0f), stroke, ink);
      p.Line(at(0.54f, -0.25f), at(0.54f, 0.0f), stroke, ink);
      p.FillRoundedRect({at(-0.7f, 0).x, at(0, -0.05f).y, s * 0.7f, s * 0.42f}, s * 0.08f, ink);
      p.FillCircle(at(0, 0.12f), s * 0.07f, Paint::Solid(Darker(color, 0.55f)));
      p.Line(at(0, 0.12f), at(0, 0.26f), s * 0.06f, Paint::Solid(Darker(color, 0.55f)));
      break;
    case Icon::Star: {
      std::vector<Vector2> pts;
      for (int i = 0; i < 10; ++i) {
        const float a = (-90.0f + i * 36.0f) * platform::Mathf::Deg2Rad;
        const float r = i % 2 == 0 ? 0.95f : 0.4f;
        pts.push_back(at(std::cos(a) * r, std::sin(a) * r));
      }
      p.FillPolygon(pts, ink);
      break;
    }
    case Icon::Coin: {
      const Color gold = Look().gold;
      p.FillCircle(
          c, s * 0.47f,
          Paint::Radial(at(-0.25f, -0.25f), s * 0.7f, Color::Lerp(gold, Color::white(), 0.4f), Darker(gold, 0.25f)));
      p.Ring(c, s * 0.38f, s * 0.05f, Paint::Solid(Darker(gold, 0.35f)));
      p.Text("$", {box.x, box.y, box.width, box.height}, s * 0.55f, true, Paint::Solid(Darker(gold, 0.5f)));
      break;
    }
    case Icon::Check:
      p.Line(at(-0.6f, 0.0f), at(-0.15f, 0.45f), stroke * 1.2f, ink);
      p.Line(at(-0.15f, 0.45f), at(0.65f, -0.5f), stroke * 1.2f, ink);
      break;
    case Icon::Close:
      p.Line(at(-0.5f, -0.5f), at(0.5f, 0.5f), stroke * 1.2f, ink);
      p.Line(at(0.5f, -0.5f), at(-0.5f, 0.5f), stroke * 1.2f, ink);
      break;
    case Icon::SoundOn:
    case Icon::SoundOff:
      p.FillPolygon({at(-0.75f, -0.25f), at(-0.4f, -0.25f), at(0.05f, -0.65f), at(0.05f, 0.65f), at(-0.4f, 0.25f),
                     at(-0.75f, 0.25f)},
                    ink);
      if (icon == Icon::SoundOn) {
        p.Arc(at(0.05f, 0), s * 0.25f, stroke * 0.7f, -45, 45, ink);
        p.Arc(at(0.05f, 0), s * 0.45f, stroke * 0.7f, -45, 45, ink);
      } else {
        p.Line(at(0.3f, -0.3f), at(0.8f, 0.3f), stroke * 0.8f, ink);
        p.Line(at(0.8f, -0.3f), at(0.3f, 0.3f), stroke * 0.8f, ink);
      }
      break;
    case Icon::Crosshair:
      p.Ring(c, s * 0.36f, s * 0.05f, ink);
      p.Line(at(0, -0.95f), at(0, -0.3f), s * 0.05f, ink);
      p.Line(at(0, 0.3f), at(0, 0.95f), s * 0.05f, ink);
      p.Line(at(-0.95f, 0), at(-0.3f, 0), s * 0.05f, ink);
      p.Line(at(0.3f, 0), at(0.95f, 0), s * 0.05f, ink);
      p.FillCircle(c, s * 0.04f, ink);
      break;
  }
}

}  // namespace game

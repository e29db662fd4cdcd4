#pragma once
// A small 2D painter that makes the game's UI art in code: panels, buttons,
// titles and icons. Shapes are drawn with smooth (anti-aliased) edges from
// their distance functions and composed front over back, in the order they are
// painted. Coordinates are pixels of the picture, y downward, (0, 0) at the
// top-left corner; a pixel's centre is at (x + 0.5, y + 0.5).
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/gui/gui.h"

namespace game {

using platform::Color;
using platform::Rect;
using platform::Vector2;

// What a shape is filled with: one colour, or a gradient between two.
struct Paint {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  Color a = Color::white(), b = Color::white();
  Vector2 from{0, 0}, to{0, 0};  // linear: a at `from`, b at `to`; radial: centre and a point on the rim
  float radius = 0;

  static Paint Solid(Color c);
  static Paint Linear(Vector2 from, Color a, Vector2 to, Color b);
  // Top to bottom across a rect, the common case for buttons and panels.
  static Paint Vertical(const Rect& r, Color top, Color bottom);
  static Paint Radial(Vector2 centre, float radius, Color inner, Color outer);
  Color At(Vector2 p) const;
};

class Painter {
 public:
  Painter(int width, int height, Color background = Color::clear());
  int width() const { return width_; }
  int height() const { return height_; }

  void FillRect(const Rect& r, const Paint& paint);
  void FillRoundedRect(const Rect& r, float radius, const Paint& paint);
  // An outline of `thickness` lying inside the rect's edge.
  void StrokeRoundedRect(const Rect& r, float radius, float thickness, const Paint& paint);
  void FillCircle(Vector2 centre, float radius, const Paint& paint);
  // A ring whose middle line has `radius`.
  void Ring(Vector2 centre, float radius, float thickness, const Paint& paint);
  // Part of a ring from `fromDegrees` to `toDegrees` (0 = right, 90 = down), round ends.
  void Arc(Vector2 centre, float radius, float thickness, float fromDegrees, float toDegrees, const Paint& paint);
  // A line with round ends.
  void Line(Vector2 a, Vector2 b, float thickness, const Paint& paint);
  // Any simple polygon (even-odd rule).
  void FillPolygon(const std::vector<Vector2>& points, const Paint& paint);
  // A soft shadow of a rounded rect: `blur` pixels of fall-off, moved by `offset`.
  void DropShadow(const Rect& r, float radius, float blur, Vector2 offset, Color color);
  // Text in DejaVu Sans at `size` pixels (em), placed in `box` as `alignment` says.
  void Text(std::string_view text, const Rect& box, float size, bool bold, const Paint& paint,
            platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter);

  // The colour at a pixel (straight alpha), for tests and for reading back.
  Color At(int x, int y) const;
  // The picture as a texture for the GUI (clamped, smooth).
  platform::TexturePtr Finish(std::string name) const;

 private:
  // Paints every pixel of the box [x0, x1) x [y0, y1) with `coverage(p)` of `paint`.
  template <class Coverage>
  void Cover(float x0, float y0, float x1, float y1, const Paint& paint, Coverage coverage);
  void Blend(int x, int y, Color c, float coverage);

  int width_, height_;
  std::vector<float> px_;  // premultiplied RGBA
};

}  // namespace game

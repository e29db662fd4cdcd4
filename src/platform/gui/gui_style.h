#pragma once
// How a label or button looks: a background picture and text colour per state,
// the font size and weight, where the text sits, wrapping and padding.
// Screens keep their styles as fields (made by the UI art code); the style's
// name is what the draw record shows, so tests can tell buttons apart.
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/core/texture.h"

namespace platform {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
const char* TextAnchorName(TextAnchor anchor);

// The state a control is drawn in: hover while the pointer is over it, active
// while it is held down over it.
enum class ControlState { Normal, Hover, Active };
const char* ControlStateName(ControlState state);

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  Rect Remove(const Rect& r) const { return {r.x + left, r.y + top, r.width - left - right, r.height - top - bottom}; }
};

struct GUIStyleState {
  TexturePtr background;  // stretched over the control's rect; none draws nothing
  Color textColor = Color::white();
};

struct GUIStyle {
  // The text size used when fontSize is 0, in canvas units.
  static constexpr int kDefaultFontSize = 16;

  std::string name;
  GUIStyleState normal;
  // A state without a background borrows normal's background and text colour.
  GUIStyleState hover;
  GUIStyleState active;
  int fontSize = 0;  // canvas units; 0 = kDefaultFontSize
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  RectOffset padding;
  // Keys and pads may focus a button in this style and press it...
  bool focusable = true;
  // ...and Escape or B press the last one drawn in a back style: the screen's way back.
  bool backAction = false;
  // The part of the control's rect the picture shows as the button, in
  // fractions of the rect (x, y, width, height). A picture with clear margins
  // round its pill (a rect reaching over its neighbours) keeps the focus ring,
  // and the arrows' idea of where the button is, on the pill.
  Rect body{0, 0, 1, 1};

  GUIStyle() = default;
  explicit GUIStyle(std::string n) : name(std::move(n)) {}

  const GUIStyleState& StateFor(ControlState state) const;
  float effectiveFontSize() const { return fontSize > 0 ? static_cast<float>(fontSize) : kDefaultFontSize; }
  // The size `text` needs in this style, padding included (canvas units).
  Vector2 CalcSize(std::string_view text) const;
  // The height `text` needs at `width` (wrapping if the style wraps).
  float CalcHeight(std::string_view text, float width) const;
};

}  // namespace platform

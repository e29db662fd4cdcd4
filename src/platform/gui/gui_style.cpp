/*
 * Picks the look of a control for its state and measures text in canvas units, adding the style's
 * padding to what the font reports.
 */
#include "platform/gui/gui_style.h"

#include <limits>

#include "platform/gui/font.h"

namespace platform {

const char* TextAnchorName(TextAnchor a) {
  // The enum value is the index, so the order must follow TextAnchor: MiddleCenter is 4, "middle
  // center".
  static const char* names[] = {"upper left",   "upper center", "upper right",  "middle left", "middle center",
                                "middle right", "lower left",   "lower center", "lower right"};
  return names[static_cast<int>(a)];
}

const char* ControlStateName(ControlState s) {
  switch (s) {
    case ControlState::Normal: return "normal";
    case ControlState::Hover: return "hover";
    case ControlState::Active: return "active";
  }
  return "?";
}

const GUIStyleState& GUIStyle::StateFor(ControlState state) const {
  const GUIStyleState& s = state == ControlState::Hover ? hover : state == ControlState::Active ? active : normal;
  return s.background ? s : normal;
}

Vector2 GUIStyle::CalcSize(std::string_view text) const {
  Vector2 s = Fonts::Measure(text, effectiveFontSize(), bold);
  return {s.x + padding.left + padding.right, s.y + padding.top + padding.bottom};
}

float GUIStyle::CalcHeight(std::string_view text, float width) const {
  // An infinite width leaves nothing to wrap at, so `width` counts only for a wrapping style: 200
  // with 10 of padding on each side wraps at 180.
  const float inner = wordWrap ? width - padding.left - padding.right : std::numeric_limits<float>::infinity();
  return Fonts::MeasureWrapped(text, effectiveFontSize(), bold, inner).y + padding.top + padding.bottom;
}

}  // namespace platform

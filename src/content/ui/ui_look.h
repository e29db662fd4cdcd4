#pragma once
// The game's one look, in one place: the palette, the corner radius and the
// font scale every screen's art and styles are made with. Outdoors and warm:
// dark forest-slate panels with a brass edge, burnt-orange buttons, cream text.
// Sizes are in design-canvas units (1024 x 768).
#include "platform/core/math.h"

namespace game {

struct UiLook {
  using Color = platform::Color;

  // Panels and frames.
  Color panelTop{0.13f, 0.19f, 0.16f, 0.94f};
  Color panelBottom{0.07f, 0.10f, 0.09f, 0.94f};
  Color panelEdge{0.84f, 0.70f, 0.42f, 1.0f};  // brass
  Color shadow{0.0f, 0.0f, 0.0f, 0.45f};

  // Buttons: the main action, a second choice, a warning, a locked place.
  Color primaryTop{1.00f, 0.64f, 0.24f, 1.0f};
  Color primaryBottom{0.82f, 0.38f, 0.08f, 1.0f};
  Color primaryEdge{0.50f, 0.22f, 0.04f, 1.0f};
  Color secondaryTop{0.52f, 0.64f, 0.32f, 1.0f};
  Color secondaryBottom{0.30f, 0.41f, 0.17f, 1.0f};
  Color secondaryEdge{0.17f, 0.24f, 0.09f, 1.0f};
  Color dangerTop{0.90f, 0.30f, 0.22f, 1.0f};
  Color dangerBottom{0.62f, 0.12f, 0.09f, 1.0f};
  Color dangerEdge{0.36f, 0.06f, 0.04f, 1.0f};
  Color lockedTop{0.50f, 0.51f, 0.50f, 1.0f};
  Color lockedBottom{0.30f, 0.31f, 0.31f, 1.0f};
  Color lockedEdge{0.18f, 0.18f, 0.18f, 1.0f};
  // Hover lightens a button by this much, a press darkens it.
  float hoverLighten = 0.12f;
  float pressDarken = 0.18f;

  // Text.
  Color text{0.98f, 0.95f, 0.86f, 1.0f};     // cream, on panels and buttons
  Color textDim{0.74f, 0.74f, 0.66f, 1.0f};  // secondary lines
  Color ink{0.10f, 0.09f, 0.07f, 1.0f};      // dark text on light ground
  Color gold{1.00f, 0.83f, 0.27f, 1.0f};     // cash, stars, rewards
  Color good{0.55f, 0.86f, 0.36f, 1.0f};
  Color bad{0.95f, 0.36f, 0.28f, 1.0f};

  float cornerRadius = 18;  // buttons and panels
  float edgeWidth = 3;      // button and panel outlines
  float fontScale = 1.0f;   // multiplies every font size below
  float captionSize = 34;   // words baked into buttons
  float titleSize = 56;
  float bodySize = 24;
  float smallSize = 18;

  float FontSize(float base) const { return base * fontScale; }
};

// The look in force (one for the whole game).
const UiLook& Look();

}  // namespace game

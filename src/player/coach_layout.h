#pragma once
// Where the first hunt's tip cards go and where their arrows point. Pure
// rules on the tips' own 1024 x 768 canvas (top-left origin): the caller
// hands the HUD's pieces already carried onto that canvas, whatever corner
// each keeps to on the screen, so a card points at FIRE where FIRE is drawn
// on a wide screen too.
#include "platform/core/math.h"

namespace game {

enum class CoachMark { None, Look, Zoom, Fire, Lead, Health };

namespace rules {

inline constexpr float kCoachCanvasW = 1024, kCoachCanvasH = 768;
inline constexpr float kCoachCardW = 420, kCoachCardH = 76;
// The arrow's length: a card stands this far off what it names.
inline constexpr float kCoachArrow = 26;

// What a card must keep clear of and may point at, on the tips' canvas.
struct CoachScene {
  platform::Rect view{0, 0, kCoachCanvasW, kCoachCanvasH};  // the screen (wider than the canvas on a wide one)
  platform::Rect fire, zoom;
  platform::Rect crosshair;  // the middle of the view, which no card covers
  platform::Rect health;     // the health figure's panel; empty when the hunt shows none
  platform::Rect skip;       // the Skip tips button
  bool lookOnRight = false;  // the look area is the right half of the screen
};

struct CoachCardPlace {
  platform::Rect card;
  platform::Vector2 from, to;  // the arrow, from the card's edge toward what the card names
};

// The card and arrow of `mark`; every card is kept on the view and off FIRE,
// ZOOM, the crosshair and the Skip button.
CoachCardPlace PlaceCoachCard(CoachMark mark, const CoachScene& scene);
// The point on the edge of `card` nearest to `target` (not within a corner's
// round of the card), where an arrow to it leaves.
platform::Vector2 CoachArrowStart(const platform::Rect& card, platform::Vector2 target);
// The crosshair's square on the tips' canvas for a view.
platform::Rect CoachCrosshair(const platform::Rect& view);

}  // namespace rules
}  // namespace game

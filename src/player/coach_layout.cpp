#include "player/coach_layout.h"

#include <algorithm>
#include <cmath>

namespace game::rules {

using platform::Rect;
using platform::Vector2;

namespace {

constexpr float kMargin = 10;  // off the screen's edge
// How far in from a card's corner an arrow may leave: its rounded corner.
constexpr float kCornerX = 20, kCornerY = 14;

bool Overlap(const Rect& a, const Rect& b) {
  if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0) return false;
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool OnView(const Rect& r, const Rect& view) {
  return r.x >= view.x + kMargin - 0.5f && r.x + r.width <= view.x + view.width - kMargin + 0.5f &&
         r.y >= view.y + kMargin - 0.5f && r.y + r.height <= view.y + view.height - kMargin + 0.5f;
}

bool Clear(const Rect& r, const CoachScene& s) {
  return OnView(r, s.view) && !Overlap(r, s.fire) && !Overlap(r, s.zoom) && !Overlap(r, s.crosshair) &&
         !Overlap(r, s.skip);
}

// `x` kept so a card of the usual width stays on the view.
float OnViewX(float x, const Rect& view) {
  return std::clamp(x, view.x + kMargin, view.x + view.width - kMargin - kCoachCardW);
}

Vector2 Middle(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// The card over a button's column, its arrow down onto the button's top
// edge; raised further when that would cover the crosshair or the other
// button (a large UI scale on a narrow screen).
CoachCardPlace Above(const Rect& button, const CoachScene& s) {
  CoachCardPlace p;
  p.to = {button.x + button.width / 2, button.y - 4};
  p.card = {OnViewX(p.to.x - kCoachCardW / 2, s.view), p.to.y - kCoachArrow - kCoachCardH, kCoachCardW, kCoachCardH};
  for (int i = 0; i < 12 && !Clear(p.card, s) && p.card.y > s.view.y + kMargin; ++i) p.card.y -= 20;
  return p;
}

}  // namespace

Rect CoachCrosshair(const Rect& view) {
  const Vector2 c = Middle(view);
  return {c.x - 40, c.y - 40, 80, 80};
}

Vector2 CoachArrowStart(const Rect& card, Vector2 target) {
  const float left = card.x, right = card.x + card.width, top = card.y, bottom = card.y + card.height;
  // How far the target lies outside each side; the side it is farthest past is the one it faces.
  const float dx = target.x < left ? left - target.x : target.x > right ? target.x - right : 0;
  const float dy = target.y < top ? top - target.y : target.y > bottom ? target.y - bottom : 0;
  const float alongX = std::clamp(target.x, left + kCornerX, right - kCornerX);
  const float alongY = std::clamp(target.y, top + kCornerY, bottom - kCornerY);
  if (dy >= dx) return {alongX, target.y < top ? top : bottom};
  return {target.x < left ? left : right, alongY};
}

CoachCardPlace PlaceCoachCard(CoachMark mark, const CoachScene& s) {
  CoachCardPlace p;
  switch (mark) {
    case CoachMark::Zoom: p = Above(s.zoom, s); break;
    case CoachMark::Fire: p = Above(s.fire, s); break;
    case CoachMark::Look: {
      // In the middle of the look area, below the crosshair's row, the arrow
      // down into the area a drag turns the view from.
      const float middle = s.view.x + s.view.width * (s.lookOnRight ? 0.75f : 0.25f);
      const float outward = s.lookOnRight ? 40.0f : -40.0f;  // off the crosshair
      p.card = {OnViewX(middle - kCoachCardW / 2 + outward, s.view), s.crosshair.y + s.crosshair.height + 16,
                kCoachCardW, kCoachCardH};
      p.to = {p.card.x + kCoachCardW / 2, p.card.y + kCoachCardH + kCoachArrow + 14};
      break;
    }
    case CoachMark::Health: {
      // Under the health figure, the arrow up onto it; beside it when that is
      // not clear (a short screen with a large UI scale brings FIRE or ZOOM
      // up to it), raised over the crosshair's row if need be.
      const Vector2 mid = Middle(s.health);
      const Vector2 under{mid.x, s.health.y + s.health.height + 4}, beside{s.health.x + s.health.width + 4, mid.y};
      const float besideX = beside.x + kCoachArrow;
      const CoachCardPlace tries[] = {
          {{OnViewX(s.health.x, s.view), under.y + kCoachArrow, kCoachCardW, kCoachCardH}, {}, under},
          {{besideX, mid.y - kCoachCardH / 2, kCoachCardW, kCoachCardH}, {}, beside},
          {{besideX, s.crosshair.y - 8 - kCoachCardH, kCoachCardW, kCoachCardH}, {}, beside},
      };
      p = tries[0];
      for (const CoachCardPlace& t : tries)
        if (Clear(t.card, s)) {
          p = t;
          break;
        }
      break;
    }
    case CoachMark::Lead:
    case CoachMark::None:
      // Over the crosshair, pointing down at it: where the lead is taken.
      p.to = {s.crosshair.x + s.crosshair.width / 2, s.crosshair.y - 6};
      p.card = {p.to.x - kCoachCardW / 2, p.to.y - kCoachArrow - kCoachCardH, kCoachCardW, kCoachCardH};
      break;
  }
  p.from = CoachArrowStart(p.card, p.to);
  return p;
}

}  // namespace game::rules

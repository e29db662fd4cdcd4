#pragma once
// A look region of the screen and the drag reading over it: a plain value, not
// a component. The reference point follows the finger halfway each frame, so a
// finger that stops but stays down keeps turning the view with halving steps.
#include <span>

#include "platform/core/math.h"
#include "platform/input/input.h"

namespace game {

class TouchScreenVal {
 public:
  TouchScreenVal() = default;
  explicit TouchScreenVal(platform::Rect area) : AreaTouch(area) {}

  // Region whose touches count: screen pixels, origin at the LOWER left, and
  // unlike platform::Rect both far edges belong to it.
  platform::Rect AreaTouch;
  platform::Vector2 controllerPositionTemp{0, 0};  // reference point (top-left origin)
  platform::Vector2 controllerPositionNext{0, 0};  // latest finger point (top-left origin)

  // This frame's drag in pixels (x right, y down) from the touches of the input.
  platform::Vector2 OnDragDirection(bool fixdrag);
  // The same over given touches on a screen `screenHeight` pixels high.
  platform::Vector2 OnDragDirection(bool fixdrag, std::span<const platform::Touch> touches, float screenHeight);

  bool Contains(platform::Vector2 lowerLeftPoint) const;
};

}  // namespace game

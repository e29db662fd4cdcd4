#include "player/look_region.h"

#include "platform/gui/gui.h"

namespace game {

using platform::TouchPhase;
using platform::Vector2;

bool TouchScreenVal::Contains(Vector2 p) const {
  return p.x >= AreaTouch.x && p.x <= AreaTouch.x + AreaTouch.width && p.y >= AreaTouch.y &&
         p.y <= AreaTouch.y + AreaTouch.height;
}

Vector2 TouchScreenVal::OnDragDirection(bool fixdrag) {
  return OnDragDirection(fixdrag, platform::Input::touches(), static_cast<float>(platform::Screen::height));
}

Vector2 TouchScreenVal::OnDragDirection(bool fixdrag, std::span<const platform::Touch> touches, float screenHeight) {
  Vector2 movement{0, 0};
  for (const platform::Touch& t : touches) {
    if (!Contains(t.position)) continue;
    const Vector2 p{t.position.x, screenHeight - t.position.y};
    if (t.phase == TouchPhase::Began) {
      controllerPositionTemp = p;
      controllerPositionNext = p;
      continue;
    }
    controllerPositionNext = p;
    // The last finger in the region wins: movements are not summed.
    movement = controllerPositionNext - controllerPositionTemp;
    if (fixdrag) controllerPositionTemp += (controllerPositionNext - controllerPositionTemp) * 0.5f;
  }
  return movement;
}

}  // namespace game

#include "player/mouse_looking.h"

#include <cmath>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/gui/gui.h"
#include "player/look_rules.h"

namespace game {

using platform::Time;

void MouseLooking::Start() {
  const float W = static_cast<float>(platform::Screen::width), H = static_cast<float>(platform::Screen::height);
  touch = TouchScreenVal({W / 2, 0, W, H});
  originalRotation = transform()->localRotation;
}

void MouseLooking::Update() {
  platform::Screen::lockCursor = true;
  sensitivityY = sensitivityX;
  // Two reads of one drag: the first pulls the reference point halfway, so the
  // second, the vertical one, sees half the movement. Looking up and down
  // answering half as strongly as turning is how this look has always felt.
  const platform::Vector2 across = touch.OnDragDirection(true);
  const platform::Vector2 upDown = touch.OnDragDirection(true);
  TurnView(across.x, upDown.y);
}

}  // namespace game

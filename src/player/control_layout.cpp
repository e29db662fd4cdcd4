#include "player/control_layout.h"

#include <algorithm>
#include <cmath>

namespace game::rules {

using platform::Rect;
using platform::Vector2;

namespace {
constexpr float kCanvasW = 1024;
const Rect kFire{1024 - 141, 768 - 171, 120, 140};
const Rect kZoom{30, 600, 120, 140};
// FIRE starts at x 883 and is 120 wide, so mirrored it starts at 1024 - 883 - 120 = 21.
Rect Mirror(const Rect& r) { return {kCanvasW - r.x - r.width, r.y, r.width, r.height}; }
}  // namespace

TouchLayout LayoutFor(bool leftHanded) {
  if (!leftHanded) return {kFire, kZoom, false};
  return {Mirror(kFire), Mirror(kZoom), true};
}

Rect LookArea(bool leftHanded, float w, float h) {
  return leftHanded ? Rect{w / 2, 0, w / 2, h} : Rect{0, 0, w / 2, h};
}

Vector2 StickResponse(Vector2 stick) {
  const float length = std::sqrt(stick.x * stick.x + stick.y * stick.y);
  // This also keeps a zero length out of the division below.
  if (length <= kStickDeadZone) return {0, 0};
  const float past = std::min(1.0f, (length - kStickDeadZone) / (1.0f - kStickDeadZone));
  return stick / length * (past * past);
}

platform::Vector2 KeyLook(bool left, bool right, bool up, bool down) {
  return {static_cast<float>(right) - static_cast<float>(left), static_cast<float>(down) - static_cast<float>(up)};
}

}  // namespace game::rules

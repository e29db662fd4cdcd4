#pragma once
// Where the touch controls of a hunting level sit, for right- and left-handed
// players, and how the gamepad's right stick turns into a look step. Pure
// rules: no engine calls.
#include "platform/core/math.h"

namespace game::rules {

// The controls on the 1024 x 768 canvas of the touch controller (top-left origin).
struct TouchLayout {
  platform::Rect fire;
  platform::Rect zoom;
  bool lookOnRight = false;  // the look area is the right half (else the left)
};

// Right-handed: FIRE bottom right, ZOOM bottom left, the look area the left
// half. Left-handed: the same mirrored.
TouchLayout LayoutFor(bool leftHanded);
// The look area on a W x H screen, in the lower-left-origin pixels touches use.
platform::Rect LookArea(bool leftHanded, float screenWidth, float screenHeight);

// The stick's response: nothing inside the dead zone, then the square of how
// far past it the stick is pushed (fine aim near the centre, a fast turn at the
// rim), along the stick's own direction. Length at most 1.
inline constexpr float kStickDeadZone = 0.15f;
platform::Vector2 StickResponse(platform::Vector2 stick);
// The look's turn at full tilt, degrees per second, before the setting and the
// scope's slowing.
inline constexpr float kStickDegreesPerSecond = 150.0f;
// The look keys: held, a steady turn (behind the scope the look's own
// slowing makes it finer), each of x and y -1, 0 or 1 (right and down
// positive, as the stick reads; opposite keys cancel).
inline constexpr float kKeyDegreesPerSecond = 60.0f;
platform::Vector2 KeyLook(bool left, bool right, bool up, bool down);
// Held Fine aim: the stick and the keys turn at this share of their rate.
inline constexpr float kFineAim = 0.3f;

}  // namespace game::rules

/*
 * Turns look angles and movement speeds into limited angles and small periodic offsets. The
 * functions keep no state, so the same input gives the same result.
 */
#include "player/look_rules.h"

#include <algorithm>
#include <cmath>

namespace game::rules {

float ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return std::clamp(angle, min, max);
}

// Both comparisons are strict and come after the halving: a speed of 12 gives s = 6 and still gets
// {1, 1}.
Bob CameraBobFor(float controllerSpeed) {
  const float s = controllerSpeed * 0.5f;
  if (s > 6) return {2.0f, 1.8f};
  if (s > 1) return {1.0f, 1.0f};
  return {1.0f, 0.0f};
}

Bob RifleSwayFor(float motorSpeed) {
  const float s = std::clamp(motorSpeed * 0.5f, 0.0f, 10.0f);
  if (s > 5) return {0.2f, 1.4f};
  if (s >= 2) return {0.1f, 1.0f};
  return {0.05f, 0.0f};
}

platform::Vector3 BobOffset(Bob bob, double t) {
  const double ft = bob.frequency * t;
  return {bob.amplitude * static_cast<float>(std::sin(ft * 5.0)) * 0.2f,
          bob.amplitude * static_cast<float>(std::cos(ft * 10.0)) * 0.3f, 0.0f};
}

}  // namespace game::rules

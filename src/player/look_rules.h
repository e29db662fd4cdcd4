#pragma once
// The look's pure rules: the angle clamp, the camera bob and rifle sway
// amplitudes by speed, and the bob offset they drive. No engine calls here.
#include "platform/core/math.h"

namespace game::rules {

// Brings an angle back by one turn when it is past a full turn either way, then
// clamps it. Only one turn is taken off: the look never gets further than that.
float ClampAngle(float angle, float min, float max);

// Amplitude and frequency of a bob or a sway.
struct Bob {
  float amplitude = 0;
  float frequency = 0;
  bool operator==(const Bob&) const = default;
};

// The camera's bob by half the character's speed: running shakes it more and
// faster; standing still leaves it resting at the top of its swing.
Bob CameraBobFor(float controllerSpeed);
// The rifle's sway by half the motor's speed, capped at 10.
Bob RifleSwayFor(float motorSpeed);
// Where a bobbing thing sits relative to its rest at game time t:
// (a sin(5 f t) 0.2, a cos(10 f t) 0.3, 0).
platform::Vector3 BobOffset(Bob bob, double t);

}  // namespace game::rules

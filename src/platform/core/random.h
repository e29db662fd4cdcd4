#pragma once
// The game's random numbers: one seeded generator (--seed N) so a run can be replayed.
#include <cstdint>

#include "platform/core/math.h"

namespace platform {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  // Integers in [min, max) (max excluded), as game code expects of an int range.
  static int Range(int min, int maxExclusive);
  // Floats in [min, max] (both included).
  static float Range(float min, float max);
  static float value();  // [0, 1]
  static Quaternion rotation();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  static Vector2 insideUnitCircle();
};

}  // namespace platform

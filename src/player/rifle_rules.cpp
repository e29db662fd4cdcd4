/*
 * Answers the rifle's questions from the arguments alone, leaving saved state to the caller.
 */
#include "player/rifle_rules.h"

namespace game::rules {

std::optional<int> ShotsPerBolt(int gun) {
  switch (gun) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    case 5: return 8;
    case 6: return 6;
    case 7: return 10;
    default: return std::nullopt;
  }
}

float ZoomSensitivity(float zoomFov, float mouseSensitive) { return zoomFov * mouseSensitive * 0.16f / 10.0f; }

// A delta of 0 also steps down. With 4 steps, index 3 stays at 3 on a press up.
int StepZoom(int index, int delta, int steps) {
  if (delta >= 1) {
    if (index < steps - 1) return index + 1;
    return index;
  }
  if (index > 0) return index - 1;
  return index;
}

}  // namespace game::rules

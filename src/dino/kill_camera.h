#pragma once
// The slow motion a hit on a dinosaur brings: the action camera shown, the game
// slowed to a tenth, the rifle hidden, and a second of game time later all put
// back. The action camera, when the scene has one, owns the time scale (it
// eases it every frame), so the slow motion is asked of it rather than written
// over its head; without one the time scale is set here directly.
#include "platform/core/game_object.h"

namespace game {

class KillCamera {
 public:
  static constexpr float kSlowScale = 0.1f;
  static constexpr double kHold = 1.0;  // game seconds: ten real seconds at a tenth

  // Starts the slow motion for one hit. `actionCam` and `gun` may be null.
  static void Begin(platform::GameObject* actionCam, platform::GameObject* gun);
  // Ends it: the camera hidden, full speed again, the rifle back. Full speed is
  // not forced over a stopped game (a mission result holds the time scale at 0).
  // Hits close together overlap: only the last hold to end lets go.
  static void End(platform::GameObject* actionCam, platform::GameObject* gun);

  // Holds begun and not yet ended; a new scene starts from none.
  static int holds();
  static void Reset();

 private:
  static inline int holds_ = 0;
};

}  // namespace game

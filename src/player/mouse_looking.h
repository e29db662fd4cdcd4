#pragma once
// A self-contained look for screens without the player rig: it reads its own
// region, the right half of the screen, and turns its object. It reads the
// drag twice a frame, the second time after the first has already pulled the
// reference point halfway, so looking up and down answers half as strongly as
// turning. It locks the cursor every frame and has no bob.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "player/look_turn.h"
#include "player/look_region.h"

namespace game {

// sensitivityY follows sensitivityX every frame.
class MouseLooking : public LookTurn {
 public:
  TouchScreenVal touch;

  void Start() override;
  void Update() override;
};

}  // namespace game

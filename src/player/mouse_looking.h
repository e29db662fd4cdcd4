#pragma once
// A self-contained look for screens without the player rig: it reads its own
// region, the right half of the screen, and turns its object. It reads the
// drag twice a frame, the second time after the first has already pulled the
// reference point halfway, so looking up and down answers half as strongly as
// turning. It locks the cursor every frame and has no bob.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "player/touch_screen_val.h"

namespace game {

class MouseLooking : public platform::Behaviour {
 public:
  float sensitivityX = 15, sensitivityY = 15;  // Y follows X every frame
  float minimumX = -360, maximumX = 360;
  float minimumY = -60, maximumY = 60;
  float noiseX = 0.1f, noiseY = 0.1f;
  bool Noise = false;
  float rotationX = 0, rotationY = 0;
  float rotationXtemp = 0, rotationYtemp = 0;
  platform::Quaternion originalRotation{1, 0, 0, 0};
  float noisedeltaX = 0, noisedeltaY = 0;
  float stunY = 0;
  float breathHolderValtarget = 1, breathHolderVal = 1;
  TouchScreenVal touch;

  void Start() override;
  void Update() override;
};

}  // namespace game

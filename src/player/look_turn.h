#pragma once
// What the two look controllers share (FPSController with the player rig,
// MouseLooking on screens without it): the view's angles and limits, the
// scope's breathing sway, the recoil, and one frame's turn of the view.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace game {

class LookTurn : public platform::Behaviour {
 public:
  float sensitivityX = 15, sensitivityY = 15;  // degrees per pixel per second
  float minimumX = -360, maximumX = 360;       // yaw
  float minimumY = -60, maximumY = 60;         // pitch
  float noiseX = 0.1f, noiseY = 0.1f;          // scope sway strength
  bool Noise = false;                          // scope sway on (the rifle sets it while zoomed)

  float rotationX = 0, rotationY = 0;
  float rotationXtemp = 0, rotationYtemp = 0;
  platform::Quaternion originalRotation{1, 0, 0, 0};
  float noisedeltaX = 0, noisedeltaY = 0;
  float stunY = 0;  // recoil: extra upward pitch, losing a twentieth each frame
  float breathHolderValtarget = 1, breathHolderVal = 1;

 protected:
  // One frame: the recoil fades, the sway drifts (while Noise is on), the yaw
  // turns by `yawPixels` and the pitch by `pitchPixels` times their
  // sensitivities, a full turn either way starts the yaw afresh, both angles
  // are clamped, and the object's local rotation is set from them.
  void TurnView(float yawPixels, float pitchPixels);
};

}  // namespace game

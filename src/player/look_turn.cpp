/*
 * Adds each frame's drag to the angles kept from the frame before, then rebuilds the local
 * rotation from originalRotation, so rounding never piles up in the quaternion. Sway goes into the
 * kept angles, recoil only into the rotation.
 */
#include "player/look_turn.h"

#include <cmath>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "player/look_rules.h"

namespace game {

void LookTurn::TurnView(float yawPixels, float pitchPixels) {
  using platform::Time;
  const float dt = Time::deltaTime;
  stunY -= stunY / 20.0f;
  if (!Noise) {
    noisedeltaX = 0;
    noisedeltaY = 0;
  } else {
    const float t = static_cast<float>(Time::time);
    const int r = platform::Random::Range(-10, 10);
    const int r2 = platform::Random::Range(-10, 10);
    // Moves the sway a hundredth of the way to a new random target, so it wanders instead of
    // jumping.
    noisedeltaX += (noiseX * std::cos(t) * static_cast<float>(r) / 5.0f - noisedeltaX) / 100.0f;
    noisedeltaY += (noiseY * std::sin(t) * static_cast<float>(r2) / 5.0f - noisedeltaY) / 100.0f;
  }
  rotationX = rotationXtemp + yawPixels * sensitivityX * dt + noisedeltaX * breathHolderVal;
  rotationY = rotationYtemp - pitchPixels * sensitivityY * dt + noisedeltaY * breathHolderVal;
  // A full turn either way starts the yaw afresh, so it never runs away.
  if (rotationX >= 360 || rotationX <= -360) {
    rotationX = 0;
    rotationXtemp = 0;
  }
  rotationX = rules::ClampAngle(rotationX, minimumX, maximumX);
  rotationY = rules::ClampAngle(rotationY, minimumY, maximumY);
  rotationYtemp = rules::ClampAngle(rotationYtemp, minimumY, maximumY);
  transform()->localRotation = originalRotation * platform::AngleAxis(rotationX, platform::vec3::up) *
                               platform::AngleAxis(rotationY + stunY, platform::vec3::left);
  // Kept without stunY: as the recoil fades, the view sinks back to the pitch it had.
  rotationXtemp = rotationX;
  rotationYtemp = rotationY;
  // Closes a tenth of the gap per frame: from 1 toward 0 it goes 0.9, then 0.81.
  breathHolderVal += (breathHolderValtarget - breathHolderVal) / 10.0f;
}

}  // namespace game

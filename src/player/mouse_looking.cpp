#include "player/mouse_looking.h"

#include <cmath>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/gui/gui.h"
#include "player/look_rules.h"

namespace game {

using platform::Time;

void MouseLooking::Start() {
  const float W = static_cast<float>(platform::Screen::width), H = static_cast<float>(platform::Screen::height);
  touch = TouchScreenVal({W / 2, 0, W, H});
  originalRotation = transform()->localRotation;
}

void MouseLooking::Update() {
  platform::Screen::lockCursor = true;
  const float dt = Time::deltaTime;
  sensitivityY = sensitivityX;
  stunY -= stunY / 20.0f;
  if (!Noise) {
    noisedeltaX = 0;
    noisedeltaY = 0;
  } else {
    const float t = static_cast<float>(Time::time);
    const int r = platform::Random::Range(-10, 10);
    const int r2 = platform::Random::Range(-10, 10);
    noisedeltaX += (noiseX * std::cos(t) * static_cast<float>(r) / 5.0f - noisedeltaX) / 100.0f;
    noisedeltaY += (noiseY * std::sin(t) * static_cast<float>(r2) / 5.0f - noisedeltaY) / 100.0f;
  }
  const platform::Vector2 across = touch.OnDragDirection(true);
  const platform::Vector2 upDown = touch.OnDragDirection(true);
  rotationX = rotationXtemp + across.x * sensitivityX * dt + noisedeltaX * breathHolderVal;
  rotationY = rotationYtemp - upDown.y * sensitivityY * dt + noisedeltaY * breathHolderVal;
  if (rotationX >= 360 || rotationX <= -360) {
    rotationX = 0;
    rotationXtemp = 0;
  }
  rotationX = rules::ClampAngle(rotationX, minimumX, maximumX);
  rotationY = rules::ClampAngle(rotationY, minimumY, maximumY);
  rotationYtemp = rules::ClampAngle(rotationYtemp, minimumY, maximumY);
  transform()->localRotation = originalRotation * platform::AngleAxis(rotationX, platform::vec3::up) *
                               platform::AngleAxis(rotationY + stunY, platform::vec3::left);
  rotationXtemp = rotationX;
  rotationYtemp = rotationY;
  breathHolderVal += (breathHolderValtarget - breathHolderVal) / 10.0f;
}

}  // namespace game

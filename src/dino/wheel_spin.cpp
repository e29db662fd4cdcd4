#include "dino/wheel_spin.h"

#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace game {

void TyreRotation::Update() {
  // Scaled by the time scale so the wheels stand still while the game is paused
  // or a result is up, and turn slowly in slow motion.
  transform()->Rotate(platform::Vector3(kDegreesPerFrame * platform::Time::timeScale, 0, 0), platform::Space::Self);
}

}  // namespace game

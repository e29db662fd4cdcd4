#include "player/rifle_turntable.h"

#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace game {

void Weapon_Rotation::Start() { platform::Time::timeScale = 1; }

void Weapon_Rotation::Update() {
  transform()->Rotate(platform::vec3::up, 100.0f * platform::Time::deltaTime, platform::Space::World);
}

}  // namespace game

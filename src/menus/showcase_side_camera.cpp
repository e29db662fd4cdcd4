#include "menus/showcase_side_camera.h"

#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace game {

void CamRotation::Start() {
  if (platform::Transform* parent = transform()->parent()) paren = parent->gameObject();
}

void CamRotation::Update() {
  transform()->Translate({60.0f * platform::Time::deltaTime, 0, 0}, platform::Space::Self);
  if (platform::GameObject* p = paren.get()) transform()->LookAt(p->transform()->position());
}

}  // namespace game

#include "menus/showcase_orbit_camera.h"

#include "platform/core/transform.h"

namespace game {

void Cameramove_New::Start() { target = platform::GameObject::FindWithTag("0"); }

void Cameramove_New::Update() {
  platform::GameObject* t = target.get();
  if (!t) return;
  // Per frame, not per second: the orbit's pace follows the frame rate the game asks for.
  x += 0.3f;
  const platform::Quaternion rotation = platform::Euler(42, x, 0);
  transform()->SetRotation(rotation);
  transform()->SetPosition(t->transform()->position() + rotation * platform::Vector3(0, 0, -distance));
}

}  // namespace game

#include "effects/billboard.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/render.h"

namespace game {

using namespace platform;

void BillboardScript::Update() {
  Camera* cam = Camera::main();
  if (!cam) return;
  transform()->LookAt(cam->transform()->position());
  transform()->Rotate(Vector3(90, 0, 0), Space::Self);
}

}  // namespace game

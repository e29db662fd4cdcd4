#include "effects/click_to_move.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/render/render.h"

namespace game {

using namespace platform;

void ClickToMove::Start() {
  // Without a click yet, stay put rather than slide to the origin.
  targetPosition = transform()->position();
}

void ClickToMove::Update() {
  if (Input::GetMouseButtonDown(0)) {
    if (Camera* cam = Camera::main()) {
      const Vector3 mouse = Input::mousePosition();
      Vector3 origin, dir;
      cam->ScreenPointToRay({mouse.x, mouse.y}, origin, dir);
      const float planeY = transform()->position().y;
      // The level plane through the object; a ray parallel to it or pointing away misses.
      if (std::fabs(dir.y) > 1e-6f) {
        const float along = (planeY - origin.y) / dir.y;
        if (along > 0) {
          targetPosition = origin + dir * along;
          transform()->LookAt(targetPosition);
        }
      }
    }
  }
  transform()->SetPosition(Lerp(transform()->position(), targetPosition, Time::deltaTime * static_cast<float>(smooth)));
}

}  // namespace game

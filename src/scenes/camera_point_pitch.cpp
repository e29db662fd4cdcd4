#include "scenes/camera_point_pitch.h"

#include "platform/core/game_object.h"
#include "player/first_person_look.h"

namespace game {

using namespace platform;

void CameraPointPitch::Start() {
  Transform* p = player.get();
  if (!p) return;
  auto* look = p->gameObject()->GetComponent<FPSController>();
  if (!look) return;
  for (const auto& [point, pitch] : points) {
    const Transform* t = point.get();
    if (!t || Distance(t->position(), p->position()) > kOnPoint) continue;
    look->rotationYtemp = pitch;
    return;
  }
}

}  // namespace game

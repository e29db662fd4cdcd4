#include "player/kill_bonus_text.h"

#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace game {

using namespace platform;

void BonusTextLookAt::Awake() {
  Destroy(gameObject(), kLifetime);
  // Detached, it stays over the spot of the kill instead of following a falling body.
  transform()->SetParent(nullptr, true);
}

void BonusTextLookAt::Update() {
  transform()->Translate(Vector3(0, kRiseSpeed * Time::deltaTime, 0), Space::World);
  if (GameObject* c = cam.get()) transform()->LookAt(c->transform()->position());
}

}  // namespace game

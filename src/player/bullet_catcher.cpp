#include "player/bullet_catcher.h"

#include "platform/physics/physics.h"

namespace game {

using namespace platform;

bool CatchBullet(const Collision& collision) {
  GameObject* other = collision.gameObject.get();
  if (!other || !other->CompareTag("Bullet")) return false;
  Destroy(other);
  return true;
}

void BulletHit::Start() { hitbullet = false; }

void BulletHit::OnCollisionEnter(const Collision& collision) {
  if (CatchBullet(collision)) hitbullet = true;
}

void Bulletdestroy::OnCollisionEnter(const Collision& collision) { CatchBullet(collision); }

}  // namespace game

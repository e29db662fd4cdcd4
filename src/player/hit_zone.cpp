#include "player/hit_zone.h"

#include "platform/nav/nav.h"
#include "player/hit_sound.h"

namespace game {

using namespace platform;

void AS_BulletHiter::Awake() {
  // Zones placed without a root stand for themselves, so the action camera always has one.
  if (!RootObject) RootObject = gameObject();
}

void AS_BulletHiter::OnHit(const RaycastHit& /*hit*/, AS_Bullet* /*bullet*/) {}

void AS_BulletHiter::AddAudio(Vector3 point) {
  GameObject* sound = GameObject::Create("SoundHit");
  sound->transform()->SetPosition(point);
  sound->transform()->SetRotation(IdentityRotation());
  auto* source = sound->AddComponent<AudioSource>();
  // Heard where the bullet struck: loud from the action camera beside it, and
  // from the player's place as far off as it is (a fifth as loud at 100 units,
  // and duller, as the device lets the air take the highs off far sounds).
  source->spatialBlend = 1.0f;
  source->minDistance = 12.0f;
  source->maxDistance = 500.0f;
  source->rolloff = 0.5f;
  auto* player = sound->AddComponent<AS_SoundOnHit>();
  player->Sounds = Sounds;
  Destroy(sound, kSoundLifetime);
}

std::string AS_BulletHiter::StruckName(const RaycastHit& hit) const {
  if (Collider* c = hit.collider.get()) return c->gameObject()->name;
  return gameObject()->name;
}

void AS_BulletHiter::WakePatrol(GameObject* root) {
  if (!root) return;
  for (auto* sleeper : root->GetComponents<WakesOnHit>()) sleeper->WakeOnHit();
  if (auto* agent = root->GetComponent<NavMeshAgent>()) agent->SetEnabled(true);
}

}  // namespace game

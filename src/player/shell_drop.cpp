/*
 * Answers each collision with a random sound and an optional puff, while Update keeps the pitch at
 * the current time scale.
 */
#include "player/shell_drop.h"

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace game {

void ShellDrop::Start() {
  // The source is taken only when there are sounds, because the collision handler tests the source
  // alone before it picks an index.
  if (auto* source = GetComponent<platform::AudioSource>(); source && !Sounds.empty()) audiosource = source;
}

void ShellDrop::Update() {
  if (platform::AudioSource* source = audiosource.get()) source->pitch = platform::Time::timeScale;
}

void ShellDrop::OnCollisionEnter(const platform::Collision&) {
  if (platform::AudioSource* source = audiosource.get()) {
    const int pick = platform::Random::Range(0, static_cast<int>(Sounds.size()));
    source->PlayOneShot(Sounds[static_cast<std::size_t>(pick)]);
  }
  if (ParticleHit.valid()) {
    platform::GameObject* puff = platform::Instantiate(ParticleHit, transform()->position(), transform()->rotation());
    // The delayed destroy keeps puffs from piling up.
    if (puff) platform::Destroy(puff, 3);
  }
}

}  // namespace game

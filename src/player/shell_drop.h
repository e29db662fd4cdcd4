#pragma once
// A spent case thrown out of the rifle's action: it tinkles on every contact,
// slower and deeper in slow motion, and may leave a small puff where it lands.
// Cases sound whatever the effects switch says.
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/component.h"
#include "platform/core/prefab.h"

namespace game {

class ShellDrop : public platform::Behaviour {
 public:
  platform::Ref<platform::AudioSource> audiosource;  // its own, taken at start when it has sounds
  platform::Prefab ParticleHit;                      // puff on contact, if set
  std::vector<platform::AudioClipPtr> Sounds;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace game

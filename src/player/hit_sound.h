#pragma once
// Plays a hit sound once, at a pitch that follows the slow motion: a hit heard
// at a low time scale sounds slower and deeper and speeds up as time returns to
// normal. Hit sounds play whatever the sound-effects switch says.
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/component.h"

namespace game {

class AS_SoundOnHit : public platform::Behaviour {
 public:
  platform::Ref<platform::AudioSource> audiosource;  // found on its own object at start
  std::vector<platform::AudioClipPtr> Sounds;        // copied in by the zone that was hit

 protected:
  // The player needs a source to play through: adding the component adds one.
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // A source and at least one clip: otherwise the player stays silent.
  bool CanPlay() const;
};

}  // namespace game

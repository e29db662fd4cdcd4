#include "player/hit_sound.h"

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "player/ballistics.h"

namespace game {

using namespace platform;

void AS_SoundOnHit::Awake() {
  if (!GetComponent<AudioSource>()) gameObject()->AddComponent<AudioSource>();
}

bool AS_SoundOnHit::CanPlay() const { return audiosource && !Sounds.empty(); }

void AS_SoundOnHit::Start() {
  audiosource = GetComponent<AudioSource>();
  if (!CanPlay()) return;
  audiosource->pitch = ballistics::HitSoundPitch(Time::timeScale);
  const AudioClipPtr& clip = Sounds[static_cast<std::size_t>(Random::Range(0, static_cast<int>(Sounds.size())))];
  if (clip) audiosource->PlayOneShot(clip);
}

void AS_SoundOnHit::Update() {
  if (!CanPlay()) return;
  audiosource->pitch = ballistics::HitSoundPitch(Time::timeScale);
}

}  // namespace game

#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/audio/music_carry.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace platform {
namespace {
std::uint64_t g_nextVoice = 1;
// Seconds for music taken back mid-fade to come up to its full volume.
constexpr float kFadeBack = 0.5f;
}  // namespace

const std::vector<AudioSource*>& AudioSource::All() { return Registry<AudioSource>::All(); }

void AudioSource::EngineAwake() {
  Behaviour::EngineAwake();
  InstallAudioModule();
  registry_.Join(this);
}

void AudioSource::EngineDestroy() {
  registry_.Leave();
  Behaviour::EngineDestroy();
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  // Going with its object (as when the scene is left): music plays on for the next scene to take up.
  if (group == AudioGroup::Music && !paused_ && gameObject() && gameObject()->isDestroyed())
    MusicCarry::Hand(main_, volume, loop);
  Stop();
}

bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Debug::Log("audio", std::string(what) + " on the disabled audio source of '" +
                          (gameObject() ? gameObject()->name : "?") + "' plays nothing");
  return false;
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  if (!clip) {
    Debug::Log("audio", "Play on '" + gameObject()->name + "' without a clip");
    return;
  }
  paused_ = false;
  if (group == AudioGroup::Music && MusicCarry::Take(clip, main_)) return;
  main_.clip = clip;
  main_.time = 0;
  main_.fade = 1;
  main_.volumeScale = 1;
  main_.playing = true;
  main_.fresh = true;
  main_.id = g_nextVoice++;
  paused_ = false;
}

void AudioSource::Stop() {
  main_.playing = false;
  main_.time = 0;
  main_.clip.reset();
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::Pause() {
  // With nothing sounding the flag stays off, so a later one-shot is not held by an early Pause.
  if (main_.playing || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const AudioClipPtr& sound, float volumeScale) {
  if (!CanPlay("PlayOneShot")) return;
  if (!sound) {
    Debug::Log("audio", "PlayOneShot on '" + gameObject()->name + "' without a clip");
    return;
  }
  Voice v;
  v.clip = sound;
  v.volumeScale = volumeScale;
  v.playing = true;
  v.fresh = true;
  v.id = g_nextVoice++;
  oneShots_.push_back(std::move(v));
}

bool AudioSource::isPlaying() const { return !paused_ && (main_.playing || !oneShots_.empty()); }

void AudioSource::SetTime(float seconds) {
  if (!main_.playing || !main_.clip) return;
  main_.time = std::clamp(seconds, 0.0f, main_.clip->length());
  main_.id = g_nextVoice++;  // the device seeks by starting again there
}

void AudioSource::Advance(float realSeconds) {
  if (paused_) return;
  const float step = realSeconds * std::max(0.0f, pitch);
  if (main_.playing) {
    if (main_.fade < 1) main_.fade = std::min(1.0f, main_.fade + realSeconds / kFadeBack);
    if (main_.fresh) {
      main_.fresh = false;
    } else {
      main_.time += step;
    }
    const float len = main_.clip ? main_.clip->length() : 0.0f;
    if (main_.time >= len) {
      if (loop && len > 0) {
        main_.time = std::fmod(main_.time, len);
      } else {
        main_.playing = false;
        main_.time = 0;
      }
    }
  }
  for (Voice& v : oneShots_) {
    if (v.fresh) v.fresh = false;
    else v.time += step;
  }
  std::erase_if(oneShots_, [](const Voice& v) { return v.time >= v.clip->length(); });
}

}  // namespace platform

#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/music_carry.h"
#include "platform/core/transform.h"

namespace platform {
namespace {

// How far ahead of (and behind) a voice's time the limiter looks: a frame
// or two, and the slack between the engine's clock and the sound card's.
constexpr float kAhead = 0.2f, kBehind = 0.05f;

// A mono voice's share on the louder of two speakers: about 0.6 straight
// ahead or behind, all of it once the sound comes from 30 degrees or more to
// a side (measured on the sound library's stereo output). Rounded up, so
// the limiter errs towards quiet.
float LouderSpeakerShare(const AudioSource& s, const Transform* ear) {
  if (s.spatialBlend < 0.5f || !ear) return 0.6f;
  Vector3 to = s.transform()->position() - ear->position();
  const float d = glm::length(to);
  if (d < 1e-3f) return 0.6f;
  const float side = std::abs(glm::dot(to / d, ear->right()));
  return std::min(1.0f, 0.6f + side);
}

}  // namespace

float AudioMixer::GroupVolume(AudioGroup group) {
  return std::clamp(group == AudioGroup::Music ? musicVolume : effectsVolume, 0.0f, 1.0f);
}

float AudioMixer::VoiceGain(const AudioSource& s, float voiceScale) {
  if (s.mute || s.pitch <= 0.0f) return 0.0f;
  return std::clamp(s.volume * voiceScale, 0.0f, 1.0f) * GroupVolume(s.group);
}

float AudioMixer::CarriedGain(const CarriedMusic& c) {
  return std::clamp(c.volume, 0.0f, 1.0f) * std::clamp(c.voice.fade, 0.0f, 1.0f) * GroupVolume(AudioGroup::Music);
}

float AudioMixer::DistanceGain(const AudioSource& s, float distance) {
  if (s.spatialBlend < 0.5f) return 1.0f;
  const float ref = std::max(0.01f, s.minDistance);
  const float d = std::clamp(distance, ref, std::max(ref, s.maxDistance));
  return ref / (ref + std::max(0.0f, s.rolloff) * (d - ref));
}

void AudioMixer::UpdateLimiter(float realSeconds) {
  const Transform* ear = AudioListener::Hearing();
  float sum = 0;
  for (AudioSource* s : AudioSource::All()) {
    if (!s->isActiveAndEnabled() || s->isPaused()) continue;
    const float distance = ear ? glm::length(s->transform()->position() - ear->position()) : 0.0f;
    const float place = DistanceGain(*s, distance) * LouderSpeakerShare(*s, ear);
    const float ahead = kAhead * std::max(0.0f, s->pitch), behind = kBehind * std::max(0.0f, s->pitch);
    const AudioSource::Voice& main = s->mainVoice();
    if (main.playing && main.clip)
      sum += main.clip->PeakBetween(main.time - behind, main.time + ahead, s->loop) * VoiceGain(*s, main.fade) * place;
    for (const AudioSource::Voice& v : s->oneShots())
      sum += v.clip->PeakBetween(v.time - behind, v.time + ahead, false) * VoiceGain(*s, v.volumeScale) * place;
  }
  if (const CarriedMusic* c = MusicCarry::Current()) {
    const AudioSource::Voice& v = c->voice;
    sum += v.clip->PeakBetween(v.time - kBehind, v.time + kAhead, c->loop) * CarriedGain(*c) * 0.6f;
  }
  needed_ = sum;
  const float target = sum > ceiling ? ceiling / sum : 1.0f;
  if (target < limiterGain_) {
    limiterGain_ = target;  // at once: the loud moment is still ahead
  } else {
    const float k = 1.0f - std::exp(-std::max(0.0f, realSeconds) / std::max(0.01f, release));
    limiterGain_ = std::min(target, limiterGain_ + (target - limiterGain_) * k);
  }
}

}  // namespace platform

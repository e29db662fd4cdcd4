/*
 * Turns group and source settings into a gain: volume 0.8 at scale 2 clamps to 1 before a group at
 * 0.5 halves it.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>

#include "platform/audio/audio_source.h"

namespace platform {

float AudioMixer::GroupVolume(AudioGroup group) {
  return std::clamp(group == AudioGroup::Music ? musicVolume : effectsVolume, 0.0f, 1.0f);
}

float AudioMixer::VoiceGain(const AudioSource& s, float voiceScale) {
  if (s.mute || s.pitch <= 0.0f) return 0.0f;
  return std::clamp(s.volume * voiceScale, 0.0f, 1.0f) * GroupVolume(s.group);
}

}  // namespace platform

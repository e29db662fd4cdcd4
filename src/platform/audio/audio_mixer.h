#pragma once
// The mixer's two groups: music and effects. Every source belongs to one
// (effects unless it says music) and is heard at its own volume times its
// group's; the listener's volume comes on top of both.
namespace platform {

class AudioSource;

enum class AudioGroup { Effects, Music };

class AudioMixer {
 public:
  // 0..1 each; values outside are clamped where they are used.
  static inline float musicVolume = 1.0f;
  static inline float effectsVolume = 1.0f;

  static float GroupVolume(AudioGroup group);
  // What the device plays a voice of `source` at: muted or held sources are
  // silent, else the source's volume times the voice's scale times the
  // group's volume, within 0..1. The listener's volume is applied apart.
  static float VoiceGain(const AudioSource& source, float voiceScale);
};

}  // namespace platform

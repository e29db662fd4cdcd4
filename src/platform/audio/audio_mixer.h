#pragma once
// The mixer's two groups: music and effects. Every source belongs to one
// (effects unless it says music) and is heard at its own volume times its
// group's; the listener's volume comes on top of both.
//
// Headroom: sounds that are each well under full scale can still add up past
// it (three wolves growling at once beside a shot), and the sound card then
// squares off the wave. The limiter prevents it: each frame it adds up what
// every voice can reach in the next moments (its clip's peaks just ahead, times
// its gain, its fall-off with distance and its share on the louder speaker)
// and, when that sum would pass `ceiling`, lowers the whole mix at once just
// enough; it lets the mix back up slowly once the loud moment has passed, so
// the quiet sounds do not pump.
#include <cstdint>

namespace platform {

class AudioSource;
struct CarriedMusic;

enum class AudioGroup { Effects, Music };

class AudioMixer {
 public:
  // 0..1 each; values outside are clamped where they are used.
  static inline float musicVolume = 1.0f;
  static inline float effectsVolume = 1.0f;
  // The loudest any speaker is allowed to get, as a share of full scale (about -1.4 dBFS).
  static inline float ceiling = 0.85f;
  // Seconds the limiter takes to give back about two thirds of what it took.
  static inline float release = 0.35f;

  static float GroupVolume(AudioGroup group);
  // What the device plays a voice of `source` at: muted or held sources are
  // silent, else the source's volume times the voice's scale times the
  // group's volume, within 0..1. The listener's volume is applied apart.
  static float VoiceGain(const AudioSource& source, float voiceScale);
  // A 3D source's fall-off with its distance from the listener (inverse
  // distance, clamped to its min and max distances); 1 for a 2D source.
  static float DistanceGain(const AudioSource& source, float distance);
  // What the device plays the music carried between scenes at (music_carry.h).
  static float CarriedGain(const CarriedMusic& carried);

  // Moves the limiter on by a frame of `realSeconds`, from what plays now.
  static void UpdateLimiter(float realSeconds);
  // The limiter's master gain, 0..1 (1 while the voices cannot add up past the ceiling).
  static float LimiterGain() { return limiterGain_; }
  // What the voices playing could add up to on one speaker in the next moments, before the limiter.
  static float HeadroomNeeded() { return needed_; }
  static void ResetLimiter() { limiterGain_ = 1.0f, needed_ = 0.0f; }

 private:
  static inline float limiterGain_ = 1.0f;
  static inline float needed_ = 0.0f;
};

}  // namespace platform

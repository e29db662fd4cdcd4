#pragma once
// The little synthesiser every game sound is made with: oscillators, noise,
// filters, envelopes and a buffer to mix into. Everything is a pure function of
// its inputs and a seed, so a clip comes out byte for byte the same every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/content_rng.h"

namespace game {

// Mono float samples in [-1, 1] with their rate: what an audio clip is made from.
struct SoundData {
  std::string name;
  int sampleRate = 22050;
  std::vector<float> samples;
  bool loop = false;  // meant to repeat seamlessly (engine, wind, water, music)

  float length() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0;
  }
  float Peak() const;
  float Rms() const;
};

inline constexpr int kSampleRate = 22050;

// A sine by table lookup: a few times faster than std::sin and exact enough for sound.
float FastSin(float phaseTurns);  // sin(2 pi x)
// The same on a 32-bit phase (a full turn is 2^32): wrapping is free, so the
// k-th harmonic of a phase is just k * phase.
float SinOfPhase(std::uint32_t phase);
inline std::uint32_t PhaseStep(float hz, int rate = kSampleRate) {
  return static_cast<std::uint32_t>(static_cast<double>(hz) / rate * 4294967296.0);
}
float MidiToHz(float note);

// Simple filters with their own state, run sample by sample.
class OnePole {
 public:
  explicit OnePole(float cutoffHz, int rate = kSampleRate) { SetCutoff(cutoffHz, rate); }
  void SetCutoff(float cutoffHz, int rate = kSampleRate);
  float LowPass(float x) { return y_ += a_ * (x - y_); }
  float HighPass(float x) { return x - LowPass(x); }

 private:
  float a_ = 1, y_ = 0;
};

// Band-pass (constant peak gain) biquad: resonances, formants, metal rings.
class BandPass {
 public:
  BandPass(float centerHz, float q, int rate = kSampleRate) { Set(centerHz, q, rate); }
  void Set(float centerHz, float q, int rate = kSampleRate);
  float Run(float x);

 private:
  float b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Attack, then exponential decay: most percussive sounds.
float Strike(float t, float attack, float decay);
// Attack, hold at 1 until `release` seconds before the end, then fade: tones.
float Swell(float t, float length, float attack, float release);

// Strike as a running envelope: the same shape without an exp() per sample.
class StrikeEnvelope {
 public:
  StrikeEnvelope(float attack, float decay, int rate = kSampleRate)
      : rise_(1.0f / std::max(1.0f, attack * static_cast<float>(rate))),
        fall_(std::exp(-1.0f / std::max(1.0f, decay * static_cast<float>(rate)))) {}
  float Next() {
    float v = level_;
    if (rising_) {
      level_ += rise_;
      if (level_ >= 1.0f) {
        level_ = 1.0f;
        rising_ = false;
      }
    } else {
      level_ *= fall_;
    }
    return v;
  }

 private:
  float rise_, fall_;
  float level_ = 0;
  bool rising_ = true;
};

// A buffer to mix voices into. Writes past the end are dropped, or wrap to the
// start when the buffer is a loop, so a seamless loop keeps its tails.
class Mixer {
 public:
  Mixer(float seconds, bool loop, int rate = kSampleRate);
  int rate() const { return rate_; }
  std::size_t size() const { return buffer_.size(); }
  void Add(std::size_t index, float value) {
    if (index >= buffer_.size()) {
      if (!loop_ || buffer_.empty()) return;
      index %= buffer_.size();
    }
    buffer_[index] += value;
  }
  float& operator[](std::size_t i) { return buffer_[i]; }

  // Voices written from `start` seconds for `length` seconds.
  void Tone(float start, float length, float hzFrom, float hzTo, float gain, float attack, float release,
            const std::vector<float>& harmonics = {1.0f}, float vibratoHz = 0, float vibratoDepth = 0);
  // Noise through a band-pass filter with a strike envelope.
  void NoiseBurst(float start, float length, float centerHz, float q, float gain, float attack, float decay,
                  std::uint64_t seed);
  // Noise through a low-pass with a strike envelope (thumps, booms, whooshes).
  void Rumble(float start, float length, float cutoffHz, float gain, float attack, float decay, std::uint64_t seed);
  // A plucked string (Karplus-Strong): the music's guitar.
  void Pluck(float start, float hz, float gain, float decaySeconds, std::uint64_t seed);
  // Inharmonic partials ringing down: metal.
  void Ring(float start, const std::vector<float>& partialsHz, float gain, float decay);

  // Peak to `peak`, and a short fade at each end of a one-shot against clicks.
  SoundData Finish(std::string name, float peak = 0.85f);
  // For a loop rendered `overlap` seconds longer than it plays: the extra tail is
  // cross-faded into the head, so the end runs on into the start without a seam.
  SoundData FinishLoop(std::string name, float overlapSeconds, float peak = 0.85f);

 private:
  int rate_;
  bool loop_;
  std::vector<float> buffer_;
};

}  // namespace game

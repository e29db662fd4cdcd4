#include "content/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

namespace {
constexpr float kTwoPi = 6.28318530718f;
constexpr int kTable = 4096;

const std::array<float, kTable + 1>& SineTable() {
  static const std::array<float, kTable + 1> table = [] {
    std::array<float, kTable + 1> t{};
    for (int i = 0; i <= kTable; ++i) t[i] = static_cast<float>(std::sin(kTwoPi * static_cast<double>(i) / kTable));
    return t;
  }();
  return table;
}
}  // namespace

float SoundData::Peak() const {
  float p = 0;
  for (float s : samples) p = std::max(p, std::abs(s));
  return p;
}

float SoundData::Rms() const {
  if (samples.empty()) return 0;
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float FastSin(float x) {
  x -= std::floor(x);
  float f = x * kTable;
  int i = static_cast<int>(f);
  float frac = f - static_cast<float>(i);
  const auto& t = SineTable();
  return t[i] + (t[i + 1] - t[i]) * frac;
}

float SinOfPhase(std::uint32_t phase) {
  const auto& t = SineTable();
  std::uint32_t i = phase >> 20;  // 12 bits of table index
  float frac = static_cast<float>(phase & 0xFFFFFu) * (1.0f / 1048576.0f);
  return t[i] + (t[i + 1] - t[i]) * frac;
}

float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

void OnePole::SetCutoff(float hz, int rate) {
  a_ = 1.0f - std::exp(-kTwoPi * std::max(hz, 1.0f) / static_cast<float>(rate));
}

void BandPass::Set(float f0, float q, int rate) {
  float w = kTwoPi * std::clamp(f0, 10.0f, static_cast<float>(rate) * 0.45f) / static_cast<float>(rate);
  float alpha = std::sin(w) / (2.0f * std::max(q, 0.1f));
  float a0 = 1 + alpha;
  b0_ = alpha / a0;
  b2_ = -alpha / a0;
  a1_ = -2 * std::cos(w) / a0;
  a2_ = (1 - alpha) / a0;
}

float BandPass::Run(float x) {
  float y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

float Strike(float t, float attack, float decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / std::max(decay, 1e-4f));
}

float Swell(float t, float length, float attack, float release) {
  if (t < 0 || t > length) return 0;
  float a = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
  float r = release > 0 ? std::clamp((length - t) / release, 0.0f, 1.0f) : 1.0f;
  return a * r;
}

Mixer::Mixer(float seconds, bool loop, int rate)
    : rate_(rate),
      loop_(loop),
      buffer_(static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(rate)), 0.0f) {}

void Mixer::Tone(float start, float length, float hzFrom, float hzTo, float gain, float attack, float release,
                 const std::vector<float>& harmonics, float vibratoHz, float vibratoDepth) {
  const std::size_t s0 = static_cast<std::size_t>(std::max(0.0f, start) * static_cast<float>(rate_));
  const std::size_t n = static_cast<std::size_t>(length * static_cast<float>(rate_));
  std::uint32_t phase = 0;
  const float dt = 1.0f / static_cast<float>(rate_);
  // Glide in pitch exponentially, as voices and engines do: one fixed ratio per sample.
  const float step = n > 0 && hzFrom != hzTo ? std::pow(hzTo / hzFrom, 1.0f / static_cast<float>(n)) : 1.0f;
  // Partials above the Nyquist limit would fold back as harsh noise: keep only those below.
  const float top = std::max(hzFrom, hzTo) * (1.0f + vibratoDepth);
  std::size_t partials = 0;
  while (partials < harmonics.size() && top * static_cast<float>(partials + 1) < static_cast<float>(rate_) * 0.45f)
    ++partials;
  const float toStep = 4294967296.0f / static_cast<float>(rate_);
  const std::uint32_t vibratoStep = PhaseStep(vibratoHz, rate_);
  std::uint32_t vibratoPhase = 0;
  const float rise = attack > 0 ? dt / attack : 1.0f, fall = release > 0 ? dt / release : 1.0f;
  float level = attack > 0 ? 0.0f : 1.0f;
  const std::size_t releaseFrom =
      release > 0 ? static_cast<std::size_t>(std::max(0.0f, length - release) * static_cast<float>(rate_)) : n;
  float glide = hzFrom;
  for (std::size_t i = 0; i < n; ++i) {
    float hz = glide;
    glide *= step;
    if (vibratoDepth > 0) {
      hz *= 1.0f + vibratoDepth * SinOfPhase(vibratoPhase);
      vibratoPhase += vibratoStep;
    }
    phase += static_cast<std::uint32_t>(static_cast<std::int64_t>(hz * toStep));
    float v = 0;
    for (std::size_t h = 0; h < partials; ++h)
      v += harmonics[h] * SinOfPhase(phase * static_cast<std::uint32_t>(h + 1));
    // Swell without a division per sample: ramp up, hold, ramp down.
    float env =
        std::min(level, i >= releaseFrom ? std::max(0.0f, 1.0f - static_cast<float>(i - releaseFrom) * fall) : 1.0f);
    level = std::min(1.0f, level + rise);
    Add(s0 + i, gain * v * env);
  }
}

void Mixer::NoiseBurst(float start, float length, float centerHz, float q, float gain, float attack, float decay,
                       std::uint64_t seed) {
  ContentRng rng(seed);
  BandPass bp(centerHz, q, rate_);
  const std::size_t s0 = static_cast<std::size_t>(std::max(0.0f, start) * static_cast<float>(rate_));
  const std::size_t n = static_cast<std::size_t>(length * static_cast<float>(rate_));
  StrikeEnvelope env(attack, decay, rate_);
  for (std::size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(rate_);
    float v = bp.Run(rng.Jitter(1.0f));
    Add(s0 + i, gain * v * env.Next() * Swell(t, length, 0, 0.01f));
  }
}

void Mixer::Rumble(float start, float length, float cutoffHz, float gain, float attack, float decay,
                   std::uint64_t seed) {
  ContentRng rng(seed);
  OnePole a(cutoffHz, rate_), b(cutoffHz, rate_);
  const std::size_t s0 = static_cast<std::size_t>(std::max(0.0f, start) * static_cast<float>(rate_));
  const std::size_t n = static_cast<std::size_t>(length * static_cast<float>(rate_));
  StrikeEnvelope env(attack, decay, rate_);
  for (std::size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(rate_);
    float v = b.LowPass(a.LowPass(rng.Jitter(1.0f)));
    Add(s0 + i, gain * v * env.Next() * Swell(t, length, 0, 0.02f));
  }
}

void Mixer::Pluck(float start, float hz, float gain, float decaySeconds, std::uint64_t seed) {
  ContentRng rng(seed);
  const int period = std::max(2, static_cast<int>(static_cast<float>(rate_) / hz));
  std::vector<float> line(static_cast<std::size_t>(period));
  // A soft excitation (noise low-passed) gives a nylon rather than a steel string.
  OnePole soft(hz * 6.0f, rate_);
  for (float& v : line) v = soft.LowPass(rng.Jitter(1.0f));
  const std::size_t s0 = static_cast<std::size_t>(std::max(0.0f, start) * static_cast<float>(rate_));
  const std::size_t n = static_cast<std::size_t>(decaySeconds * 3.5f * static_cast<float>(rate_));
  // Loss per pass chosen so the string falls by 1/e in decaySeconds.
  const float loss = std::exp(-1.0f / (decaySeconds * hz));
  std::size_t at = 0;
  float prev = 0;
  for (std::size_t i = 0; i < n; ++i) {
    float v = line[at];
    float next = line[(at + 1) % line.size()];
    line[at] = loss * 0.5f * (v + next);
    prev = 0.7f * prev + 0.3f * v;  // a touch of body
    Add(s0 + i, gain * prev * 2.0f);
    at = (at + 1) % line.size();
  }
}

void Mixer::Ring(float start, const std::vector<float>& partials, float gain, float decay) {
  const std::size_t s0 = static_cast<std::size_t>(std::max(0.0f, start) * static_cast<float>(rate_));
  const std::size_t n = static_cast<std::size_t>(decay * 5.0f * static_cast<float>(rate_));
  // Higher partials die faster, as in a real struck piece of metal.
  std::vector<float> level, fall;
  for (std::size_t p = 0; p < partials.size(); ++p) {
    bool audible = partials[p] < static_cast<float>(rate_) * 0.45f;
    level.push_back(audible ? 1.0f / (1.0f + static_cast<float>(p) * 0.5f) : 0.0f);
    fall.push_back(std::exp(-(1.0f + 0.6f * static_cast<float>(p)) / (decay * static_cast<float>(rate_))));
  }
  const std::size_t attack = static_cast<std::size_t>(0.0008f * static_cast<float>(rate_)) + 1;
  for (std::size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(rate_);
    float v = 0;
    for (std::size_t p = 0; p < partials.size(); ++p) {
      v += FastSin(partials[p] * t) * level[p];
      level[p] *= fall[p];
    }
    float a = i < attack ? static_cast<float>(i) / static_cast<float>(attack) : 1.0f;
    Add(s0 + i, gain * v * a);
  }
}

SoundData Mixer::Finish(std::string name, float peak) {
  SoundData out;
  out.name = std::move(name);
  out.sampleRate = rate_;
  out.loop = loop_;
  // Remove any offset the filters left, so the clip rests on zero.
  double mean = 0;
  for (float v : buffer_) mean += v;
  mean /= std::max<std::size_t>(1, buffer_.size());
  float p = 0;
  for (float& v : buffer_) {
    v -= static_cast<float>(mean);
    p = std::max(p, std::abs(v));
  }
  float g = p > 1e-9f ? peak / p : 0.0f;
  for (float& v : buffer_) v *= g;
  if (!loop_) {
    // Short at the head (a gunshot's crack is its first milliseconds), longer at the tail.
    const std::size_t head = std::min<std::size_t>(buffer_.size() / 4, static_cast<std::size_t>(rate_ / 1000));
    const std::size_t tail = std::min<std::size_t>(buffer_.size() / 4, static_cast<std::size_t>(rate_ / 100));
    for (std::size_t i = 0; i < head; ++i) buffer_[i] *= static_cast<float>(i) / static_cast<float>(head);
    for (std::size_t i = 0; i < tail; ++i)
      buffer_[buffer_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(tail);
  }
  out.samples = std::move(buffer_);
  buffer_.clear();
  return out;
}

SoundData Mixer::FinishLoop(std::string name, float overlapSeconds, float peak) {
  const std::size_t overlap =
      std::min(buffer_.size() / 2, static_cast<std::size_t>(overlapSeconds * static_cast<float>(rate_)));
  const std::size_t n = buffer_.size() - overlap;
  for (std::size_t i = 0; i < overlap; ++i) {
    float k = static_cast<float>(i) / static_cast<float>(overlap);
    buffer_[i] = buffer_[i] * k + buffer_[n + i] * (1.0f - k);
  }
  buffer_.resize(n);
  loop_ = true;
  return Finish(std::move(name), peak);
}

}  // namespace game

#pragma once
// The content kit's own random numbers. Content must come out byte-identical on
// every run whatever seed the game was started with, so it never touches the
// game's shared generator: each model, landscape and sound seeds one of these.
#include <cstdint>

#include "platform/core/math.h"

namespace game {

class ContentRng {
 public:
  explicit ContentRng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

  // splitmix64: tiny, fast, and good enough for placing trees and jittering vertices.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // [0, 1)
  float Value() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }
  // [lo, hi)
  float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }
  // [lo, hiExclusive)
  int Int(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hiExclusive - lo));
  }
  bool Chance(float p) { return Value() < p; }
  // Symmetric jitter in [-amount, amount).
  float Jitter(float amount) { return Range(-amount, amount); }
  platform::Vector3 InBox(platform::Vector3 half) { return {Jitter(half.x), Jitter(half.y), Jitter(half.z)}; }

 private:
  std::uint64_t state_;
};

// Mixes a name into a seed so that "Stag" variant 2 and "Wolf" variant 2 differ.
inline std::uint64_t SeedFrom(const char* text, std::uint64_t salt = 0) {
  std::uint64_t h = 1469598103934665603ull ^ salt;
  for (const char* p = text; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 1099511628211ull;
  return h;
}

}  // namespace game

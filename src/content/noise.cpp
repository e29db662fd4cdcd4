#include "content/noise.h"

#include <cmath>

namespace game {

namespace {

std::uint32_t Mix(std::uint32_t seed, int x, int y) {
  std::uint32_t h = seed * 0x27d4eb2dU;
  h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bU;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35U;
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

float Grad(std::uint32_t seed, int ix, int iy, float dx, float dy) {
  // Eight gradient directions are plenty for terrain and keep it cheap.
  static const float kGx[8] = {1, -1, 0, 0, 0.7071f, -0.7071f, 0.7071f, -0.7071f};
  static const float kGy[8] = {0, 0, 1, -1, 0.7071f, 0.7071f, -0.7071f, -0.7071f};
  std::uint32_t h = Mix(seed, ix, iy) & 7u;
  return kGx[h] * dx + kGy[h] * dy;
}

}  // namespace

float Hash2(std::uint32_t seed, int x, int y) { return static_cast<float>(Mix(seed, x, y) >> 8) / 16777216.0f; }

float Noise2(std::uint32_t seed, float x, float y) {
  float fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float dx = x - fx, dy = y - fy;
  float u = Fade(dx), v = Fade(dy);
  float n00 = Grad(seed, ix, iy, dx, dy);
  float n10 = Grad(seed, ix + 1, iy, dx - 1, dy);
  float n01 = Grad(seed, ix, iy + 1, dx, dy - 1);
  float n11 = Grad(seed, ix + 1, iy + 1, dx - 1, dy - 1);
  float a = n00 + (n10 - n00) * u;
  float b = n01 + (n11 - n01) * u;
  return (a + (b - a) * v) * 1.41f;
}

float Fbm2(std::uint32_t seed, float x, float y, int octaves, float gain) {
  float sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * Noise2(seed + static_cast<std::uint32_t>(o) * 101u, x, y);
    norm += amp;
    amp *= gain;
    // Rotate each octave a little so lattice lines do not line up.
    float nx = x * 1.6f - y * 1.2f, ny = x * 1.2f + y * 1.6f;
    x = nx;
    y = ny;
  }
  return norm > 0 ? sum / norm : 0;
}

float Ridged2(std::uint32_t seed, float x, float y, int octaves) {
  float sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    float n = 1.0f - std::abs(Noise2(seed + static_cast<std::uint32_t>(o) * 131u, x, y));
    sum += amp * n * n;
    norm += amp;
    amp *= 0.5f;
    float nx = x * 1.6f - y * 1.2f, ny = x * 1.2f + y * 1.6f;
    x = nx;
    y = ny;
  }
  return norm > 0 ? sum / norm : 0;
}

}  // namespace game

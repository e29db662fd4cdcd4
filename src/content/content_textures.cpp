#include "content/content_textures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/content_rng.h"
#include "content/noise.h"

namespace game {

using platform::Color;

namespace {

// Fills a square texture from a function of (u, v) in [0, 1) returning a colour.
platform::TexturePtr Paint(std::string name, int size, bool repeat, const std::function<Color(float, float)>& f) {
  auto t = std::make_shared<platform::Texture>(std::move(name), size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      t->SetPixel(x, y,
                  f((static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                    (static_cast<float>(y) + 0.5f) / static_cast<float>(size)));
    }
  }
  t->repeat = repeat;
  return t;
}

float Radial(float u, float v) { return std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f)) * 2.0f; }

// Noise that tiles: sampled on a torus-like wrap by blending four offset copies.
float TilingNoise(std::uint32_t seed, float u, float v, float scale) {
  auto n = [&](float x, float y) { return Fbm2(seed, x * scale, y * scale, 4); };
  float a = n(u, v), b = n(u - 1, v), c = n(u, v - 1), d = n(u - 1, v - 1);
  return (a * (1 - u) + b * u) * (1 - v) + (c * (1 - u) + d * u) * v;
}

}  // namespace

const std::vector<std::string>& TextureNames() {
  static const std::vector<std::string> names = {"TerrainDetail", "Glow", "MuzzleFlash", "Smoke", "Dust", "Blood"};
  return names;
}

platform::TexturePtr BuildTexture(std::string_view name) {
  if (name == "TerrainDetail") {
    // Close to white, so multiplying it into the terrain's colours only adds a
    // little grain: what keeps flat ground from looking like plastic in the scope.
    return Paint("TerrainDetail", 128, true, [](float u, float v) {
      float g = kTerrainDetailMean + 0.1f * TilingNoise(71, u, v, 8.0f);
      return Color(g, g, g, 1);
    });
  }
  if (name == "Glow") {
    return Paint("Glow", 64, false, [](float u, float v) {
      float a = std::pow(std::max(0.0f, 1.0f - Radial(u, v)), 2.2f);
      return Color(1, 1, 1, a);
    });
  }
  if (name == "MuzzleFlash") {
    // A hot core with five ragged spikes.
    return Paint("MuzzleFlash", 64, false, [](float u, float v) {
      float r = Radial(u, v);
      float ang = std::atan2(v - 0.5f, u - 0.5f);
      float spikes = 0.55f + 0.45f * std::pow(std::abs(std::cos(ang * 2.5f)), 6.0f);
      float a = std::clamp(1.0f - r / spikes, 0.0f, 1.0f);
      return Color(1.0f, 0.85f + 0.15f * a, 0.45f + 0.5f * a * a, a * a);
    });
  }
  if (name == "Smoke" || name == "Dust") {
    bool dust = name == "Dust";
    return Paint(std::string(name), 64, false, [dust](float u, float v) {
      float r = Radial(u, v);
      float n = 0.5f + 0.5f * Fbm2(dust ? 83 : 79, u * 5.0f, v * 5.0f, 3);
      float a = std::clamp((1.0f - r) * (0.6f + 0.8f * n) - 0.15f, 0.0f, 1.0f);
      return dust ? Color(0.62f, 0.53f, 0.4f, a * 0.8f) : Color(0.8f, 0.8f, 0.8f, a * 0.7f);
    });
  }
  if (name == "Blood") {
    return Paint("Blood", 64, false, [](float u, float v) {
      float r = Radial(u, v);
      float ang = std::atan2(v - 0.5f, u - 0.5f);
      float edge = 0.55f + 0.25f * Noise2(89, std::cos(ang) * 2.0f + 3.0f, std::sin(ang) * 2.0f + 3.0f);
      float a = std::clamp((edge - r) * 8.0f, 0.0f, 1.0f);
      return Color(0.5f, 0.03f, 0.03f, a);
    });
  }
  return nullptr;
}

}  // namespace game

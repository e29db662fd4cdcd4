#include "content/sky_presets.h"

#include <algorithm>
#include <cmath>

#include "content/content_rng.h"
#include "content/mesh_kit.h"

namespace game {

using platform::Color;
using platform::Vector3;

namespace {

constexpr float kPi = platform::Mathf::PI;

SkyPreset Day() {
  SkyPreset s;
  s.name = "Day";
  s.zenith = Color(0.3f, 0.52f, 0.86f);
  s.horizon = Color(0.74f, 0.84f, 0.93f);
  s.ground = Color(0.55f, 0.6f, 0.58f);
  s.lightDirection = glm::normalize(Vector3(-0.35f, -0.8f, 0.48f));
  s.lightColor = Color(1.0f, 0.96f, 0.88f);
  s.lightIntensity = 1.05f;
  s.ambient = Color(0.64f, 0.665f, 0.687f, 1);  // the duck scene's daytime ambient
  s.fogColor = Color(0.72f, 0.8f, 0.88f);
  s.fogDensity = 0.0035f;
  s.sun = true;
  s.clouds = true;
  s.sunColor = Color(1.0f, 0.98f, 0.85f);
  return s;
}

SkyPreset Dusk() {
  SkyPreset s;
  s.name = "Dusk";
  // A deep blue overhead over a gold band at the horizon, and a light haze that
  // leaves the far hills in shape rather than a pink wash over everything.
  s.zenith = Color(0.09f, 0.13f, 0.34f);
  s.horizon = Color(1.0f, 0.66f, 0.3f);
  s.ground = Color(0.3f, 0.24f, 0.22f);
  s.lightDirection = glm::normalize(Vector3(0.75f, -0.2f, 0.62f));
  s.lightColor = Color(1.0f, 0.66f, 0.4f);
  s.lightIntensity = 0.95f;
  s.ambient = Color(0.36f, 0.32f, 0.38f, 1);
  s.fogColor = Color(0.86f, 0.62f, 0.42f);
  s.fogDensity = 0.0026f;
  s.sun = true;
  s.clouds = true;
  s.sunColor = Color(1.0f, 0.7f, 0.35f);
  return s;
}

SkyPreset Night() {
  SkyPreset s;
  s.name = "Night";
  s.zenith = Color(0.01f, 0.015f, 0.05f);
  s.horizon = Color(0.06f, 0.08f, 0.16f);
  s.ground = Color(0.02f, 0.02f, 0.04f);
  s.lightDirection = glm::normalize(Vector3(0.3f, -0.7f, -0.65f));
  s.lightColor = Color(0.6f, 0.68f, 0.9f);
  s.lightIntensity = 0.0f;
  s.mainLightOn = false;
  s.ambient = Color(0.074f, 0.073f, 0.073f, 1);  // the level scenes' night ambient
  s.fog = false;
  s.fogColor = Color(0.03f, 0.04f, 0.08f);
  s.fogDensity = 0.006f;
  s.moon = true;
  s.stars = true;
  s.sunColor = Color(0.92f, 0.93f, 0.86f);
  // The moon still throws enough light to make out shapes and silhouettes.
  s.fillColor = Color(0.45f, 0.52f, 0.75f);
  s.fillIntensity = 0.6f;
  return s;
}

SkyPreset Snow() {
  SkyPreset s;
  s.name = "Snow";
  s.zenith = Color(0.62f, 0.68f, 0.76f);
  s.horizon = Color(0.86f, 0.88f, 0.9f);
  s.ground = Color(0.8f, 0.82f, 0.85f);
  s.lightDirection = glm::normalize(Vector3(-0.5f, -0.6f, 0.62f));
  s.lightColor = Color(0.9f, 0.93f, 1.0f);
  s.lightIntensity = 0.8f;
  s.ambient = Color(0.58f, 0.61f, 0.68f, 1);
  s.fogColor = Color(0.84f, 0.86f, 0.9f);
  s.fogDensity = 0.008f;
  s.clouds = true;
  return s;
}

SkyPreset Jungle() {
  SkyPreset s = Day();
  s.name = "Jungle";
  s.zenith = Color(0.38f, 0.6f, 0.84f);
  s.horizon = Color(0.84f, 0.88f, 0.76f);
  s.lightColor = Color(1.0f, 0.95f, 0.8f);
  s.ambient = Color(0.54f, 0.6f, 0.5f, 1);
  s.fogColor = Color(0.8f, 0.84f, 0.7f);  // bright, humid haze: sunlit steam, not murk
  s.fogDensity = 0.0058f;
  return s;
}

// One small disc on the dome, facing the centre.
void Disc(platform::MeshData& m, Vector3 dir, float radius, float size, Color c, int sides) {
  Vector3 center = dir * radius;
  Vector3 u = glm::normalize(glm::cross(std::abs(dir.y) < 0.95f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), dir));
  Vector3 v = glm::cross(dir, u);
  std::uint32_t base = static_cast<std::uint32_t>(m.positions.size());
  m.positions.push_back(center);
  m.colors.push_back(c);
  for (int i = 0; i < sides; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    m.positions.push_back(center + (u * std::cos(a) + v * std::sin(a)) * size);
    m.colors.push_back(c);
  }
  for (int i = 0; i < sides; ++i) {
    std::uint32_t a = base + 1 + static_cast<std::uint32_t>(i),
                  b = base + 1 + static_cast<std::uint32_t>((i + 1) % sides);
    // Seen from the centre the front faces inward: order so that cross(b - c, a - c) points at the centre.
    Vector3 n = glm::cross(m.positions[a] - center, m.positions[b] - center);
    if (glm::dot(n, -dir) > 0) {
      m.indices.insert(m.indices.end(), {base, a, b});
    } else {
      m.indices.insert(m.indices.end(), {base, b, a});
    }
  }
}

}  // namespace

Vector3 MoonDirection() { return glm::normalize(Vector3(-0.4f, 0.26f, 0.88f)); }

const std::vector<SkyPreset>& SkyPresets() {
  static const std::vector<SkyPreset> presets = {Day(), Dusk(), Night(), Snow(), Jungle()};
  return presets;
}

const SkyPreset& GetSkyPreset(std::string_view name) {
  for (const SkyPreset& p : SkyPresets()) {
    if (p.name == name) return p;
  }
  return SkyPresets()[0];
}

platform::MeshData BuildSkyDome(const SkyPreset& s, float radius, std::uint32_t seed) {
  ContentRng rng(SeedFrom(s.name.c_str(), seed));
  platform::MeshData m;
  m.name = "Sky" + s.name;
  // Rings from below the horizon to the zenith; the dome is seen from inside,
  // so the sphere's triangles are turned to face the centre.
  const int sides = 24;
  const float elev[] = {-30, -4, 0, 5, 12, 22, 35, 52, 70, 90};
  const int rings = static_cast<int>(sizeof(elev) / sizeof(elev[0]));
  const Vector3 sunDir = -s.lightDirection;
  for (int r = 0; r < rings; ++r) {
    float e = elev[r] * kPi / 180.0f;
    for (int i = 0; i < sides; ++i) {
      float a = 2 * kPi * static_cast<float>(i) / sides;
      Vector3 d{std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a)};
      m.positions.push_back(d * radius);
      Color c;
      if (elev[r] < 0) {
        c = Mix(s.horizon, s.ground, std::min(1.0f, -elev[r] / 6.0f));
      } else {
        c = Mix(s.horizon, s.zenith, std::pow(std::sin(e), 0.6f));
      }
      // A glow round the sun (day, dusk) brightens the sky on that side.
      if (s.sun) {
        float g = std::max(0.0f, glm::dot(glm::normalize(d), sunDir));
        c = Mix(c, s.sunColor, 0.45f * std::pow(g, 6.0f));
      }
      m.colors.push_back(c);
    }
  }
  for (int r = 0; r + 1 < rings; ++r) {
    for (int i = 0; i < sides; ++i) {
      std::uint32_t a = static_cast<std::uint32_t>(r * sides + i),
                    b = static_cast<std::uint32_t>(r * sides + (i + 1) % sides);
      std::uint32_t c = b + sides, d = a + sides;
      // Inward-facing: the reverse of an outward lathe. At the zenith the top row
      // meets in a point, so one triangle of each pair there has no area: leave it out.
      if (r + 2 < rings) m.indices.insert(m.indices.end(), {a, c, d});
      m.indices.insert(m.indices.end(), {a, b, c});
    }
  }
  if (s.sun) Disc(m, glm::normalize(sunDir), radius * 0.98f, radius * 0.035f, s.sunColor, 12);
  if (s.moon) {
    Vector3 moonDir = MoonDirection();
    Disc(m, moonDir, radius * 0.97f, radius * 0.03f, s.sunColor, 14);
    // Two darker seas on the face make it read as the moon.
    Vector3 u = glm::normalize(glm::cross(Vector3(0, 1, 0), moonDir)), v = glm::cross(moonDir, u);
    Disc(m, glm::normalize(moonDir * radius + (u * 0.01f + v * 0.008f) * radius), radius * 0.965f, radius * 0.009f,
         Shade(s.sunColor, 0.75f), 7);
    Disc(m, glm::normalize(moonDir * radius + (-u * 0.008f - v * 0.01f) * radius), radius * 0.965f, radius * 0.007f,
         Shade(s.sunColor, 0.78f), 7);
  }
  if (s.stars) {
    for (int i = 0; i < 260; ++i) {
      float a = rng.Range(0, 2 * kPi), y = rng.Range(0.08f, 1.0f);
      float c = std::sqrt(1 - y * y);
      Vector3 d{c * std::cos(a), y, c * std::sin(a)};
      float b = rng.Range(0.5f, 1.0f);
      Disc(m, d, radius * 0.96f, radius * rng.Range(0.0015f, 0.0035f), Color(b, b, b * 0.95f + 0.05f), 3);
    }
  }
  if (s.clouds) {
    // Flat puffs low in the sky, paler than it.
    for (int i = 0; i < 18; ++i) {
      float a = rng.Range(0, 2 * kPi), y = rng.Range(0.06f, 0.35f);
      float c = std::sqrt(1 - y * y);
      Vector3 d{c * std::cos(a), y, c * std::sin(a)};
      Color cloud = Mix(s.horizon, Color(1, 1, 1), s.name == "Dusk" ? 0.3f : 0.65f);
      if (s.name == "Dusk") cloud = Mix(cloud, s.sunColor, 0.35f);
      for (int k = 0; k < 4; ++k) {
        Vector3 u = glm::normalize(glm::cross(Vector3(0, 1, 0), d));
        Vector3 dd = glm::normalize(d + u * rng.Jitter(0.06f) + Vector3(0, rng.Jitter(0.012f), 0));
        Disc(m, dd, radius * (0.94f - 0.002f * static_cast<float>(k)), radius * rng.Range(0.03f, 0.06f), cloud, 8);
      }
    }
  }
  RecomputeNormals(m);
  return m;
}

}  // namespace game

#pragma once
// Skies and the light that goes with them. A preset is plain data: sky colours
// for the dome, the sun (or moon) light, ambient light and fog. The night and
// day ambient colours are the level scenes' own; the others are ours.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/render.h"

namespace game {

struct SkyPreset {
  std::string name;
  platform::Color zenith;            // straight up
  platform::Color horizon;           // at the horizon
  platform::Color ground;            // below the horizon (seen over the map's edge)
  platform::Vector3 lightDirection;  // the way the main light shines (from the sun or moon, downward)
  platform::Color lightColor;
  float lightIntensity = 1.0f;
  bool mainLightOn = true;  // the level's main light; at night it is off
  platform::Color ambient;
  bool fog = true;
  platform::Color fogColor;
  float fogDensity = 0.004f;  // exponential-squared density per metre
  bool sun = false, moon = false, stars = false, clouds = false;
  platform::Color sunColor{1, 1, 1};
  // A faint second light so a night scene still shows shapes (moonlight).
  platform::Color fillColor{0, 0, 0};
  float fillIntensity = 0.0f;
};

// "Day", "Dusk", "Night", "Snow", "Jungle".
const std::vector<SkyPreset>& SkyPresets();
const SkyPreset& GetSkyPreset(std::string_view name);  // "Day" for an unknown name
// Where the moon stands in the night sky: low, ahead of a level's usual view (+Z) and to the left.
platform::Vector3 MoonDirection();

// A dome around the origin of the given radius, vertex-coloured from the preset:
// gradient, sun or moon disc, stars and clouds. Drawn unlit and without fog,
// centred on the camera (material "Sky").
platform::MeshData BuildSkyDome(const SkyPreset& preset, float radius, std::uint32_t seed);

}  // namespace game

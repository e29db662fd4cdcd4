#pragma once
// A landscape and a sky in a scene. The terrain object carries the physics
// terrain made from the landscape's heightmap (what ground following samples
// and bullets stop on); what the player sees is the landscape's own mesh, with
// its height-and-slope colours, drawn in its place. Plants come in merged
// chunks, trees and rocks near the hunting ground get colliders, water sits at
// its level. The sky preset sets the sky, ambient light, fog and the lights.
#include <memory>

#include "platform/core/game_object.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "content/landscape.h"
#include "content/sky_presets.h"

namespace game {

struct LandscapeObjects {
  platform::GameObject* root = nullptr;          // "Landscape"
  platform::Terrain* terrain = nullptr;          // "Terrain"
  platform::GameObject* shootingSpot = nullptr;  // "ShootingSpot", on the ground
  platform::GameObject* playCenter = nullptr;    // "PlayCenter", on the ground
};

LandscapeObjects BuildLandscapeObjects(const std::shared_ptr<const Landscape>& land,
                                       platform::Transform* parent = nullptr);

struct SkyLights {
  platform::Light* main = nullptr;  // "Main Light": the sun (off at night)
  platform::Light* fill = nullptr;  // "Fill Light": moonlight at night, off by day
};
SkyLights CreateSkyLights(const SkyPreset& preset);
// The Skybox material of a preset (made once per preset).
platform::MaterialPtr SkyMaterial(const SkyPreset& preset);
// Sky, ambient light and fog from the preset, and the lights turned to match.
void ApplySky(const SkyPreset& preset, const SkyLights& lights);

}  // namespace game

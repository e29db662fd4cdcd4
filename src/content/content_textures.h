#pragma once
// The few pictures the 3D content uses (the UI art lives in content/ui): a
// tiling detail noise for the terrain, a soft glow for the sun, muzzle flash and
// tracer, a smoke puff, a dust puff and a blood splash for the hit effects.
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/render.h"

namespace game {

// "TerrainDetail", "Glow", "MuzzleFlash", "Smoke", "Dust", "Blood".
const std::vector<std::string>& TextureNames();
// Null for an unknown name.
platform::TexturePtr BuildTexture(std::string_view name);

// The mean of "TerrainDetail": ground drawn without the grain is tinted by it
// so that it matches the grained ground beside it.
inline constexpr float kTerrainDetailMean = 0.9f;

}  // namespace game

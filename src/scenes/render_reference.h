#pragma once
// The yardstick scripts/bench-render measures every scene against: a bare, lit,
// fogged grid of about 100,000 triangles that fills the whole view. A scene's
// cost divided by this one's says how heavy it is on this machine, whatever
// else the machine is busy with at the time.
#include "platform/core/scene.h"

namespace game {

// RenderCheck builds this instead of itself when RIDGELINE_RENDER_REFERENCE is set.
bool WantsRenderReference();
void BuildRenderReference(platform::Scene& scene);

}  // namespace game

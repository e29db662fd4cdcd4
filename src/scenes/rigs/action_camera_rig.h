#pragma once
// The slow-motion action camera every hunting scene carries.
#include <cstdint>

#include "platform/core/game_object.h"

namespace game {

// Builds, in the active scene, the object "ActionCamera" (untagged, so it is
// never taken for the main camera) and returns it. It carries:
//   - a Camera, switched off until a shot's take-over (depth 5, field of view
//     50, near plane 0.05 so a bullet flown beside stays in view, far plane
//     1000, drawing the layers of `cullingMask`: pass the main camera's mask so
//     the action camera shows the world and not the rifle layer);
//   - an AudioListener, off until the take-over (the player then hears from the
//     camera, beside the victim);
//   - AS_ActionCamera with its four presets as components on the same object, in
//     this order in ActionPresets: AP_BulletFollowPreset (0), AP_FastHit (1),
//     AP_HitSlowPreset (2), AP_SlowHitPreset (3); PresetIndex -1 (a random one
//     per shot);
//   - HowTo, so that the key F cycles the presets.
platform::GameObject* BuildActionCameraRig(std::uint32_t cullingMask = 0xFFFFFFFFu);

}  // namespace game

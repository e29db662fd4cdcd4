#pragma once
// The store's problems shown over whatever screen is up when a scene loads
// while one is pending (in practice the first screen the player sees), in the
// game's look, until the player presses OK.
#include "platform/core/scene.h"

namespace game {

// Adds the overlay object to FRESH when the store has something to say.
void AddStoreNoticeOverlay(platform::Scene& fresh);

}  // namespace game

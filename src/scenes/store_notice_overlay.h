#pragma once
// The store's problems shown over the main menu, in the game's look, until the
// player presses OK.
#include "platform/core/scene.h"

namespace game {

// Adds the overlay object to FRESH when the store has something to say.
void AddStoreNoticeOverlay(platform::Scene& fresh);

}  // namespace game

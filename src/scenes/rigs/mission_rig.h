#pragma once
// The mission rig every hunting scene carries: the mission controller with its
// start panel, HUD, pause and result screens, the kill counter, the health and
// cash components, and the ticking object of the last seconds.
#include "platform/core/game_object.h"

namespace game {

class GUI_Controller;

// Builds the rig in the active scene and returns the controller's object.
platform::GameObject* BuildMissionRig();

// Paints the controller's pictures and styles in the game's look.
void DressMissionController(GUI_Controller& controller);

}  // namespace game

#pragma once
// Names every class-level field of the shared mission state in the registry
// ("GUI_Controller.time_Limit"), so scripts, dumps and tests can read and set it.
namespace game {

void RegisterMissionState();

}  // namespace game

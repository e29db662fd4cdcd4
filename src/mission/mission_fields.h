#pragma once
// Names the mission folder's class-level fields in the shared-state registry
// ("GUI_Controller.time_Limit"), for scripts, dumps and tests.
namespace game {

void RegisterMissionFields();

}  // namespace game

#include "scenes/game_setup.h"

#include "progress/mission_state.h"

namespace game {

void InstallGame() {
  RegisterBuildList();
  RegisterSharedState();
  RegisterPlayerScriptCommands();
}

void RegisterSharedState() {
  RegisterMissionState();
}

}  // namespace game

#include "scenes/game_setup.h"

#include "progress/mission_state.h"

namespace game {

void InstallGame() {
  RegisterBuildList();
  RegisterSharedState();
}

void RegisterSharedState() {
  RegisterMissionState();
}

}  // namespace game

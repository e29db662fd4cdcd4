#include "scenes/game_setup.h"

#include "dino/gameplay_controller.h"
#include "progress/mission_state.h"
#include "scenes/build_list.h"

namespace game {

std::string InstallGame() {
  std::string problems;
  for (const std::string& e : RegisterBuildList()) problems += (problems.empty() ? "" : "\n") + e;
  RegisterSharedState();
  RegisterPlayerScriptCommands();
  RegisterMenuScriptCommands();
  return problems;
}

void RegisterSharedState() {
  RegisterMissionState();
  RegisterDinoState();
}

}  // namespace game

#include "scenes/game_setup.h"

#include "progress/mission_state.h"
#include "scenes/build_list.h"

namespace game {

std::string InstallGame() {
  std::string problems;
  for (const std::string& e : RegisterBuildList()) problems += (problems.empty() ? "" : "\n") + e;
  RegisterSharedState();
  RegisterPlayerScriptCommands();
  return problems;
}

void RegisterSharedState() {
  RegisterMissionState();
}

}  // namespace game

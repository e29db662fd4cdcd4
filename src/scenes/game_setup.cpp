#include "scenes/game_setup.h"

#include "animals/animal_fields.h"
#include "content/content_fields.h"
#include "dino/dino_mission_controller.h"
#include "menus/menu_fields.h"
#include "mission/mission_fields.h"
#include "player/player_fields.h"
#include "scenes/build_list.h"
#include "scenes/marksman.h"

namespace game {

std::string InstallGame() {
  std::string problems;
  for (const std::string& e : RegisterBuildList()) problems += (problems.empty() ? "" : "\n") + e;
  RegisterSharedState();
  RegisterPlayerScriptCommands();
  RegisterMarksmanScriptCommand();
  RegisterMenuScriptCommands();
  return problems;
}

// Each folder names its own fields.
void RegisterSharedState() {
  RegisterContentFields();
  RegisterMissionFields();
  RegisterPlayerFields();
  RegisterAnimalFields();
  RegisterMenuFields();
  RegisterDinoState();
}

}  // namespace game

// The level scenes without a builder file of their own: each holds the mission
// rig alone, so a mission started there runs its clock, HUD and result screens.
#include "scenes/build_list.h"
#include "scenes/game_setup.h"
#include "scenes/rigs/mission_rig.h"

namespace game {

void RegisterLevelScenes() {
  // "Level1" to "Level6" have their own files.
  for (const char* name : {"Level8", "Level9"})
    RegisterScene(name, [](platform::Scene&) { BuildMissionRig(); });
}

}  // namespace game

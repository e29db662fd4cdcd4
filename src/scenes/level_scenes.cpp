// The hunting level scenes. Each carries the mission rig; the landscapes, the
// animals and the player arrive scene by scene, and a level that has its own
// builder file registers it in place of this one.
#include "platform/services/scene_manager.h"
#include "scenes/game_setup.h"
#include "scenes/rigs/mission_rig.h"

namespace game {

void RegisterLevelScenes() {
  struct Level {
    const char* name;
    int index;
  };
  // "Level4" and "Level5" have their own files.
  const Level levels[] = {{"Level1", 7}, {"Level2", 8}, {"Level3", 9}, {"Level6", 12}, {"Level8", 13}, {"Level9", 14}};
  for (const Level& l : levels)
    platform::SceneManager::Register(l.name, l.index, [](platform::Scene&) { BuildMissionRig(); });
}

}  // namespace game

// The build list: which scene lives at which index. A scene without a builder
// yet loads empty.
#include "platform/services/scene_manager.h"
#include "scenes/game_setup.h"

namespace game {

void RegisterBuildList() {
  using platform::SceneManager;
  const char* names[] = {"Boot",   "Newmenu", "AnimalSelection", "LevelSelection", "DinoJungle", "GunSelection",
                         "CampaignMap", "Level1", "Level2", "Level3", "Level4", "Level5", "Level6",
                         "Level8", "Level9", "Range", "Gallery"};
  int index = 0;
  for (const char* name : names) SceneManager::Register(name, index++, {});
  // Scenes with builders replace their empty entries.
  RegisterLevelScenes();
  RegisterLevel4Scene();
  RegisterLevel5Scene();
  RegisterRangeScene();
  RegisterGalleryScene();
  RegisterRenderCheckScene();
  RegisterSandboxScene();
}

}  // namespace game

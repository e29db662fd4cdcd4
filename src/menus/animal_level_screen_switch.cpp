#include "menus/animal_level_screen_switch.h"

#include "platform/core/game_object.h"
#include "platform/store/prefs.h"
#include "progress/progress_keys.h"
#include "progress/progress_rules.h"

namespace game {

void LevelsChoice::Start() {
  const int chosen = platform::Prefs::GetInt(keys::SelectedAnimal);
  ObjectRef* screens[keys::kAnimalCount] = {&staglevel, &rabbitlevel, &wolflevel, &boarlevel, &eaglelevel, &ducklevel};
  // Any other value leaves the screens as the scene made them.
  if (chosen >= 0 && chosen < keys::kAnimalCount)
    for (int i = 0; i < keys::kAnimalCount; ++i)
      if (auto* go = screens[i]->get()) go->SetActive(i == chosen);
  progress::ClearAllLevelKeys();
  progress::ClearCampaignLevelKeys();
}

}  // namespace game

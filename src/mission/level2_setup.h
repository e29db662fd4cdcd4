#pragma once
// The set-up of "Level2": rabbit levels 3, 5, 8 and eagle levels 5, 6, 8, all
// at night. Two chains of level keys (rabbit, eagle); in each the first key at
// 1 turns the scene to night and leaves exactly that level's animals active.
// With every key at 0 the scene keeps what it was built with.
#include <vector>

#include "mission/night_level_setup.h"

namespace game {

class Level_2_Controller : public NightLevelSetup {
 public:
  platform::MaterialPtr skyboxnight;
  platform::Ref<platform::GameObject> Rabbit1, Rabbit2, Rabbit3, Rabbit4, Rabbit5, Rabbit6, Rabbit7, Rabbit8;
  platform::Ref<platform::GameObject> Eagle1, Eagle2, Eagle3, Eagle4, Eagle5, Eagle6, Eagle7, Eagle8, Eagle9, Eagle10;

 protected:
  void Start() override;
  const std::vector<std::vector<const char*>>& NightKeys() const override;
};

}  // namespace game

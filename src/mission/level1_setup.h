#pragma once
// The set-up of the "Level1" night forest: wolf levels 3, 4, 6, 8 and boar
// levels 3, 5, 6, 7. Every level here is played at night. At start two chains
// of level keys (wolf, boar) are read; in each the first key at 1 turns the
// scene to night and leaves exactly that level's animals active. The rocks
// the scene is built with go whenever a level is chosen: they stand where the
// grey wolves would be lost among them. With every key at 0 the scene keeps
// what it was built with.
#include <vector>

#include "mission/night_level_setup.h"

namespace game {

class LevelController : public NightLevelSetup {
 public:
  platform::MaterialPtr skyboxday, skyboxnight;  // the day sky is held, never used
  platform::Ref<platform::GameObject> wolfnight1, wolfnight2, wolfnight3, wolfnight4, wolfnight5, wolfnight6,
      wolfnight7;
  platform::Ref<platform::GameObject> boar1, boar2, boar3, boar4, boar5, boar6;
  platform::Ref<platform::GameObject> rocks;

 protected:
  void Start() override;
  const std::vector<std::vector<const char*>>& NightKeys() const override;
};

}  // namespace game

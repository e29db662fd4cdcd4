#pragma once
// The set-up of the "Level4" hills: wolf levels 1 and 2, boar levels 1, 2, 4, 8
// and eagle levels 1, 2, 3, 4, 7 share it. At start it reads the level keys in
// three chains (wolf, boar, eagle); in each chain the first key that reads 1
// is applied: the player to that level's camera point, and exactly that
// level's animals active. With every key at 0 the scene keeps what it was built with.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/render.h"

namespace game {

class WolfInstantiate : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> wolf1, wolf2, wolf3;
  platform::Ref<platform::GameObject> boar1, boar2, boar3, boar4, boar5, boar6, boar7, boar8;
  platform::Ref<platform::GameObject> eagle1, eagle2, eagle3, eagle4, eagle5, eagle6, eagle7, eagle8, eagle9, eagle10,
      eagle11, eagle12;
  platform::Ref<platform::Transform> wolfcampoint, BoarCamPoint1, eagle1campoint, eagle1campoint2;
  platform::Ref<platform::Transform> player;
  // Held for the scene, never used: the hills look the same for all their levels.
  platform::MaterialPtr skyboxday, skyboxnight;
  platform::Ref<platform::Transform> BoarCamPoint2;

  void Start() override;
};

}  // namespace game

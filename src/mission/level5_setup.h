#pragma once
// The set-up of the "Level5" meadow: the stag levels 3, 4, 7 and the rabbit
// levels 1, 2, 4, 6, 7 share it. At start it reads the level keys and turns the
// scene into the chosen level: the player to that level's camera point, and
// exactly that level's animals active. Every key is its own test, in the order
// of the table; a later row that also reads 1 wins. With every key at 0 the
// scene keeps what it was built with.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace game {

class StagInstantiate : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> Stag1, Stag2, Stag3, Stag4, Stag5, Stag6, Stag7, Stag8, Stag9, Stag10;
  platform::Ref<platform::GameObject> Rabbit0, Rabbit1, Rabbit2, Rabbit3, Rabbit4, Rabbit5, Rabbit6, Rabbit7, Rabbit8,
      Rabbit9, Rabbit10;
  platform::Ref<platform::Transform> campoint1, campoint2, Rabbitcampoint, Rabbitcampoint2;
  platform::Ref<platform::Transform> player;

  void Start() override;
};

}  // namespace game

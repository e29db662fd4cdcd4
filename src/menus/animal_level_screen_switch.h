#pragma once
// Arrival in the level selection scene: the screen of the animal chosen last
// is switched on, the other five off, and no animal level is left marked as
// being played.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class LevelsChoice : public platform::Behaviour {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;
  ObjectRef staglevel, rabbitlevel, wolflevel, boarlevel, eaglelevel, ducklevel;

  void Start() override;
};

}  // namespace game

#pragma once
// A showcase camera that circles its parent: it slides sideways along its own
// right axis and turns back to face the parent every frame.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class CamRotation : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> paren;  // what it circles: the parent, taken at start

  void Start() override;
  void Update() override;
};

}  // namespace game

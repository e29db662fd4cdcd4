#pragma once
// A practice target that stands itself up again: once its target has been
// knocked out of the rotation it started in, it is put back where it stood about
// five seconds later.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace game {

class DummyTarget : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> Target;  // the part that is knocked over
  platform::Vector3 positionTemp{0, 0, 0};     // where it stood
  platform::Quaternion rotationTemp{1, 0, 0, 0};
  double timeTemp = 0;  // game time it was knocked (at first: of the start)
  bool hited = false;

  static constexpr float kStandUpDelay = 5.0f;  // times the time scale at each check

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game

#pragma once
// The showcase camera of the menus: it circles the object tagged "0" from
// above, a little further round every frame.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class Cameramove_New : public platform::Behaviour {
 public:
  static inline platform::Ref<platform::GameObject> target;  // what the showcase camera orbits

  float distance = 6;
  float x = 0;  // degrees round the target
  float y = 0;
  float xSpeed = 250;

  void Start() override;
  void Update() override;
};

}  // namespace game

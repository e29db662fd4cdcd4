#pragma once
// The showcase camera of the menus.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class Cameramove_New : public platform::Behaviour {
 public:
  static inline platform::Ref<platform::GameObject> target;  // what the showcase camera orbits
};

}  // namespace game

#pragma once
// The main menu.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class MenuScript : public platform::Behaviour {
 public:
  static inline bool gamestart = true;  // true until the main menu or a Home press clears it
};

}  // namespace game

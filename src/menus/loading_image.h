#pragma once
// The loading picture the menus show while a scene loads.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class LoadingImage : public platform::Behaviour {
 public:
  static inline bool loadingstart = false;  // a menu button asked for the loading picture
};

}  // namespace game

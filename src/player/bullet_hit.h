#pragma once
// A bullet catcher: removes stray bullets that touch it.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class BulletHit : public platform::Behaviour {
 public:
  static inline bool hitbullet = false;  // a bullet touched the catcher
};

}  // namespace game

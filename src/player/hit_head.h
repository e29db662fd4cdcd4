#pragma once
// A head hit zone and its class-level flags.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class Hit_Head : public platform::Behaviour {
 public:
  static inline bool hithead = false;
  static inline bool headtext = false;

  std::string headname;      // the name of the object struck (this zone's own object)
  bool headshoot = false;    // struck; the creature clears it once it has reacted
  int hitCount = 0;          // a head hit counts double
  platform::Ref<platform::GameObject> rootParent;  // the creature this zone belongs to
};

}  // namespace game

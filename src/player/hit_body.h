#pragma once
// A body hit zone. Its class-level record names the object last struck in a body zone; the creatures compare their own names with it.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class Hit_Body : public platform::Behaviour {
 public:
  static inline std::string name;      // the object last struck in a body zone, "" at first
  static inline bool hitbody = false;  // set on every body hit
  static inline bool bodytext = false;

  bool bodyshoot = false;    // struck; the creature clears it once it has reacted
  std::string bodyname;      // the name of the object struck (this zone's own object)
  int hitCount = 0;
  platform::Ref<platform::GameObject> rootParent;  // the creature this zone belongs to
};

}  // namespace game

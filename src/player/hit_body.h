#pragma once
// A body hit zone. Its class-level record names the object last struck in a body zone; the creatures compare their own
// names with it.
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "player/hit_zone.h"

namespace game {

class Hit_Body : public AS_BulletHiter {
 public:
  static inline std::string name;      // the object last struck in a body zone, "" at first
  static inline bool hitbody = false;  // set on every body hit
  static inline bool bodytext = false;

  bool bodyshoot = false;  // struck; the creature clears it once it has reacted
  std::string bodyname;    // the name of the object struck (this zone's own object)
  int hitCount = 0;
  platform::Ref<platform::GameObject> rootParent;  // the creature this zone belongs to

  // In order: wake the dinosaur's patrol (unless the rule below says not to),
  // count the hit, raise the flags, name the victim, play the hit sound. A root
  // without a patrol or an agent (every hunting animal) only skips the waking.
  void OnHit(const platform::RaycastHit& hit, AS_Bullet* bullet) override;

  // Whether a body hit wakes the patrol: not on the flying dinosaur (its body
  // zone is named "Pteranodon"), and not in dinosaur missions 3, 8, 12 and 16
  // (`level2`), where the dinosaurs stay where they stand when shot.
  static bool WakesPatrol(std::string_view zoneName, int level2);

 protected:
  // A fresh body zone forgets the last victim, so a creature spawned mid-mission
  // does not take an older kill's name for its own.
  void Start() override;
};

}  // namespace game

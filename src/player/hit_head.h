#pragma once
// A head hit zone and its class-level flags.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "player/hit_zone.h"

namespace game {

class Hit_Head : public AS_BulletHiter {
 public:
  static inline bool hithead = false;
  static inline bool headtext = false;

  std::string headname;                            // the name of the object struck (this zone's own object)
  bool headshoot = false;                          // struck; the creature clears it once it has reacted
  int hitCount = 0;                                // a head hit counts double
  platform::Ref<platform::GameObject> rootParent;  // the creature this zone belongs to

  // In order: wake the patrol (always, on a creature that has one), raise the
  // flag and count two, name the struck object, play the hit sound. A head hit
  // never writes Hit_Body::name: only body zones name a victim to the scene.
  void OnHit(const platform::RaycastHit& hit, AS_Bullet* bullet) override;

 protected:
  void Start() override;
};

}  // namespace game

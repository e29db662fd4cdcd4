#pragma once
// A plain hit zone (a steel plate, a practice target): it only plays the hit
// sound. Being a zone, it still ends the bullet and brings the action camera.
#include "player/hit_zone.h"

namespace game {

class Hit_Normal : public AS_BulletHiter {
 public:
  void OnHit(const platform::RaycastHit& hit, AS_Bullet* bullet) override;
};

}  // namespace game

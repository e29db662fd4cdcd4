/*
 * Wakes the patrol without Hit_Body's name or mission test, then records the strike on this zone
 * alone.
 */
#include "player/hit_head.h"

namespace game {

using namespace platform;

void Hit_Head::Start() {
  headshoot = false;
  hithead = false;
  headtext = false;
}

void Hit_Head::OnHit(const RaycastHit& hit, AS_Bullet* /*bullet*/) {
  WakePatrol(rootParent.get());
  headshoot = true;
  hitCount += 2;
  headname = StruckName(hit);
  AddAudio(hit.point);
}

}  // namespace game

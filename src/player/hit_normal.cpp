/*
 * Plays the hit sound at the struck point, recording nothing.
 */
#include "player/hit_normal.h"

namespace game {

void Hit_Normal::OnHit(const platform::RaycastHit& hit, AS_Bullet* /*bullet*/) { AddAudio(hit.point); }

}  // namespace game

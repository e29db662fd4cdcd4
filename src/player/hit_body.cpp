/*
 * Records a strike both in this zone's own fields and in the static ones that all body zones
 * share, where a later strike overwrites the name.
 */
#include "player/hit_body.h"

#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "progress/progress_keys.h"

namespace game {

using namespace platform;

bool Hit_Body::WakesPatrol(std::string_view zoneName, int level2) {
  if (zoneName == "Pteranodon") return false;
  // Mission 3 gives false and mission 4 true.
  return level2 != 3 && level2 != 8 && level2 != 12 && level2 != 16;
}

void Hit_Body::Start() {
  bodyshoot = false;
  bodyname.clear();
  name.clear();
  hitbody = false;
  bodytext = false;
}

void Hit_Body::OnHit(const RaycastHit& hit, AS_Bullet* /*bullet*/) {
  if (WakesPatrol(gameObject()->name, Prefs::GetInt(keys::DinoMission))) WakePatrol(rootParent.get());
  ++hitCount;
  bodyshoot = true;
  hitbody = true;
  GameObject* root = RootObject.get();
  // Logs this zone's own name when RootObject is empty.
  Debug::Log(root ? root->name : gameObject()->name);
  name = StruckName(hit);
  bodyname = name;
  AddAudio(hit.point);
}

}  // namespace game

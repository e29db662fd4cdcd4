/*
 * Applies at most one campaign row when the scene starts: the first whose key reads 1, so the
 * order of rows decides between several.
 */
#include "mission/campaign_level_setup.h"

#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "progress/campaign_progress.h"

namespace game {

using namespace platform;

void CampaignLevelSetup::Start() {
  if (progress::campaignLevelInPlay <= 0) return;
  for (const Row& row : rows) {
    if (Prefs::GetInt(row.key) != 1) continue;
    Apply(row);
    return;
  }
}

void CampaignLevelSetup::Apply(const Row& row) {
  // This pointer and the key text kept in nightKeys_ both point into rows, so rows must not change
  // after the start.
  applied_ = &row;
  if (row.light == Light::Night) {
    ApplyNight(skyboxnight, nightFogOff);
    if (row.goggles) nightKeys_ = {{row.key.c_str()}};
  } else if (row.light == Light::Day) {
    ApplyDay(skyboxday);
  }
  if (Transform* point = row.campoint.get()) {
    if (Transform* p = player.get()) {
      p->SetPosition(point->position());
      p->SetRotation(point->rotation());
    }
  }
  // Only listed objects are switched; a row's animal that is not in this list keeps its state.
  for (const Ref<GameObject>& object : objects) {
    GameObject* go = object.get();
    if (!go) continue;
    bool on = false;
    for (const Ref<GameObject>& a : row.active) on = on || a.get() == go;
    go->SetActive(on);
  }
  for (const Ref<GameObject>& a : row.active)
    if (!a.get()) Debug::Log("campaign", "level " + row.key + ": one of its objects is missing");
}

}  // namespace game

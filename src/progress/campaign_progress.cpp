/*
 * Raises the stored level after a win and never lowers it: winning level 3 wants 5, and a stored 7
 * stays.
 */
#include "progress/campaign_progress.h"

#include "platform/store/prefs.h"
#include "progress/progress_keys.h"

namespace game::progress {

bool RaiseCampaignProgress(int wonLevel) {
  if (wonLevel < 1 || wonLevel > 25) return false;
  int wanted = wonLevel + 2;
  if (platform::Prefs::GetInt(keys::LastLevel) >= wanted) return false;
  platform::Prefs::SetInt(keys::LastLevel, wanted);
  return true;
}

}  // namespace game::progress

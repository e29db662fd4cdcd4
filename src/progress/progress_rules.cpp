#include "progress/progress_rules.h"

#include <algorithm>
#include <limits>

#include "platform/store/prefs.h"

namespace game::progress {

using platform::Prefs;

void DefaultGun() {
  if (Prefs::GetInt(keys::Gun) == 0) Prefs::SetInt(keys::Gun, 1);
}

void DefaultSoundSwitches() {
  if (Prefs::GetInt(keys::Music) == 0) Prefs::SetInt(keys::Music, 1);
  if (Prefs::GetInt(keys::FX) == 0) Prefs::SetInt(keys::FX, 1);
}

namespace {
int sessionRifle = 0;
}  // namespace

int EquippedRifle() { return sessionRifle != 0 ? sessionRifle : Prefs::GetInt(keys::Gun); }

// A number outside 1 to 7, such as 8, becomes 0 and so drops the session choice.
void SetSessionRifle(int rifle) { sessionRifle = (rifle >= 1 && rifle <= 7) ? rifle : 0; }

bool EffectsOn() { return Prefs::GetInt(keys::FX) == 1; }

void SelectOneHot(const std::string& chosen, const std::vector<std::string>& siblings) {
  Prefs::SetInt(chosen, 1);
  // SelectTrackLevel passes all eight keys, the chosen one included, so it must be skipped or its
  // 1 would be overwritten.
  for (const std::string& key : siblings)
    if (key != chosen) Prefs::SetInt(key, 0);
}

void SelectTrackLevel(keys::Animal animal, int level) {
  std::vector<std::string> family;
  for (int k = 1; k <= keys::kLevelsPerTrack; ++k) family.push_back(keys::LevelKey(animal, k));
  SelectOneHot(keys::LevelKey(animal, level), family);
}

void ClearAllLevelKeys() {
  for (keys::Animal a : keys::kAnimals)
    for (int k = 1; k <= keys::kLevelsPerTrack; ++k) Prefs::SetInt(keys::LevelKey(a, k), 0);
}

void ClearCampaignLevelKeys() {
  for (const char* key : keys::kCampaignLevelKeys) Prefs::SetInt(key, 0);
}

void WalkTheMenuRoad() {
  DefaultGun();
  DefaultSoundSwitches();
  ClearAllLevelKeys();
  ClearCampaignLevelKeys();
}

}  // namespace game::progress

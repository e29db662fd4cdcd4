#pragma once
// The store-changing rules every screen shares: defaulting, one-hot level marks,
// raising a completion key (cash has its own file, wallet.h). They go through the store's three
// operations only.
#include <string>
#include <vector>

#include "progress/progress_keys.h"

namespace game::progress {

// "Gun" reads 0 on a fresh store: the selection screen and the shop turn it into 1.
void DefaultGun();
// The rifle in the player's hands: the saved "Gun", unless a session choice is
// set. The practice range tries rifles the player may not own, so it picks one
// for the session only and never writes the saved key the shop sells by.
int EquippedRifle();
// 1..7 for this session only; 0 goes back to the saved "Gun".
void SetSessionRifle(int rifle);
// The main menu at start-up: "Music", then "FX", each set to 1 when it reads 0.
void DefaultSoundSwitches();
// True when effect sounds and clicks may play ("FX" is 1).
bool EffectsOn();
// Writes `chosen` 1 and each of `siblings` 0, in the order given (chosen may be among them).
void SelectOneHot(const std::string& chosen, const std::vector<std::string>& siblings);
// Marks a track level as the one being played: its key 1, the other seven of that animal 0.
void SelectTrackLevel(keys::Animal animal, int level);
// Every one of the 48 level keys to 0 (the level selection scene does this as it starts).
void ClearAllLevelKeys();
// Every one of the 16 campaign-only scene keys to 0: the level screens on
// arrival and any start of a track level, so that a campaign key left from an
// earlier mission cannot switch on that mission's animals in a track level.
void ClearCampaignLevelKeys();
// What the menus do on the way to a level button, for a start that skips them
// (`--mission`): the selection screen's rifle default, the main menu's sound
// defaults, then the level screen's arrival, which clears all 48 level keys and
// the campaign keys so a key left at 1 by an earlier run cannot switch the
// chosen level's animals off (or another level's on).
void WalkTheMenuRoad();

}  // namespace game::progress

#pragma once
// Campaign progress: "LastLevel" holds the highest campaign level reached plus 1,
// and the map shows level k (k >= 2) only while it is above k. A won campaign
// level moves it on; nothing else may lower it.
namespace game::progress {

// The campaign level being played, 1..25, or 0 when the mission in play is a
// track level or a dinosaur mission. The campaign map's Play sets it; track level
// presses and the dinosaur panel clear it.
inline int campaignLevelInPlay = 0;

// After a won campaign level k: "LastLevel" raised to k + 2 if lower, so level
// k + 1 appears on the map (winning level 24 shows all 25). Returns true when it wrote.
bool RaiseCampaignProgress(int wonLevel);

}  // namespace game::progress

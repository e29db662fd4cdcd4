#pragma once
// The 25 campaign levels: the scene each is played in, its kill target, reward,
// unlock price, time limit, the two texts (what the map's description shows and
// the hint the mission starts with, which differ in places and are kept as
// written), and the scene-variant key that switches the scene to its animals.
// The campaign map and `--mission campaign N` start levels from this one table.
#include <string>
#include <vector>

namespace game {

struct CampaignLevel {
  int level;               // 1..25
  const char* scene;       // "Level1", "Level3", "Level6", "Level8", "Level9"
  int count;               // DragonCounter::totalanimals
  int reward;              // GUI_Controller::Reward, paid on success
  int price;               // unlock price; 0 for level 1, which is always open
  int time;                // GUI_Controller::time_Limit, seconds
  const char* shown;       // the description's goal line
  const char* hint;        // GUI_Controller::hint
  const char* variantKey;  // set to 1; the rest of the scene's key group to 0
};

inline constexpr int kCampaignLevelCount = 25;

const std::vector<CampaignLevel>& CampaignLevels();
// Level 1..25, or null outside that range.
const CampaignLevel* FindCampaignLevel(int level);
// The scene-variant keys that share a scene with `scene`, in the map's order.
const std::vector<const char*>& CampaignKeyGroup(const std::string& scene);

// The animal the level hunts ("Bear", "Stag" ...): only its kills count.
std::string CampaignQuarry(const CampaignLevel& level);

// Where and in what light the level is hunted ("Pine forest at night",
// "Snowfield"), for the map's briefing: night by its key, else the scene's own.
std::string CampaignGround(const CampaignLevel& level);

// What Play does before the level's scene loads: every track level key and every
// campaign variant key cleared (a key left by an earlier mission would otherwise
// mix that mission's animals into this one), the level's own key group written
// one-hot, the mission definition written, and the level remembered as the
// campaign level in play so its success can move the map on.
void BeginCampaignMission(const CampaignLevel& level);

}  // namespace game

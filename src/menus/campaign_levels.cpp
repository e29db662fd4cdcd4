#include "menus/campaign_levels.h"

#include <map>

#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "platform/store/prefs.h"
#include "progress/campaign_progress.h"
#include "progress/progress_keys.h"
#include "progress/progress_rules.h"

namespace game {

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid. Rows must stay in level order without gaps, because lookup goes by
// position. Reading row 5 across: scene "Level6", two animals, reward 900, price 1600, 40 seconds.
const std::vector<CampaignLevel>& CampaignLevels() {
  // Time limits are ours: about 30 s for a single animal, more for larger counts
  // and for the night and snow scenes where targets are harder to find.
  static const std::vector<CampaignLevel> table = {
      {1, "Level1", 1, 300, 0, 35, "Hunt One Bear by Sniper Gun.", "Hunt One Bear by sniper gun.", "BearLevel1"},
      {2, "Level8", 1, 400, 1000, 30, "Hunt One Rabbit by Sniper Gun.", "Hunt One Rabbit by sniper gun.",
       "RabbitLevel1"},
      {3, "Level3", 1, 600, 1200, 30, "Hunt One Flyying Duck by Sniper Gun.", "Hunt One Flying Duck by sniper gun.",
       "DuckLevel1"},
      {4, "Level6", 1, 800, 1400, 35, "Hunt One Golden Eagle by Sniper Gun.", "Hunt One Eagle by sniper gun.",
       "Eaglelevel2"},
      {5, "Level6", 2, 900, 1600, 40, "Hunt Two Bear by Sniper Gun.", "Hunt Two Bear by sniper gun.", "Bearlevel2"},
      {6, "Level6", 1, 1000, 1900, 30, "Hunt One Wolf by Sniper Gun.", "Hunt One Wolf by sniper gun.", "Wolflevel1"},
      {7, "Level1", 2, 1200, 2200, 45, "Hunt Two Wolf's by Sniper Gun.", "Hunt Two Wolf's by sniper gun.",
       "WolflevelNight"},
      {8, "Level8", 1, 1100, 2200, 30, "Hunt One Stag by Sniper Gun.", "Hunt One Stag by sniper gun.", "Staglevel1"},
      {9, "Level8", 2, 1300, 2500, 40, "Hunt Two Stag by Sniper Gun.", "Hunt Two Stag's by sniper gun.", "Staglevel2"},
      {10, "Level8", 2, 1400, 2800, 35, "Hunt Two Stag by Sniper Gun.", "Hunt Two Stag's by sniper gun.", "Staglevel3"},
      {11, "Level8", 1, 1500, 3200, 35, "Hunt One Lion by Sniper Gun.", "Hunt One Lion by Sniper Gun.", "Lionlevel1"},
      {12, "Level8", 2, 2000, 4000, 45, "Hunt Two Lion by Sniper Gun.", "Hunt Two Lion by Sniper Gun.", "Lionlevel2"},
      {13, "Level6", 2, 2200, 4500, 40, "Hunt Two Wolf's by Sniper Gun.", "Hunt Two Wolf's by Sniper Gun.",
       "Wolflevel2"},
      {14, "Level6", 4, 2500, 5500, 60, "Hunt Four Eagle's by Sniper Gun.", "Hunt Four Eagle's by Sniper Gun.",
       "Eaglelevel4"},
      {15, "Level3", 3, 2800, 6500, 50, "Hunt Three Stag's by Sniper Gun.", "Hunt Three Stag's by Sniper Gun.",
       "Staglevel1Night"},
      {16, "Level1", 1, 2500, 6500, 35, "Hunt One Bear by Sniper Gun.", "Hunt One Bear by Sniper Gun.",
       "Bear_NightLevel1"},
      {17, "Level1", 1, 2800, 7500, 35, "Hunt One Lion by Sniper Gun.", "Hunt One Lion by Sniper Gun.",
       "Lion_NightLevel1"},
      {18, "Level3", 4, 3200, 6500, 60, "Hunt Four Duck's by Sniper Gun.", "Hunt Four Duck's by Sniper Gun.",
       "Ducklevel1Night"},
      {19, "Level8", 4, 4000, 7500, 55, "Hunt Four Stag's by Sniper Gun.", "Hunt Four Stag's by Sniper Gun.",
       "Staglevel4"},
      {20, "Level9", 2, 1500, 8000, 45, "Hunt Two Stag by Sniper Gun.", "Hunt Two Stag by Sniper Gun.",
       "Stag_Snow_Level1"},
      {21, "Level9", 2, 2000, 8500, 45, "Hunt Two Bear's by Sniper Gun.", "Hunt Two Bear's by Sniper Gun.",
       "Bear_Snow_Level1"},
      {22, "Level9", 2, 2500, 9500, 45, "Hunt Two Lion's by Sniper Gun.", "Hunt Two Lion's by Sniper Gun.",
       "Lion_Snow_Level1"},
      {23, "Level9", 4, 4000, 11000, 60, "Hunt Four Stag's by Sniper Gun.", "Hunt Four Stag's by Sniper Gun.",
       "Stag_Snow_Level2"},
      {24, "Level9", 4, 5000, 13000, 60, "Hunt Four Bear's by Sniper Gun.", "Hunt Four Bear's by Sniper Gun.",
       "Bear_Snow_Level2"},
      {25, "Level9", 4, 6000, 15000, 60, "Hunt Four Lion's by Sniper Gun.", "Hunt Four Lion's by Sniper Gun.",
       "Lion_Snow_Level2"},
  };
  return table;
}

const CampaignLevel* FindCampaignLevel(int level) {
  // The range test precedes the indexing, so 0 and 26 give null while 25 reads element 24.
  // kCampaignLevelCount has to agree with the number of rows, or the last levels become
  // unreachable or the index runs past the end.
  if (level < 1 || level > kCampaignLevelCount) return nullptr;
  return &CampaignLevels()[level - 1];
}

// A row's variantKey must also be listed here under the row's scene, since this list is what
// BeginCampaignMission passes on as the group to write. A new level therefore needs an entry in
// both tables.
const std::vector<const char*>& CampaignKeyGroup(const std::string& scene) {
  static const std::map<std::string, std::vector<const char*>> groups = {
      {"Level1", {"BearLevel1", "WolflevelNight", "Bear_NightLevel1", "Lion_NightLevel1"}},
      {"Level8", {"RabbitLevel1", "Staglevel1", "Staglevel2", "Staglevel3", "Staglevel4", "Lionlevel1", "Lionlevel2"}},
      {"Level3", {"DuckLevel1", "Staglevel1Night", "Ducklevel1Night"}},
      {"Level6", {"Eaglelevel2", "Bearlevel2", "Wolflevel1", "Wolflevel2", "Eaglelevel4"}},
      {"Level9",
       {"Stag_Snow_Level1", "Bear_Snow_Level1", "Lion_Snow_Level1", "Stag_Snow_Level2", "Bear_Snow_Level2",
        "Lion_Snow_Level2"}},
  };
  // The function returns a reference, so the empty answer for an unknown scene needs static
  // storage; a local vector would be gone by the time the caller read it.
  static const std::vector<const char*> none;
  auto it = groups.find(scene);
  return it == groups.end() ? none : it->second;
}

std::string CampaignQuarry(const CampaignLevel& level) {
  // The variant key names the animal first: "Bear_NightLevel1", "Lionlevel2", "WolflevelNight".
  const std::string key = level.variantKey;
  for (const char* kind : {"Bear", "Rabbit", "Duck", "Eagle", "Wolf", "Stag", "Lion"})
    if (key.rfind(kind, 0) == 0) return kind;
  return "";
}

std::string CampaignGround(const CampaignLevel& level) {
  const std::string scene = level.scene;
  const bool night = std::string(level.variantKey).find("Night") != std::string::npos;
  if (scene == "Level1") return night ? "Pine forest at night" : "Pine forest by day";
  if (scene == "Level3") return night ? "Lakeside at night" : "Lakeside by day";
  if (scene == "Level6") return "Hill range at dusk";
  if (scene == "Level8") return "Meadow at dusk";
  if (scene == "Level9") return "Snowfield";
  return "";
}

void BeginCampaignMission(const CampaignLevel& level) {
  progress::ClearAllLevelKeys();
  progress::ClearCampaignLevelKeys();
  std::vector<std::string> group;
  for (const char* key : CampaignKeyGroup(level.scene)) group.emplace_back(key);
  progress::SelectOneHot(level.variantKey, group);
  GUI_Controller::adcount = 0;
  DragonCounter::totalanimals = level.count;
  DragonCounter::quarry = CampaignQuarry(level);
  GUI_Controller::time_Limit = level.time;
  GUI_Controller::Reward = level.reward;
  GUI_Controller::hint = level.hint;
  progress::campaignLevelInPlay = level.level;
}

}  // namespace game

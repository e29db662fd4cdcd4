#include "menus/track_missions.h"

#include <algorithm>
#include <cctype>

#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "platform/core/game_object.h"
#include "platform/store/prefs.h"
#include "progress/campaign_progress.h"
#include "progress/progress_rules.h"

namespace game {

using keys::Animal;

namespace {
// These strings go to the preferences as they stand, so their uneven capitals matter:
// "RabbitLevel1" but "Wolflevel1".
const std::vector<const char*> kRabbitsOfLevel5 = {"RabbitLevel1", "RabbitLevel2", "RabbitLevel4", "RabbitLevel6",
                                                   "RabbitLevel7"};
const std::vector<const char*> kStagsOfLevel6 = {"Staglevel3", "Staglevel6"};
// The wolf missions that the table plays in "Level4". The four boar missions there clear them, so
// a wolf level picked earlier does not stay selected in the shared scene.
const std::vector<const char*> kWolvesOfLevel4 = {"Wolflevel1", "Wolflevel2"};
// Likewise the wolf missions played in "Level1", cleared by boar missions 3, 5, 6 and 7.
const std::vector<const char*> kWolvesOfLevel1 = {"Wolflevel3", "Wolflevel4", "Wolflevel6", "Wolflevel8"};
const std::vector<const char*> kStagsOfLevel5 = {"Staglevel1", "Staglevel2", "Staglevel7"};
}  // namespace

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay good. It copies the key lists above, so that first call must not come from
// another file's static initialiser. The kill target stands twice in a row, as a number and as a
// word in the hint, and both must change together.
const std::vector<TrackMission>& TrackMissions() {
  // The hints keep their irregular apostrophes ("Two Boar's" but "Four Boar").
  static const std::vector<TrackMission> table = {
      {Animal::Stag, 1, "Level6", 2, 23, "Hunt Two Stag's by sniper gun.", kRabbitsOfLevel5},
      {Animal::Stag, 2, "Level3", 2, 25, "Hunt Two Stag's by sniper gun.", kRabbitsOfLevel5},
      {Animal::Stag, 3, "Level5", 2, 15, "Hunt Two Stag's by sniper gun.", {}},
      {Animal::Stag, 4, "Level5", 3, 20, "Hunt Three Stag's by sniper gun.", {}},
      {Animal::Stag, 5, "Level3", 4, 25, "Hunt Four Stag's by sniper gun.", {}},
      {Animal::Stag, 6, "Level6", 4, 30, "Hunt Four Stag's by sniper gun.", {}},
      {Animal::Stag, 7, "Level5", 7, 35, "Hunt Seven Stag's by sniper gun.", kRabbitsOfLevel5},
      {Animal::Stag, 8, "Level3", 7, 40, "Hunt Seven Stag's by sniper gun.", {}},

      {Animal::Wolf, 1, "Level4", 2, 23, "Hunt Two Wolf's by sniper gun.", {}},
      {Animal::Wolf, 2, "Level4", 3, 30, "Hunt Three Wolf's by sniper gun.", {}},
      {Animal::Wolf, 3, "Level1", 2, 30, "Hunt Two Wolf's by sniper gun.", {}},
      {Animal::Wolf, 4, "Level1", 3, 40, "Hunt Three Wolf's by sniper gun.", {}},
      {Animal::Wolf, 5, "Level6", 5, 40, "Hunt Five Wolf's by sniper gun.", kStagsOfLevel6},
      {Animal::Wolf, 6, "Level1", 5, 40, "Hunt Five Wolf's by sniper gun.", {}},
      {Animal::Wolf, 7, "Level6", 6, 50, "Hunt Six Wolf's by sniper gun.", kStagsOfLevel6},
      {Animal::Wolf, 8, "Level1", 7, 50, "Hunt Seven Wolf's by sniper gun.", {}},

      {Animal::Duck, 1, "Level3", 2, 24, "Hunt Two Duck's by sniper gun.", {}},
      {Animal::Duck, 2, "Level3", 3, 25, "Hunt Three Duck's by sniper gun.", {}},
      {Animal::Duck, 3, "Level3", 4, 30, "Hunt Four Duck's by sniper gun.", {}},
      {Animal::Duck, 4, "Level3", 4, 35, "Hunt Four Duck's by sniper gun.", {}},
      {Animal::Duck, 5, "Level3", 5, 40, "Hunt Five Duck's by sniper gun.", {}},
      {Animal::Duck, 6, "Level3", 8, 50, "Hunt Eight Duck's by sniper gun.", {}},
      {Animal::Duck, 7, "Level3", 6, 60, "Hunt Six Duck's by sniper gun.", {}},
      {Animal::Duck, 8, "Level3", 10, 60, "Hunt Ten Duck's by sniper gun.", {}},

      {Animal::Eagle, 1, "Level4", 1, 23, "Hunt One Eagle by sniper gun.", {}},
      {Animal::Eagle, 2, "Level4", 2, 25, "Hunt Two Eagle by sniper gun.", {}},
      {Animal::Eagle, 3, "Level4", 4, 35, "Hunt Four Eagle by sniper gun.", {}},
      {Animal::Eagle, 4, "Level4", 6, 50, "Hunt Six Eagle by sniper gun.", {}},
      {Animal::Eagle, 5, "Level2", 4, 40, "Hunt Four Eagle by sniper gun.", {}},
      {Animal::Eagle, 6, "Level2", 6, 50, "Hunt Six Eagle by sniper gun.", {}},
      {Animal::Eagle, 7, "Level4", 8, 50, "Hunt Eight Eagle by sniper gun.", {}},
      {Animal::Eagle, 8, "Level2", 8, 50, "Hunt Eight Eagle by sniper gun.", {}},

      {Animal::Boar, 1, "Level4", 1, 23, "Hunt One Boar by sniper gun.", kWolvesOfLevel4},
      {Animal::Boar, 2, "Level4", 2, 25, "Hunt Two Boar's by sniper gun.", kWolvesOfLevel4},
      {Animal::Boar, 3, "Level1", 2, 25, "Hunt Two Boar's by sniper gun.", kWolvesOfLevel1},
      {Animal::Boar, 4, "Level4", 4, 30, "Hunt Four Boar's by sniper gun.", kWolvesOfLevel4},
      {Animal::Boar, 5, "Level1", 4, 30, "Hunt Four Boar by sniper gun.", kWolvesOfLevel1},
      {Animal::Boar, 6, "Level1", 5, 35, "Hunt Five Boar by sniper gun.", kWolvesOfLevel1},
      {Animal::Boar, 7, "Level1", 6, 40, "Hunt Six Boar by sniper gun.", kWolvesOfLevel1},
      {Animal::Boar, 8, "Level4", 7, 50, "Hunt Seven Boar by sniper gun.", kWolvesOfLevel4},

      {Animal::Rabbit, 1, "Level5", 1, 25, "Hunt One Rabbit by sniper gun.", kStagsOfLevel5},
      {Animal::Rabbit, 2, "Level5", 3, 30, "Hunt Three Rabbit by sniper gun.", kStagsOfLevel5},
      {Animal::Rabbit, 3, "Level2", 2, 28, "Hunt Two Rabbit by sniper gun.", {}},
      {Animal::Rabbit, 4, "Level5", 4, 35, "Hunt Four Rabbit by sniper gun.", kStagsOfLevel5},
      {Animal::Rabbit, 5, "Level2", 5, 40, "Hunt Five Rabbit by sniper gun.", {}},
      {Animal::Rabbit, 6, "Level5", 6, 40, "Hunt Six Rabbit by sniper gun.", kStagsOfLevel5},
      {Animal::Rabbit, 7, "Level5", 7, 50, "Hunt Seven Rabbit by sniper gun.", kStagsOfLevel5},
      {Animal::Rabbit, 8, "Level2", 8, 60, "Hunt Eight Rabbit by sniper gun.", {}},
  };
  return table;
}

// Scans the rows in order; each animal and level pair occurs once, so the first match is the only
// one. A level outside 1 to 8 gives null, which callers must test before they pass the row on by
// reference.
const TrackMission* FindTrackMission(Animal animal, int level) {
  for (const TrackMission& m : TrackMissions())
    if (m.animal == animal && m.level == level) return &m;
  return nullptr;
}

// The enum value is the index into the names, with no range check, so the list must follow the
// order of keys::Animal and grow with it.
const char* AnimalName(Animal animal) {
  static const char* names[] = {"stag", "rabbit", "wolf", "boar", "eagle", "duck"};
  return names[static_cast<int>(animal)];
}

// Matches the whole word against AnimalName, so the two cannot drift apart: "Wolf" becomes "wolf"
// and is found, while "wolves" or an empty name gives nullopt.
std::optional<Animal> ParseAnimalName(std::string_view name) {
  std::string lower(name);
  // The unsigned char parameter matters, since tolower is undefined for negative values other than
  // EOF, which a plain char can hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (Animal a : keys::kAnimals)
    if (lower == AnimalName(a)) return a;
  return std::nullopt;
}

void BeginTrackMission(const TrackMission& mission) {
  progress::campaignLevelInPlay = 0;
  progress::SelectTrackLevel(mission.animal, mission.level);
  for (const char* key : mission.alsoCleared) platform::Prefs::SetInt(key, 0);
  DragonCounter::totalanimals = mission.count;
  DragonCounter::quarry = AnimalName(mission.animal);
  GUI_Controller::time_Limit = mission.time;
  GUI_Controller::hint = mission.hint;
}

}  // namespace game

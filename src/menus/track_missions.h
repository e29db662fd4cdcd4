#pragma once
// The 48 track missions: for each animal and level, the scene it is played in,
// the kill target, the time limit, the hint, and the keys of other animals the
// level button also clears. The level screens and `--mission` start missions
// from this one table.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/progress_keys.h"

namespace game {

struct TrackMission {
  keys::Animal animal;
  int level;          // 1..8
  const char* scene;  // "Level1" ... "Level6"
  int count;          // DragonCounter::totalanimals
  int time;           // GUI_Controller::time_Limit, seconds
  const char* hint;   // GUI_Controller::hint, exactly as written
  std::vector<const char*> alsoCleared;
};

const std::vector<TrackMission>& TrackMissions();
const TrackMission* FindTrackMission(keys::Animal animal, int level);
// "stag", "rabbit", "wolf", "boar", "eagle", "duck" (any case).
std::optional<keys::Animal> ParseAnimalName(std::string_view name);
const char* AnimalName(keys::Animal animal);

// What a level button does before its scene loads: the animal's eight level keys
// one-hot, the extra keys cleared, and the mission definition written.
void BeginTrackMission(const TrackMission& mission);

}  // namespace game

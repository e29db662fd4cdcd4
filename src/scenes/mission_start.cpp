// Starting a track mission from the command line, as its level button would.
#include <charconv>

#include "menus/track_missions.h"
#include "platform/services/scene_manager.h"
#include "progress/progress_rules.h"
#include "scenes/game_setup.h"

namespace game {

bool StartMissionFromCommandLine(const std::string& animal, const std::string& level, std::string& scene,
                                 std::string& error) {
  auto which = ParseAnimalName(animal);
  if (!which) {
    error = "no animal track called '" + animal + "' (stag, rabbit, wolf, boar, eagle, duck)";
    return false;
  }
  int n = 0;
  auto [p, ec] = std::from_chars(level.data(), level.data() + level.size(), n);
  const TrackMission* mission = ec == std::errc() && p == level.data() + level.size() ? FindTrackMission(*which, n) : nullptr;
  if (!mission) {
    error = "no level '" + level + "' on the " + std::string(AnimalName(*which)) + " track (1 to 8)";
    return false;
  }
  // The player would have passed the animal selection screen, which defaults the rifle.
  progress::DefaultGun();
  BeginTrackMission(*mission);
  scene = mission->scene;
  return true;
}

}  // namespace game

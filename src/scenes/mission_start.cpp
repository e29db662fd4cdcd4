// Starting a track mission from the command line, as its level button would.
// Only a level whose scene holds that level's animals can start: the level
// scenes mark the tracks they really play as they register, and a level whose
// scene is still bare is refused with a word on what can be played instead.
#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

#include "dino/dino_missions.h"
#include "menus/campaign_levels.h"
#include "menus/track_missions.h"
#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "platform/services/services.h"
#include "platform/store/prefs.h"
#include "progress/progress_rules.h"
#include "scenes/game_setup.h"

namespace game {

namespace {

std::vector<std::pair<std::string, keys::Animal>>& PlayableTracks() {
  static std::vector<std::pair<std::string, keys::Animal>> tracks;
  return tracks;
}

// "stag 3, 4, 7; wolf 1, 2", from the table and the marks.
std::string PlayableList() {
  std::string out;
  for (keys::Animal animal : keys::kAnimals) {
    std::string levels;
    for (const TrackMission& m : TrackMissions())
      if (m.animal == animal && IsTrackPlayable(m.scene, animal))
        levels += (levels.empty() ? "" : ", ") + std::to_string(m.level);
    if (!levels.empty()) out += (out.empty() ? "" : "; ") + std::string(AnimalName(animal)) + " " + levels;
  }
  return out.empty() ? "none yet" : out;
}

std::vector<std::string>& PlayableCampaignScenes() {
  static std::vector<std::string> scenes;
  return scenes;
}

bool ParseLevelNumber(const std::string& text, int& n) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  return ec == std::errc() && p == text.data() + text.size();
}

}  // namespace

void MarkCampaignScenePlayable(std::string_view scene) {
  if (!IsCampaignScenePlayable(scene)) PlayableCampaignScenes().emplace_back(scene);
}

bool IsCampaignScenePlayable(std::string_view scene) {
  const auto& scenes = PlayableCampaignScenes();
  return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

void MarkTrackPlayable(std::string_view scene, keys::Animal animal) {
  if (!IsTrackPlayable(scene, animal)) PlayableTracks().emplace_back(std::string(scene), animal);
}

bool IsTrackPlayable(std::string_view scene, keys::Animal animal) {
  const auto& tracks = PlayableTracks();
  return std::any_of(tracks.begin(), tracks.end(),
                     [&](const auto& t) { return t.first == scene && t.second == animal; });
}

// `--mission dino N`: what the dinosaur panel's level button does.
static bool StartDinoMission(const std::string& level, std::string& scene, std::string& error) {
  int n = 0;
  auto [p, ec] = std::from_chars(level.data(), level.data() + level.size(), n);
  if (ec != std::errc() || p != level.data() + level.size() || !dino::FindDinoMission(n)) {
    error = "no dinosaur mission '" + level + "' (1 to " + std::to_string(dino::kMissionCount) + ")";
    return false;
  }
  // What the road to the dinosaur panel leaves behind: the main menu switches the
  // sound on for a fresh store and the jungle equips the first rifle. Done here
  // too, so a script's first line already finds the rifle in hand.
  progress::DefaultSoundSwitches();
  progress::DefaultGun();
  platform::Prefs::SetInt(keys::DinoMission, n);
  DragonCounter::totalanimals = 2;
  GUI_Controller::time_Limit = 23;
  GUI_Controller::hint = "Hunt Two Stag's by sniper gun.";
  scene = "DinoJungle";
  return true;
}

// `--mission campaign N`: what Play in campaign level N's description does.
static bool StartCampaignMission(const std::string& level, std::string& scene, std::string& error) {
  int n = 0;
  const CampaignLevel* campaign = ParseLevelNumber(level, n) ? FindCampaignLevel(n) : nullptr;
  if (!campaign) {
    error = "no campaign level '" + level + "' (1 to " + std::to_string(kCampaignLevelCount) + ")";
    return false;
  }
  if (!IsCampaignScenePlayable(campaign->scene)) {
    error = "campaign level " + std::to_string(n) + " cannot be played yet: its scene " + campaign->scene +
            " does not set up campaign levels";
    return false;
  }
  progress::WalkTheMenuRoad();
  BeginCampaignMission(*campaign);
  scene = campaign->scene;
  return true;
}

bool StartMissionFromCommandLine(const std::string& animal, const std::string& level, std::string& scene,
                                 std::string& error) {
  if (animal == "dino") return StartDinoMission(level, scene, error);
  if (animal == "campaign") return StartCampaignMission(level, scene, error);
  auto which = ParseAnimalName(animal);
  if (!which) {
    error = "no animal track called '" + animal + "' (stag, rabbit, wolf, boar, eagle, duck, dino or campaign)";
    return false;
  }
  int n = 0;
  auto [p, ec] = std::from_chars(level.data(), level.data() + level.size(), n);
  const TrackMission* mission =
      ec == std::errc() && p == level.data() + level.size() ? FindTrackMission(*which, n) : nullptr;
  if (!mission) {
    error = "no level '" + level + "' on the " + std::string(AnimalName(*which)) + " track (1 to 8)";
    return false;
  }
  if (!IsTrackPlayable(mission->scene, *which)) {
    error = std::string(AnimalName(*which)) + " level " + std::to_string(n) + " cannot be played yet: its scene " +
            mission->scene + " does not hold its animals; levels that can be played: " + PlayableList();
    return false;
  }
  // Everything the player would have passed on the way to this level's button.
  progress::WalkTheMenuRoad();
  BeginTrackMission(*mission);
  scene = mission->scene;
  return true;
}

}  // namespace game

/*
 * Turns what happens in a mission into saved kills and counters. NoteHit leaves the strike's facts
 * in lastHit_ and CountKill copies them into its kill, so a hit has to be noted before the kill it
 * causes. Both static stores outlive a scene, which is why StartMission empties them. CountKill
 * and NoteResult take their track from TrackInPlay, so a kill and its mission's result are filed
 * under one name while the campaign level and level keys stay unchanged.
 */
#include "mission/hunt_record.h"

#include <ctime>
#include <limits>

#include "mission/mission_rules.h"
#include "mission/replay_desk.h"
#include "platform/core/log.h"
#include "platform/services/services.h"
#include "platform/store/prefs.h"
#include "progress/campaign_progress.h"
#include "progress/progress_keys.h"

namespace game {

using platform::Prefs;

namespace {

// Indexed by the animal value from ParseLevelKey, so the order must follow that enumeration. The
// names also end up in the saved win and loss keys: renaming one would leave its old counts
// behind.
constexpr const char* kTrackNames[keys::kAnimalCount] = {"Stag", "Rabbit", "Wolf", "Boar", "Eagle", "Duck"};

// The dinosaur missions' scene: its mission number is the saved "DinoMission".
constexpr const char* kDinoScene = "DinoJungle";

platform::KillRow ToRow(const record::Kill& k) {
  platform::KillRow row;
  row.species = k.species;
  row.zone = record::ZoneName(k.zone);
  row.distance = k.distance;
  row.rifle = k.rifle;
  row.flightTime = k.flightTime;
  row.scene = k.scene;
  row.track = k.track;
  row.level = k.level;
  row.time = k.time;
  return row;
}

// Mirrors ToRow, so a new kill field has to be added to both. The zone comes back from its stored
// name, and distance and flight time are narrowed to float.
record::Kill FromRow(const platform::KillRow& row) {
  record::Kill k;
  k.species = row.species;
  k.zone = record::ZoneFromName(row.zone);
  k.distance = static_cast<float>(row.distance);
  k.rifle = row.rifle;
  k.flightTime = static_cast<float>(row.flightTime);
  k.scene = row.scene;
  k.track = row.track;
  k.level = row.level;
  k.time = row.time;
  return k;
}

// Held at the top of the stored range rather than wrapping round.
void Increment(const std::string& key) {
  const int value = Prefs::GetInt(key);
  if (value < std::numeric_limits<int>::max()) Prefs::SetInt(key, value + 1);
}

}  // namespace

std::string HuntRecord::WonKey(std::string_view track) { return "StatWon." + std::string(track); }
std::string HuntRecord::LostKey(std::string_view track) { return "StatLost." + std::string(track); }

const std::vector<std::string>& HuntRecord::Tracks() {
  // Built on the first call and kept, so the returned reference stays valid. The last two names
  // must match the ones TrackInPlay returns.
  static const std::vector<std::string> tracks = {kTrackNames[0], kTrackNames[1], kTrackNames[2], kTrackNames[3],
                                                  kTrackNames[4], kTrackNames[5], "Campaign",     "Dinosaurs"};
  return tracks;
}

void HuntRecord::StartMission() {
  missionKills_.clear();
  lastHit_.reset();
  ReplayDesk::StartMission();
}

void HuntRecord::NoteShot() { Increment(kShotsKey); }

void HuntRecord::NoteHit(const record::ShotFacts& facts) {
  // Stays set after a kill: two kills counted with no strike between them get the same distance
  // and rifle.
  lastHit_ = facts;
  Increment(kHitsKey);
}

std::pair<std::string, int> HuntRecord::TrackInPlay(const std::string& sceneName) {
  // Tested first, so a campaign level wins over the scene's name and any level key.
  if (progress::campaignLevelInPlay > 0) return {"Campaign", progress::campaignLevelInPlay};
  if (sceneName == kDinoScene) return {"Dinosaurs", Prefs::GetInt(keys::DinoMission)};
  for (const std::string& key : rules::LevelKeysTestedIn(sceneName)) {
    // The first key that is 1 and parses decides; later ones are not looked at.
    if (Prefs::GetInt(key) != 1) continue;
    if (auto info = keys::ParseLevelKey(key)) return {kTrackNames[static_cast<int>(info->animal)], info->level};
  }
  return {"", 0};
}

record::Kill HuntRecord::CountKill(std::string_view objectName, std::optional<record::KillZone> zone,
                                   const std::vector<std::pair<std::string, int>>& pairs) {
  record::Kill kill;
  kill.species = record::SpeciesOf(objectName);
  if (lastHit_) {
    kill.zone = lastHit_->zone;
    kill.distance = lastHit_->distance;
    kill.rifle = lastHit_->rifle;
    kill.flightTime = lastHit_->flightTime;
  } else {
    platform::Debug::Log("record", kill.species + " was counted without a bullet's strike; recorded without distance");
  }
  // Applied last, so the caller's zone replaces the bullet's while distance and rifle remain.
  if (zone) kill.zone = *zone;
  kill.scene = platform::SceneManager::GetActiveScene().name;
  auto [track, level] = TrackInPlay(kill.scene);
  kill.track = track;
  kill.level = level;
  kill.time = static_cast<std::int64_t>(std::time(nullptr));
  missionKills_.push_back(kill);
  Prefs::AppendKill(ToRow(kill), pairs);
  return kill;
}

void HuntRecord::NoteResult(bool won) {
  auto [track, level] = TrackInPlay(platform::SceneManager::GetActiveScene().name);
  // Without a track there is no key to count under, though CountKill still saves such a kill.
  if (track.empty()) return;
  Increment(won ? WonKey(track) : LostKey(track));
}

bool HuntRecord::OfferBestShot(const record::KillReplay& take) {
  const std::string level = record::BestShotKey(take);
  if (level.empty() || take.frames.empty()) return false;
  // A tie keeps the stored shot: with 120 on record, another 120 is turned down and 121 replaces
  // it.
  for (const platform::BestShotInfo& shot : Prefs::BestShots())
    if (shot.level == level && shot.distance >= take.distance) return false;
  Prefs::SetBestShot(level, take.distance, record::Encode(take));
  return true;
}

std::vector<record::Kill> HuntRecord::AllKills() {
  std::vector<record::Kill> out;
  for (const platform::KillRow& row : Prefs::Kills()) out.push_back(FromRow(row));
  return out;
}

}  // namespace game

#pragma once
// The hunter's record while a mission runs: the bullet tells it what it struck,
// the animals tell it when a kill is counted, and it keeps the mission's kills
// for the success screen and writes each one to the saved record at once.
// Shots, hits and each track's wins and losses are counted in saved values.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mission/kill_replay.h"
#include "mission/kill_report.h"

namespace game {

class HuntRecord {
 public:
  static inline constexpr const char* kShotsKey = "StatShots";
  static inline constexpr const char* kHitsKey = "StatHits";
  // "StatWon.Stag", "StatLost.Campaign" ...
  static std::string WonKey(std::string_view track);
  static std::string LostKey(std::string_view track);

  // A new mission: its kills and the last strike are forgotten.
  static void StartMission();
  // A bullet left the rifle.
  static void NoteShot();
  // A bullet struck a hit zone.
  static void NoteHit(const record::ShotFacts& facts);
  // A kill was counted for OBJECTNAME. The zone is the one the last bullet
  // struck unless the caller knows better (the stag's own head and body flags).
  // Saved at once, with PAIRS (the values the kill changes, such as the cash a
  // dinosaur pays) in the same transaction; returns the kill as recorded.
  static record::Kill CountKill(std::string_view objectName, std::optional<record::KillZone> zone = {},
                                const std::vector<std::pair<std::string, int>>& pairs = {});
  // A kill shot's take: kept as its level's best shot when it is the longest
  // kill there yet (true when it was).
  static bool OfferBestShot(const record::KillReplay& take);
  // The mission ended; counted once per track level or campaign level.
  static void NoteResult(bool won);

  static const std::vector<record::Kill>& MissionKills() { return missionKills_; }
  // What the last bullet to strike a hit zone this mission knew, if one has.
  static const std::optional<record::ShotFacts>& LastHit() { return lastHit_; }
  // Every kill on record, oldest first.
  static std::vector<record::Kill> AllKills();
  // The track (or "Campaign", or "Dinosaurs") and level the running scene plays,
  // from the level keys.
  static std::pair<std::string, int> TrackInPlay(const std::string& sceneName);
  // The tracks the statistics screen lists, campaign last.
  static const std::vector<std::string>& Tracks();

 private:
  static inline std::vector<record::Kill> missionKills_;
  static inline std::optional<record::ShotFacts> lastHit_;
};

}  // namespace game

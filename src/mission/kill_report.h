#pragma once
// The hunter's record as plain data: what a kill is remembered by, how it reads
// on a label or a result row, and what the record adds up to. No engine or store
// calls here; the hunt record component feeds these and keeps the rows.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game::record {

enum class KillZone { Head, Body };

// "head" / "body": how the zone is stored.
const char* ZoneName(KillZone zone);
KillZone ZoneFromName(std::string_view name);

// What the bullet knew when it struck a hit zone.
struct ShotFacts {
  KillZone zone = KillZone::Body;
  float distance = 0;    // metres from the muzzle to the strike
  int rifle = 0;         // 1..7
  float flightTime = 0;  // seconds of game time
};

// One kill as the record keeps it.
struct Kill {
  std::string species;
  KillZone zone = KillZone::Body;
  float distance = 0;
  int rifle = 0;
  float flightTime = 0;
  std::string scene;
  std::string track;  // "Stag" ..., "Campaign", or empty
  int level = 0;
  std::int64_t time = 0;  // seconds since 1970
};

// The species an animal object stands for: its name without the number that
// tells it from its herd ("Stag2" -> "Stag", "Wolf (3)" -> "Wolf", "Duck_1" -> "Duck").
std::string SpeciesOf(std::string_view objectName);

// Whole metres, as the player reads them: never below 1 for a kill that happened.
int WholeMetres(float distance);
// "Head Shot 64 m": the kill label with the shot's distance beside it (the
// label alone when the distance is unknown).
std::string LabelWithDistance(std::string_view label, float distance);
// One row of the success screen: "Stag   head   64 m   rifle 2   0.21 s".
std::string ResultRow(const Kill& kill);

// The rows the success screen draws for KILLS: up to MAXROWS kills, the
// longest shots first, and "+ N more" when there were more.
std::vector<std::string> ResultRows(const std::vector<Kill>& kills, int maxRows);

// What the statistics screen shows.
struct Totals {
  int shots = 0;
  int hits = 0;
  int kills = 0;
  int headKills = 0;
  float longest = 0;                                    // metres; 0 without kills
  std::string longestSpecies;                           // whose was the longest shot
  std::vector<std::pair<std::string, int>> perSpecies;  // most kills first, then by name
};
Totals Summarise(const std::vector<Kill>& kills, int shots, int hits);
// Whole per cent, 0 when there is nothing to divide by; never above 100.
int Percent(int part, int whole);

}  // namespace game::record

#include "mission/kill_report.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>

namespace game::record {

const char* ZoneName(KillZone zone) { return zone == KillZone::Head ? "head" : "body"; }

KillZone ZoneFromName(std::string_view name) { return name == "head" ? KillZone::Head : KillZone::Body; }

std::string SpeciesOf(std::string_view objectName) {
  std::string_view s = objectName;
  auto trailing = [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == ' ' || c == '(' || c == ')' || c == '_' || c == '-';
  };
  while (!s.empty() && trailing(s.back())) s.remove_suffix(1);
  // A name that is all number keeps what it had rather than becoming nothing.
  return s.empty() ? std::string(objectName) : std::string(s);
}

int WholeMetres(float distance) {
  if (!(distance > 0)) return 0;
  return std::max(1, static_cast<int>(std::lround(distance)));
}

std::string LabelWithDistance(std::string_view label, float distance) {
  // A kill no bullet was seen making keeps its plain label.
  if (WholeMetres(distance) == 0) return std::string(label);
  // On the label's first line, so a reward line under it stays as it was; the
  // line's own trailing spacing stays after the distance.
  const std::string text(label);
  const std::size_t lineEnd = std::min(text.find('\n'), text.size());
  std::size_t wordsEnd = lineEnd;
  while (wordsEnd > 0 && text[wordsEnd - 1] == ' ') --wordsEnd;
  return text.substr(0, wordsEnd) + " " + std::to_string(WholeMetres(distance)) + " m" + text.substr(wordsEnd);
}

std::string ResultRow(const Kill& kill) {
  char flight[32];
  std::snprintf(flight, sizeof flight, "%.2f s", static_cast<double>(kill.flightTime));
  return kill.species + "   " + ZoneName(kill.zone) + "   " + std::to_string(WholeMetres(kill.distance)) +
         " m   rifle " + std::to_string(kill.rifle) + "   " + flight;
}

std::vector<std::string> ResultRows(const std::vector<Kill>& kills, int maxRows) {
  const std::size_t shown = static_cast<std::size_t>(std::max(0, maxRows));
  std::vector<const Kill*> order;
  for (const Kill& k : kills) order.push_back(&k);
  // Longest first; a tie keeps the order of the kills.
  std::stable_sort(order.begin(), order.end(), [](const Kill* a, const Kill* b) { return a->distance > b->distance; });
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < order.size() && i < shown; ++i) rows.push_back(ResultRow(*order[i]));
  if (order.size() > shown) rows.push_back("+ " + std::to_string(order.size() - shown) + " more");
  return rows;
}

Totals Summarise(const std::vector<Kill>& kills, int shots, int hits) {
  Totals t;
  t.shots = std::max(0, shots);
  t.hits = std::max(0, hits);
  std::map<std::string, int> species;
  for (const Kill& k : kills) {
    ++t.kills;
    if (k.zone == KillZone::Head) ++t.headKills;
    if (k.distance > t.longest) {
      t.longest = k.distance;
      t.longestSpecies = k.species;
    }
    ++species[k.species];
  }
  t.perSpecies.assign(species.begin(), species.end());
  std::stable_sort(t.perSpecies.begin(), t.perSpecies.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  return t;
}

int Percent(int part, int whole) {
  if (whole <= 0 || part <= 0) return 0;
  return static_cast<int>(std::min<long long>(100, (100LL * part + whole / 2) / whole));
}

}  // namespace game::record

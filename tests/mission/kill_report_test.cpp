// The hunter's record as data: species from object names, the kill label's
// distance, the success screen's rows and what the statistics add up to.
#include "mission/kill_report.h"

#include <gtest/gtest.h>

namespace {

using namespace game::record;

// Rifle 2 and a flight time of 0.25 s are the same for every kill made here, so the expected
// result rows all end in "rifle 2   0.25 s" and differ only in species, zone and distance.
Kill MakeKill(const char* species, KillZone zone, float distance) {
  Kill k;
  k.species = species;
  k.zone = zone;
  k.distance = distance;
  k.rifle = 2;
  k.flightTime = 0.25f;
  return k;
}

TEST(KillReport, SpeciesIsTheNameWithoutTheHerdNumber) {
  // A trailing number goes together with the space, brackets or underscore around it. "7" stays
  // whole, since cutting its digits would leave no name, and an empty name stays empty.
  const std::pair<const char*, const char*> cases[] = {
      {"Stag1", "Stag"}, {"Stag10", "Stag"}, {"Wolf (3)", "Wolf"}, {"Duck_1", "Duck"}, {"Bear", "Bear"},
      {"7", "7"},        {"", ""},
  };
  for (auto [name, species] : cases) EXPECT_EQ(SpeciesOf(name), species) << name;
}

TEST(KillReport, LabelCarriesTheDistanceOnItsFirstLine) {
  // Distances round to whole metres: 63.6 gives 64 and 63.4 gives 63, while 0.3 is raised to 1
  // instead of rounding to 0. The distance goes in before the line break, and a space already
  // there stays behind it, as in "120 m \n$25".
  const struct {
    const char* label;
    float distance;
    const char* shown;
  } cases[] = {
      {"Head Shot", 63.6f, "Head Shot 64 m"},
      {"Head Shoot\n$50", 63.4f, "Head Shoot 63 m\n$50"},
      {"Body Shoot \n$25", 120.0f, "Body Shoot 120 m \n$25"},
      {"Head Shot", 0.3f, "Head Shot 1 m"},  // a kill at point-blank still happened somewhere
      {"Head Shot", 0.0f, "Head Shot"},      // no bullet seen: no distance to claim
  };
  for (const auto& c : cases) EXPECT_EQ(LabelWithDistance(c.label, c.distance), c.shown) << c.label;
}

TEST(KillReport, ResultRowsShowTheLongestShotsFirstAndCountTheRest) {
  EXPECT_TRUE(ResultRows({}, 3).empty());
  // The list is out of distance order on purpose, so that rows in input order would fail.
  const std::vector<Kill> kills = {MakeKill("Stag", KillZone::Body, 40), MakeKill("Wolf", KillZone::Head, 90.4f),
                                   MakeKill("Stag", KillZone::Head, 60), MakeKill("Duck", KillZone::Body, 20)};
  // The limit counts kills, not rows: four kills with a limit of 3 give three rows and a fourth
  // for the one left over, the 20 m duck.
  EXPECT_EQ(ResultRows(kills, 3),
            (std::vector<std::string>{"Wolf   head   90 m   rifle 2   0.25 s", "Stag   head   60 m   rifle 2   0.25 s",
                                      "Stag   body   40 m   rifle 2   0.25 s", "+ 1 more"}));
  EXPECT_EQ(ResultRows(kills, 1).back(), "+ 3 more");
  // A list that fits within the limit gets no "more" row.
  EXPECT_EQ(ResultRows({kills[0]}, 3).size(), 1u);
}

TEST(KillReport, TotalsAddUp) {
  const std::vector<Kill> kills = {MakeKill("Stag", KillZone::Head, 64), MakeKill("Wolf", KillZone::Body, 120),
                                   MakeKill("Stag", KillZone::Body, 30)};
  // Shots and hits are passed in, while the other totals come from the list, so 4 hits and 3 kills
  // can stand side by side.
  const Totals t = Summarise(kills, 5, 4);
  EXPECT_EQ(t.shots, 5);
  EXPECT_EQ(t.hits, 4);
  EXPECT_EQ(t.kills, 3);
  EXPECT_EQ(t.headKills, 1);
  EXPECT_FLOAT_EQ(t.longest, 120);
  EXPECT_EQ(t.longestSpecies, "Wolf");
  EXPECT_EQ(t.perSpecies, (std::vector<std::pair<std::string, int>>{{"Stag", 2}, {"Wolf", 1}}));
  const Totals none = Summarise({}, 0, 0);
  EXPECT_EQ(none.kills, 0);
  EXPECT_EQ(none.longest, 0);
  EXPECT_TRUE(none.perSpecies.empty());
}

TEST(KillReport, PercentIsWholeAndSafe) {
  const struct {
    // Thirds show the rounding, 33 and 67. A whole of 0 gives 0 even with a part of 3, and results
    // outside the range are held at its ends: 7 of 5 gives 100, -1 of 5 gives 0.
    int part, whole, percent;
  } cases[] = {{4, 5, 80}, {1, 3, 33}, {2, 3, 67}, {0, 0, 0}, {3, 0, 0}, {7, 5, 100}, {-1, 5, 0}};
  for (const auto& c : cases) EXPECT_EQ(Percent(c.part, c.whole), c.percent) << c.part << "/" << c.whole;
}

}  // namespace

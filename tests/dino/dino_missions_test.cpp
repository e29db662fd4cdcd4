// The dinosaur missions as data, and what completing one stores.
#include "dino/dino_missions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace game::dino;

// The rows spot-check six missions field by field; the loop then walks each number from 1 to
// kMissionCount, so a gap or a swapped entry between the sampled rows still shows.
TEST(DinoMissions, TableHoldsEveryMissionInOrder) {
  struct Row {
    int number, animals, seconds;
    const char* start;  // the instruction begins so
  };
  const Row rows[] = {
      {1, 2, 40, "Welcome to Jungle full of hungry dinosairs!Kill 2"},
      {3, 3, 190, "Dinosaurs are chasing you."},
      {4, 2, 50, "Be aware of flying Dinosaurs! Kill 2"},
      {11, 7, 110, "Kill 4 wandering and 3 flying"},
      {19, 10, 100, "Kill 3 wandering, 3 attacking and 4 flying"},
      {20, 15, 120, "Kill 5 wandering, 5 attacking and 5 flying"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.number);
    const DinoMission* m = FindDinoMission(r.number);
    // Fatal, because the lines below dereference m.
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->number, r.number);
    EXPECT_EQ(m->animals, r.animals);
    EXPECT_EQ(m->seconds, r.seconds);
    // A backward search from position 0 can match only at the very start, so 0 means the text
    // begins with r.start.
    EXPECT_EQ(std::string(m->instruction).rfind(r.start, 0), 0u) << m->instruction;
  }
  int total = 0;
  for (int n = 1; n <= kMissionCount; ++n) {
    ASSERT_NE(FindDinoMission(n), nullptr);
    EXPECT_EQ(FindDinoMission(n)->number, n);
    total += FindDinoMission(n)->animals;
    EXPECT_EQ(IsCarChaseMission(n), n == 3 || n == 8 || n == 12 || n == 16) << n;
  }
  // One term per mission in table order, 116 in all, which also covers the animal counts the rows
  // skip.
  EXPECT_EQ(total, 2 + 2 + 3 + 2 + 3 + 3 + 4 + 5 + 5 + 5 + 7 + 6 + 6 + 6 + 9 + 8 + 5 + 10 + 10 + 15);
  EXPECT_EQ(FindDinoMission(1)->instruction,
            "Welcome to Jungle full of hungry dinosairs!Kill 2 Dinosaurs to clear the level");
}

// At the upper edge 20 is kept and 21 falls back to 1. The lookup itself has no fallback and
// returns null.
TEST(DinoMissions, StoredNumbersOutsideTheTablePlayMissionOne) {
  const std::pair<int, int> cases[] = {{0, 1}, {-3, 1}, {21, 1}, {1000, 1}, {1, 1}, {7, 7}, {20, 20}};
  for (auto [stored, played] : cases) EXPECT_EQ(PlayableMission(stored), played) << stored;
  EXPECT_EQ(FindDinoMission(0), nullptr);
  EXPECT_EQ(FindDinoMission(21), nullptr);
}

// In these cases the lock rises when the completed number exceeds locken, and takes that number: 7
// over 6 gives 7, 7 over 7 changes nothing.
TEST(DinoMissions, CompletionStoresTheNextMissionAndOpensOneLockAtMost) {
  struct Case {
    int completed, locken;
    bool store;
    int next;
    bool raise;
    int newLocken;
    bool showNext;
  };
  const Case cases[] = {
      {1, 0, true, 2, true, 1, true},        // a fresh store: mission 2 opens
      {7, 6, true, 8, true, 7, true},        // the furthest reached so far
      {5, 10, true, 6, false, 0, true},      // replaying an old mission opens nothing
      {7, 7, true, 8, false, 0, true},       // 8 is already open
      {19, 18, true, 20, true, 19, true},    // the last lock
      {20, 19, false, 21, false, 0, false},  // the end: nothing is stored, no next
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.completed);
    const Completion r = CompleteMission(c.completed, c.locken);
    EXPECT_EQ(r.storeLevel2, c.store);
    // Compared only when something is stored, so the 21 in the last row is never checked.
    if (c.store) {
      EXPECT_EQ(r.nextMission, c.next);
    }
    EXPECT_EQ(r.raiseLocken, c.raise);
    if (c.raise) {
      EXPECT_EQ(r.locken, c.newLocken);
    }
    EXPECT_EQ(r.showNext, c.showNext);
  }
}

}  // namespace

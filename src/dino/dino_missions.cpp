/*
 * Keeps the missions in a constant table and works out, from numbers passed in, which one to play
 * and what a completion changes. Lookups share a single range check, so a number outside the table
 * gives null, mission 1 or false instead of reading past its end. Nothing is written here: the
 * caller reads the stored values, passes them in and acts on the flags that come back.
 */
#include "dino/dino_missions.h"

#include <array>

namespace game::dino {

namespace {

// The instructions are the players' own words from the first release, typos
// and all: players quote them, and the store page shows them.
constexpr std::array<DinoMission, kMissionCount> kMissions = {{
    {1, 2, 40, "Welcome to Jungle full of hungry dinosairs!Kill 2 Dinosaurs to clear the level"},
    {2, 2, 30, "2 Dinoaurs are attacking from different directions. Load your gun and be ready!"},
    {3, 3, 190, "Dinosaurs are chasing you. Get out of the Jungle and Don't let them come too close to your car", true},
    {4, 2, 50, "Be aware of flying Dinosaurs! Kill 2 Flying Sagarosaurus to clear the level"},
    {5, 3, 60, "Dinosaurs are circiling around you. Don't make any noise and hunt them"},
    {6, 3, 45, "3 Dinoaurs are attacking from different directions. Load your gun and be ready!"},
    {7, 4, 70, "Be aware of flying Dinosaurs! Kill 4 Flying Sagarosaurus to clear the level"},
    {8, 5, 150,
     "Dinosaurs are chasing you. Get out of the Jungle and Don't let them come too close to your car. Take head shot "
     "for single hit",
     true},
    {9, 5, 130, "Kill 2 flying and 3 walking Dinosaurs to clear the level"},
    {10, 5, 55,
     "5 Dinoaurs are attacking from different directions. Load your gun and be ready. Take head shot for single hit"},
    {11, 7, 110,
     "Kill 4 wandering and 3 flying dinosaurs to clear the level. You have only one chance to kill flying dinosaurs. "
     "Once they pass over your head, they will not come back"},
    {12, 6, 210,
     "Dinosaurs are chasing you. Get out of the Jungle and Don't let them come too close to your car. Take head shot "
     "for single hit",
     true},
    {13, 6, 80,
     "Kill 3 wandering and 3 flying dinosaurs to clear the level. You have only one chance to kill flying dinosaurs. "
     "Once they pass over your head, they will not come back"},
    {14, 6, 60,
     "6 Dinoaurs are attacking from different directions. Load your gun and be ready! Take head shot for single hit"},
    {15, 9, 120,
     "Kill 5 wandering and 4 flying dinosaurs to clear the level. You have only one chance to kill flying dinosaurs. "
     "Once they pass over your head, they will not come back"},
    {16, 8, 180,
     "Dinosaurs are chasing you. Get out of the Jungle and Don't let them come too close to your car. Take head shot "
     "for single hit",
     true},
    {17, 5, 65, "Kill 3 attacking and 2 flying dinosaurs to clear the level. Take head shot for single hit"},
    {18, 10, 130,
     "Kill 5 wandering and 5 flying dinosaurs to clear the level. You have only one chance to kill flying dinosaurs. "
     "Once they pass over your head, they will not come back"},
    {19, 10, 100,
     "Kill 3 wandering, 3 attacking and 4 flying dinosaurs to clear the level. You have limited time. Take head shot "
     "for single hit"},
    {20, 15, 120,
     "Kill 5 wandering, 5 attacking and 5 flying dinosaurs to clear the level. Take head shot for single hit"},
}};

}  // namespace

// The row is found by its position, not by its `number` field, so the table has to stay in mission
// order with no gaps: 20 reads index 19. The pointer leads into constant static data and stays
// valid for the whole run.
const DinoMission* FindDinoMission(int number) {
  if (number < 1 || number > kMissionCount) return nullptr;
  return &kMissions[static_cast<std::size_t>(number - 1)];
}

// A stored 7 gives 7, while 0, -3 or 21 all fall back to 1.
int PlayableMission(int storedLevel2) { return FindDinoMission(storedLevel2) ? storedLevel2 : 1; }

bool IsCarChaseMission(int number) {
  const DinoMission* m = FindDinoMission(number);
  return m && m->carChase;
}

// With mission 5 completed and 4 stored, nextMission is 6, which exceeds 4 + 1, so locken becomes
// 5. Replaying mission 5 with 5 stored compares 6 with 6 and raises nothing. The value grows by
// one at a time, however far ahead the completed mission is: 5 completed with 2 stored gives 3.
Completion CompleteMission(int completed, int storedLocken) {
  Completion c;
  c.nextMission = completed + 1;
  // After mission 20 the result still carries nextMission 21, but both store flags stay false, so
  // that number never reaches the store.
  if (completed >= kMissionCount) {
    c.showNext = false;
    return c;
  }
  c.storeLevel2 = true;
  // One more lock opens only when this was the furthest mission reached.
  if (c.nextMission > storedLocken + 1) {
    c.raiseLocken = true;
    c.locken = storedLocken + 1;
  }
  return c;
}

}  // namespace game::dino

#pragma once
// The twenty dinosaur missions and the rules of the mode's progress: what each
// mission asks, what a kill pays, and what completing a mission stores. Plain
// data and arithmetic; the controller reads the store and acts on the answers.
#include <string_view>

namespace game::dino {

inline constexpr int kMissionCount = 20;

struct DinoMission {
  int number = 0;
  int animals = 0;  // dinosaurs to kill
  int seconds = 0;  // time limit
  std::string_view instruction;
  bool carChase = false;  // played from the jeep; hits do not set dinosaurs walking
};

// The mission `number` (1 to 20), or null.
const DinoMission* FindDinoMission(int number);
// The mission a stored "level2" plays. A store that never saw the dinosaur
// menu, or was edited by hand, holds 0 or any number: those play mission 1, so
// the scene always has a layout and a target.
int PlayableMission(int storedLevel2);
bool IsCarChaseMission(int number);

// Cash paid into "Earnings" for each kill.
inline constexpr int kBodyKillCash = 30;    // a walking dinosaur brought down by two body hits
inline constexpr int kHeadKillCash = 50;    // a walking dinosaur brought down by a head hit
inline constexpr int kFlyingKillCash = 30;  // a flying dinosaur

// What completing mission `completed` stores, given the stored "locken".
struct Completion {
  int nextMission = 0;       // the controller's level2 after completion
  bool storeLevel2 = false;  // false after the last mission: nothing is stored
  bool raiseLocken = false;
  int locken = 0;        // the value to store when raiseLocken
  bool showNext = true;  // the next button (hidden after the last mission)
};
Completion CompleteMission(int completed, int storedLocken);

}  // namespace game::dino

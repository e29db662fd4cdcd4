#pragma once
// The mission controller of every hunting level: the start panel with the
// mission text, the countdown clock, the HUD, the pause screen and the result
// screens with their reward. It does not count kills or watch health: the kill
// counter, the health component and the animals raise the flags below and it reacts.
#include <string>

#include "platform/core/component.h"

namespace game {

class GUI_Controller : public platform::Behaviour {
 public:
  // Mission definition: written by a menu before it loads the level, never reset
  // by the level, so Retry replays the same mission.
  static inline std::string hint;   // the start panel's mission text
  static inline int time_Limit = 0; // seconds
  // Mission progress: reset when the level's controller is created.
  static inline bool timerstop = false;      // the kill target is reached; the clock stops
  static inline bool pause = false;          // the pause screen is up
  static inline bool resume = false;         // running, not paused
  static inline bool missionsuccess = false;
  static inline bool missionfailed = false;
  static inline bool gameover = true;        // play is halted: animals and controls stand still
  static inline bool adstatus = false;       // the result is still to be processed
  static inline int Reward = 0;              // the reward the campaign map announced
  static inline int adcount = 0;             // Upgrade and Retry presses on the failure screen
};

}  // namespace game

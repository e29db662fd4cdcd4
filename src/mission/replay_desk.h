#pragma once
// Where the mission screens and the kill replay component meet: the last kill
// shot of the mission, whether a replay is asked for or playing, and a best
// shot staged to be watched in its level scene. The screens set requests; the
// replay component (on the action camera's rig) answers them.
#include <optional>
#include <string>

#include "mission/kill_replay.h"

namespace game {

class ReplayDesk {
 public:
  // Set by the recorder once the action camera lets go of a shot that killed.
  static inline std::optional<record::KillReplay> lastKill;
  static inline bool requested = false;  // Replay was pressed
  static inline bool playing = false;    // the replay holds the view
  static inline bool skip = false;       // end the replay now
  // A best shot to show when its level scene loads, and the scene to go back to
  // once it has played (the statistics screen).
  static inline std::optional<record::KillReplay> staged;
  static inline std::string returnScene;

  // A new mission: nothing of the last one's shots is offered.
  static void StartMission() {
    lastKill.reset();
    requested = playing = skip = false;
  }
};

}  // namespace game

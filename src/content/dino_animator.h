#pragma once
// The dinosaurs are driven by animator parameters rather than clip names: their
// behaviours set bools ("ToChase", "ToDie", "IdleToWalk", "WalkToIdle" on the
// walker, "FlightGrowl" and "Die" on the flyer) and a small state graph turns
// those into which clip plays, with a cross-fade at every change of state.
// Plain data: creature_spawner.h turns a graph into the animator controller
// the dinosaurs run.
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct AnimatorGraphState {
  std::string clip;    // the rig clip this state plays
  bool final = false;  // no transition leaves it (death)
};

struct AnimatorGraphTransition {
  int from = -1;  // -1: from any state that is not final
  int to = 0;
  std::string parameter;  // a bool parameter ...
  bool value = true;      // ... that must hold this value
  float fade = 0.25f;     // seconds of cross-fade
};

struct AnimatorGraph {
  std::vector<AnimatorGraphState> states;
  std::vector<AnimatorGraphTransition> transitions;  // tested in order; the first that holds is taken
  int entry = 0;
  std::vector<std::string> parameters;  // every bool parameter the graph reads

  int FindState(std::string_view clip) const;
};

// The graphs of the two dinosaurs.
const AnimatorGraph& WalkingDinoGraph();
const AnimatorGraph& FlyingDinoGraph();

}  // namespace game

#pragma once
// The dinosaurs are driven by animator parameters rather than clip names: their
// behaviours set bools ("ToChase", "ToDie", "IdleToWalk", "WalkToIdle" on the
// walker, "FlightGrowl" and "Die" on the flyer) and a small state graph turns
// those into which clip plays, with a cross-fade at every change of state.
// Plain data and a pure step, so the graph is tested without an engine.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/content/rig.h"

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

// One running copy of a graph: the current state, the one fading out, and times.
class AnimatorGraphRun {
 public:
  using BoolLookup = std::function<bool(std::string_view)>;

  explicit AnimatorGraphRun(const AnimatorGraph& graph) : graph_(&graph), state_(graph.entry) {}

  // Advances by dt seconds, taking at most one transition per step.
  void Step(const BoolLookup& parameters, float dt);
  int state() const { return state_; }
  const std::string& clip() const { return graph_->states[state_].clip; }
  float stateTime() const { return time_; }
  // The clips to blend right now, resolved against a rig's clip names.
  std::vector<WeightedClip> Blend(const Rig& rig) const;

 private:
  const AnimatorGraph* graph_;
  int state_;
  float time_ = 0;
  int previous_ = -1;
  float previousTime_ = 0;
  float fade_ = 0, fadeElapsed_ = 0;
};

}  // namespace game

#include "scenes/content/dino_animator.h"

#include <algorithm>

namespace game {

int AnimatorGraph::FindState(std::string_view clip) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].clip == clip) return static_cast<int>(i);
  }
  return -1;
}

const AnimatorGraph& WalkingDinoGraph() {
  // Wanders (Walk), rests (Idle) and wanders again as its patrol flips the two
  // idle bools; a hit or the player nearby sets "ToChase" for good; "ToDie" wins over all.
  static const AnimatorGraph graph = [] {
    AnimatorGraph g;
    g.states = {{"Idle"}, {"Walk"}, {"Run"}, {"Die", true}};
    const int idle = 0, walk = 1, run = 2, die = 3;
    g.transitions = {{-1, die, "ToDie", true, 0.2f},
                     {-1, run, "ToChase", true, 0.3f},
                     {walk, idle, "WalkToIdle", true, 0.4f},
                     {idle, walk, "IdleToWalk", true, 0.4f}};
    g.entry = walk;  // a fresh walker sets off for its first wander point at once
    g.parameters = {"ToChase", "ToDie", "IdleToWalk", "WalkToIdle"};
    return g;
  }();
  return graph;
}

const AnimatorGraph& FlyingDinoGraph() {
  // Flies; the first body hit makes it screech ("FlightGrowl"); the second ("Die") drops it.
  static const AnimatorGraph graph = [] {
    AnimatorGraph g;
    g.states = {{"Fly"}, {"Growl"}, {"Die", true}};
    g.transitions = {{-1, 2, "Die", true, 0.15f}, {0, 1, "FlightGrowl", true, 0.2f}};
    g.entry = 0;
    g.parameters = {"FlightGrowl", "Die"};
    return g;
  }();
  return graph;
}

void AnimatorGraphRun::Step(const BoolLookup& parameters, float dt) {
  time_ += dt;
  if (previous_ >= 0) {
    previousTime_ += dt;
    fadeElapsed_ += dt;
    if (fadeElapsed_ >= fade_) previous_ = -1;
  }
  if (graph_->states[state_].final) return;
  for (const AnimatorGraphTransition& t : graph_->transitions) {
    if (t.to == state_) continue;
    if (t.from >= 0 && t.from != state_) continue;
    if (parameters(t.parameter) != t.value) continue;
    previous_ = state_;
    previousTime_ = time_;
    state_ = t.to;
    time_ = 0;
    fade_ = std::max(t.fade, 1e-3f);
    fadeElapsed_ = 0;
    return;
  }
}

std::vector<WeightedClip> AnimatorGraphRun::Blend(const Rig& rig) const {
  std::vector<WeightedClip> out;
  float w = previous_ >= 0 ? std::clamp(fadeElapsed_ / fade_, 0.0f, 1.0f) : 1.0f;
  out.push_back({rig.FindClip(graph_->states[state_].clip), time_, w});
  if (previous_ >= 0 && w < 1.0f) out.push_back({rig.FindClip(graph_->states[previous_].clip), previousTime_, 1.0f - w});
  return out;
}

}  // namespace game

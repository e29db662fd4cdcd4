#include "content/dino_animator.h"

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

}  // namespace game

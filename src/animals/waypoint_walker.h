#pragma once
// The calm walkers: a wolf, a rabbit and a boar that walk their four-waypoint
// route with a pause at each waypoint through any amount of shooting, and die
// of one body hit that bears their name (a plain kill). The stag walkers are in
// stag_walker.h.
#include "animals/route_walker.h"

namespace game {

class WaypointWalker : public RouteWalker {
 protected:
  // `ownBody`: the walker is its own body, whatever the scene set.
  WaypointWalker(const Route& route, bool ownBody) : RouteWalker(route), ownBody_(ownBody) {}

  void Awake() override;
  // Ground, then (unless the game is over or the walker is dead) the kill by
  // name and the route.
  void Update() override;

 private:
  bool ownBody_;
};

class Wolf_Controller_New : public WaypointWalker {
 public:
  Wolf_Controller_New();
};

// Hops its route: it plays "run" but keeps to moveSpeed.
class Rabbit_ControllerNew : public WaypointWalker {
 public:
  Rabbit_ControllerNew();
};

class BoarController_Walk : public WaypointWalker {
 public:
  BoarController_Walk();
};

}  // namespace game

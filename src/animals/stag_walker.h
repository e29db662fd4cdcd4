#pragma once
// Stags that walk their route with a pause at each waypoint and never take
// fright: killed through their own head and body zones, counted as a head or a
// body shot, with the floating kill label.
//
// StagController_Walking first walks to starttarget; StagHeadShoot_Controller
// stands on its route from the start, heads for target2 first and comes back
// to its first waypoint (target1) at the end of each round.
#include "animals/route_walker.h"

namespace game {

class StagWalker : public RouteWalker, public StagZones {
 protected:
  StagWalker(const Route& route, const KillLabels& labels, bool ownBody)
      : RouteWalker(route), labels_(labels), ownBody_(ownBody) {}

  void Awake() override;
  // Ground and the zones' flags, then (unless the game is over or the stag is
  // dead) the kill and the route.
  void Update() override;

 private:
  KillLabels labels_;
  bool ownBody_;
};

class StagController_Walking : public StagWalker {
 public:
  StagController_Walking();
};

class StagHeadShoot_Controller : public StagWalker {
 public:
  // This walker's name for its first waypoint.
  platform::Ref<platform::Transform>& target1 = starttarget;

  StagHeadShoot_Controller();

 protected:
  void Awake() override;
};

}  // namespace game

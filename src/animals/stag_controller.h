#pragma once
// Stags: they graze their route, look up when the player fires, and after the
// alarm delay flee along three escape points, where they stand until shot. A
// stag is killed through its own head and body zones (the zones report the
// stag's body name), shows a floating kill label and counts a head or a body shot.
//
// Stag_Controller is alarmed anywhere in the level by the first shot;
// Stag_Controller_Snow only once the player is within 25 units, and it keeps
// grazing during its (longer) alarm delay.
#include "animals/grazing_animal.h"

namespace game {

class FleeingStag : public GrazingAnimal, public StagZones {
 public:
  float runnumber = 1;   // escape stage 1..3
  bool runmode = false;  // fleeing
  platform::Ref<platform::Transform> runpoint1, runpoint2, runpoint3;

 protected:
  FleeingStag(const Family& family, const KillLabels& labels) : GrazingAnimal(family), labels_(labels) {}

  void Awake() override;
  void EndAlarmDelay() override { runmode = true; }

  // The shared frame: ground, zone flags, then (unless the game is over) the
  // member's alarm, the kill, the flight and the route.
  void Update() override;
  virtual bool AlarmTest() = 0;
  virtual bool RouteRuns() const = 0;
  // Hook between the game-over test and the alarm (the snow stag measures the player).
  virtual void BeforeAlarm() {}

 private:
  void Flee();

  KillLabels labels_;
};

class Stag_Controller : public FleeingStag {
 public:
  Stag_Controller();

 protected:
  bool AlarmTest() override;
  bool RouteRuns() const override { return !bulletfire; }
};

class Stag_Controller_Snow : public FleeingStag {
 public:
  float playerdistance = 0;  // latest distance from this component's object to the player

  Stag_Controller_Snow();

 protected:
  void Awake() override;
  void BeforeAlarm() override;
  bool AlarmTest() override;
  // The snow stag keeps grazing while its alarm delay runs.
  bool RouteRuns() const override { return !runmode; }
};

}  // namespace game

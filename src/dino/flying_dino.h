#pragma once
// A flying dinosaur: flies straight at its target point and stops there (it
// never turns back). Only its body zone counts: the first body hit makes it
// screech, the second drops it out of the sky (gravity on, kinematic off), pays
// into the saved cash, counts the kill and removes it three seconds later.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class Hit_Body;
class GameplayController;

class FlyingDino : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> target;  // the point it flies to
  platform::Ref<platform::GameObject> gun;     // the rifle, hidden during the slow motion
  platform::Ref<platform::GameObject> actionCam;
  float speed = 8;         // units per second
  bool bodyshoot = false;  // copy of the zone's flag
  bool pathfollow = true;  // flying
  bool hitCheck = false;   // the kill has been counted

  static constexpr double kRemoveDelay = 3.0;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  platform::Routine WaitActionCamera(double waitTime);

  int holds_ = 0;
  platform::Ref<Hit_Body> zone_;
  platform::Ref<GameplayController> controller_;
};

}  // namespace game

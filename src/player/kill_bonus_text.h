#pragma once
// The floating bonus text over a kill ("Head shot +50"): it leaves its creature
// behind, rises and keeps facing the camera, and is gone after five seconds.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class BonusTextLookAt : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> cam;  // what the text faces; without it the text only rises

  static constexpr double kLifetime = 5.0;   // game seconds
  static constexpr float kRiseSpeed = 2.0f;  // units per game second, straight up

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace game

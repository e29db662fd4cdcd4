#pragma once
// The player's character motor and its controller. The hunter stands at one
// spot: nothing here moves the player, the controller reports zero speed and
// the motor only keeps the boost multiplier the look controller eases back to 1.
// They are real components so that the look and the rifle read a speed, and a
// scene that lets the player walk one day only has to fill in the velocity.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace game {

// The body that would collide with the world as the player walks.
class CharacterController : public platform::Behaviour {
 public:
  platform::Vector3 velocity{0, 0, 0};  // world units per second; zero while standing
  float height = 1.8f;
  float radius = 0.4f;

  float speed() const;
};

class CharacterMotor : public platform::Behaviour {
 public:
  bool canControl = true;
  platform::Vector3 inputMoveDirection{0, 0, 0};  // what the player asks for (nothing while standing)
  // Speed multiplier of a sprint or a slope; the look controller eases it back to 1.
  float boostMults = 1;

  // The controller on the same object (null without one).
  CharacterController* controller() const;
  platform::Vector3 velocity() const;
  float speed() const;
};

}  // namespace game

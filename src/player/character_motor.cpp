/*
 * Speed is the length of the controller's velocity, with the controller looked up on each call; a
 * motor without one reads as standing still.
 */
#include "player/character_motor.h"

#include <glm/geometric.hpp>

#include "platform/core/game_object.h"

namespace game {

float CharacterController::speed() const { return glm::length(velocity); }

CharacterController* CharacterMotor::controller() const { return GetComponent<CharacterController>(); }

platform::Vector3 CharacterMotor::velocity() const {
  if (CharacterController* c = controller()) return c->velocity;
  return {0, 0, 0};
}

float CharacterMotor::speed() const { return glm::length(velocity()); }

}  // namespace game

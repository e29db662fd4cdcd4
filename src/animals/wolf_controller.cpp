/*
 * Drives a wolf from grazing to attack. PredatorFrame goes first and can end the frame; after it
 * the charge runs while attackmode is set, and the route only while bulletfire is clear.
 */
#include "animals/wolf_controller.h"

#include "platform/core/transform.h"

namespace game {

using namespace platform;

namespace {
constexpr float kArrive = 3;
constexpr float kBiteReach = 4;
constexpr float kBiteDamage = 1;  // per frame in reach
const GrazingAnimal::Family kWolf{
    3, {"walk", {"idleNormal", "howl", "idleNormal", "howl", "idleNormal"}, {3, 2.8f, 3, 2.8f, 2}}};
}  // namespace

Wolf_Controller::Wolf_Controller() : GrazingAnimal(kWolf) {}

void Wolf_Controller::Awake() {
  GrazingAnimal::Awake();
  attackmode = false;
  attacknumber = 1;
}

void Wolf_Controller::Update() {
  if (!PredatorFrame(attackmode, "idleLookAround", "death")) return;
  if (attackmode) Charge();
  if (!bulletfire) StepRoute();
}

void Wolf_Controller::Charge() {
  // Stages 1..5 run the attack points, stage 6 is the player.
  if (!RunAttackPoints(
          attacknumber,
          {attackpoint1.get(), attackpoint2.get(), attackpoint3.get(), attackpoint4.get(), attackpoint5.get()}, kArrive,
          false))
    return;
  Transform* target = player.get();
  if (!target) return;
  const float d = Measure(target->position());
  // The distance is measured once, before the step: a wolf that closes from 4.02 to 3.96 bites
  // from the next frame on. At exactly 4 it does neither.
  if (d > kBiteReach) Move(target->position(), runSpeed, "run");
  if (d < kBiteReach) {
    PlayClip("standBite");
    Wound(kBiteDamage);
  }
}

}  // namespace game

#include "animals/bear_enemy.h"

#include "animals/ground_following.h"
#include "mission/mission_controller.h"
#include "mission/player_health.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "player/hunt_touch_controls.h"

namespace game {

using namespace platform;

namespace {
constexpr float kNoticeRange = 80;  // BearEnemy goes for a player who has fired within this range
constexpr float kBiteReach = 3;
constexpr float kApproachSpeed = 4;  // units per second, to the approach points
constexpr float kRushSpeed = 6;      // units per second, at the player
constexpr float kNoticeRange1 = 50;  // BearEnemy1
constexpr float kBiteReach1 = 5;
constexpr float kBiteDamage1 = 0.8f;  // per frame in reach
}  // namespace

// ---------------------------------------------------------------- BearEnemy

void BearEnemy::Awake() {
  point = 0;
  runattack1 = true;
  runattack2 = false;
  playertarget = false;
  PatrollingAnimal::Awake();
}

Routine BearEnemy::waitfordeath() {
  co_await Wait(2);
  if (death) co_return;
  // The bite ends the hunt the way any lost fight does: the health is gone and
  // the failure screen comes up with its buttons. The clock is left running,
  // because those buttons wait in game time before they load.
  PlayerHealth::playerhealth = 0;
  GUI_Controller::missionsuccess = false;
  GUI_Controller::missionfailed = true;
  GUI_Controller::gameover = true;
}

void BearEnemy::Update() {
  // While alive the bear keeps to the ground: its approach points and the
  // player are met on the level, so it never floats over a dip.
  if (animstatus && !FollowMyselfOnGround()) return;
  if (GUI_Controller::gameover || death) return;
  if (NameKill("die")) return;
  if (FPSInputController::firestatus && MeasurePlayer() && distance < kNoticeRange) {
    if (!playertarget && !Approach()) return;
    if (distance <= kBiteReach) {
      PlayClip("2LegsBiteAttack");
      // One starts every frame in reach; the first to end decides.
      StartCoroutine(waitfordeath());
    } else {
      PlayClip("Run");
      RunAtPlayer(kRushSpeed * Time::deltaTime);
    }
    return;
  }
  PatrolStep();
}

bool BearEnemy::Approach() {
  if (runattack1) {
    attackpoint = Random::Range(1, 4);
    point = 1;
    runattack1 = false;
  }
  if (runattack2) {
    attackpoint = 5;
    point = 2;
    runattack2 = false;
  }
  // An approach point the scene left out counts as reached.
  GameObject* mark = FindTagged("Attack", attackpoint);
  if (mark) attackposition = mark->transform()->position();
  const bool there = !mark || Arrived(transform()->position(), attackposition);
  if (point == 1) {
    if (there) runattack2 = true;
    else ApproachStep();
  }
  if (point == 2) {
    if (there) playertarget = true;
    else ApproachStep();
  }
  return playertarget;
}

void BearEnemy::ApproachStep() {
  PlayClip("Run");
  StepToward(attackposition, kApproachSpeed * Time::deltaTime);
}

// ---------------------------------------------------------------- BearEnemy1

void BearEnemy1::Update() {
  if (!FollowMyselfOnGround()) return;
  if (GUI_Controller::gameover || death) return;
  if (NameKill("4LegsDeath")) return;
  if (FPSInputController::firestatus && MeasurePlayer() && distance < kNoticeRange1) {
    if (distance <= kBiteReach1) {
      PlayClip("2LegsBiteAttack");
      if (PlayerHealth::playerhealth >= 0) PlayerHealth::playerhealth -= kBiteDamage1;
    } else {
      PlayClip("run");
      RunAtPlayer(runspeed * Time::deltaTime);
    }
    return;
  }
  PatrolStep();
}

}  // namespace game

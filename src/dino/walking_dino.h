#pragma once
// A walking dinosaur: wanders between points with its navigation agent, rests
// a while at each, and chases the player once shot or once the player comes
// within `distanceCheck`. Two body hits or one head hit kill it; each kill
// counts toward the mission and pays into the saved cash. Reaching the player
// (closer than kReach) fails the mission.
//
// A hit zone on the dinosaur enables this component and the agent, which is
// how a shot wakes a resting dinosaur. A dead one stays dead: further hits on
// the body are ignored, so a corpse neither counts nor pays again.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "player/hit_zone.h"

namespace platform {
class NavMeshAgent;
}

namespace game {

class Hit_Body;
class Hit_Head;
class GameplayController;

class Patrol : public platform::Behaviour, public WakesOnHit {
 public:
  // A hit on any of its zones switches a resting dinosaur on.
  void WakeOnHit() override { SetEnabled(true); }
  std::vector<platform::Ref<platform::Transform>> points;  // wander points; the first four are used
  platform::Ref<platform::NavMeshAgent> agent;             // taken at creation
  bool pathFollow = true;                                  // wandering between points
  bool chase = false;                                      // set by the first hit, never cleared
  platform::Ref<platform::GameObject> actionCam;
  platform::Ref<Hit_Body> bodyhit;
  platform::Ref<Hit_Head> headhit;
  bool headshoot = false, bodyshoot = false;      // copies of the zones' flags
  platform::Ref<platform::GameObject> gun;        // the rifle, hidden during the slow motion
  platform::Ref<platform::GameObject> bonusText;  // its first child carries the reward's 3D text
  double distanceCheck = 20;                      // the player noticed within this distance
  bool carChase = false;                          // follow the player's live position

  static constexpr float kReach = 3.0f;               // a dinosaur this close has caught the player
  static constexpr float kArrived = 0.2f;             // at a wander point
  static constexpr float kRestMin = 5, kRestMax = 9;  // seconds of rest

  bool dead() const { return dead_; }
  // Where the next leg goes: a random one of the first four points while
  // wandering, else the player's position now.
  void GotoNextPoint();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  platform::Routine Waitone(double waitTime);
  platform::Routine WaitActionCamera(double waitTime);
  void SetBool(const char* name, bool value);
  void Die(bool byHead);
  platform::Transform* PlayerTransform();

  bool dead_ = false;
  int holds_ = 0;  // slow-motion holds this dinosaur has begun and not ended
  platform::Ref<platform::Transform> player_;
  platform::Ref<GameplayController> controller_;
};

}  // namespace game

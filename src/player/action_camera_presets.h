#pragma once
// The choreographies of the action camera, one chosen per shot. The bullet
// reports its events to the chosen preset: Shoot when it leaves the rifle,
// FirstDetected for each hit zone its first long look-ahead finds,
// TargetDetected when its running look-ahead meets a zone, TargetHited when it
// strikes one (not on its very first strike at point-blank), OnBulletDestroy
// when it ends. Each preset decides where the camera goes and how slow time
// runs; every event ends with the base event, which keeps the camera's records.
// A preset also sets how far its bullet looks and strikes.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class AS_ActionCamera;
class AS_Bullet;
class AS_BulletHiter;

class AS_ActionPreset : public platform::Behaviour {
 public:
  platform::Ref<AS_ActionCamera> ActionCam;  // found by Initialize
  float BulletRaylength = 20;
  float RunningRaylength = 40;
  float FirstRaylength = 2000;

  // Finds the action camera: on this object, else the scene's.
  void Initialize();

  virtual void Shoot(AS_Bullet& bullet);
  virtual void FirstDetected(platform::GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone);
  virtual void TargetDetected(platform::GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone);
  virtual void TargetHited(platform::GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone);
  // Unless a target was struck, time returns to normal; a shot that had found a
  // target and ends without striking it gives the view back at once.
  virtual void OnBulletDestroy();

 protected:
  AS_ActionCamera* cam() const;
};

// Rides along with the bullet from the muzzle, then hands over to the victim.
class AP_BulletFollowPreset : public AS_ActionPreset {
 public:
  bool locked = false;  // the camera is riding with this shot's bullet
  void Shoot(AS_Bullet& bullet) override;
  void FirstDetected(platform::GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) override;
  void TargetDetected(platform::GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) override;
  void TargetHited(platform::GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) override;
};

// Only the impact, seen from beside the victim, at full speed.
class AP_FastHit : public AS_ActionPreset {
 public:
  void FirstDetected(platform::GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) override;
  void TargetHited(platform::GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) override;
};

// Waits beside the victim as the bullet arrives and slows time hard at the hit.
class AP_HitSlowPreset : public AS_ActionPreset {
 public:
  bool locked = false;  // the camera was placed beside the victim before the hit
  void Shoot(AS_Bullet& bullet) override;
  void FirstDetected(platform::GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) override;
  void TargetDetected(platform::GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) override;
  void TargetHited(platform::GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) override;
};

// A long slow approach beside the victim, then a short hard slow-down at the hit.
class AP_SlowHitPreset : public AS_ActionPreset {
 public:
  bool locked = false;  // the camera was placed beside the victim before the hit
  void Shoot(AS_Bullet& bullet) override;
  void FirstDetected(platform::GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) override;
  void TargetDetected(platform::GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) override;
  void TargetHited(platform::GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) override;
};

}  // namespace game

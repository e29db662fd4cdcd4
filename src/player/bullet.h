#pragma once
// The bullet: a physical body pushed along the line of sight. Each frame it
// sweeps a short ray ahead of itself and strikes whatever the ray meets (hit
// zones are told, rigid bodies pushed, impact effects spawned, misses counted),
// and it looks further ahead for hit zones to hand to the action camera.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/prefab.h"
#include "platform/physics/physics.h"
#include "player/ballistics.h"

namespace game {

class AS_ActionPreset;
class AS_ActionCamera;
class AS_BulletHiter;

class AS_Bullet : public platform::Behaviour {
 public:
  static constexpr int ignoreWalkThru = ballistics::kIgnoreWalkThru;  // mask of all three rays
  // Hidden until this far from the main camera, so it never pops up in front of the lens.
  static constexpr float kShowDistance = 5.0f;
  static constexpr double kEffectLifetime = 5.0;
  // The bullet fired last, while it flies: the kill replay follows it.
  static inline platform::Ref<platform::GameObject> latest;

  platform::Prefab ParticleHit;  // impact effect for surfaces without a hit zone
  float ForceShoot = 1500;       // push at creation, then per rifle
  int LifeTime = 3;              // seconds
  int HitForce = 3000;           // push given to a struck rigid body, then per rifle
  // Stop at the first struck object without a hit zone; when clear, pass
  // through such objects and stop only at a terrain.
  bool DestroyWhenHit = true;
  float BulletRaylength = 20;   // strike ray at time scale 1
  float RunningRaylength = 40;  // running look-ahead
  float FirstRaylength = 2000;  // look-ahead at creation, then per rifle or preset
  bool TargetLocked = false;    // steer toward the detected target
  int HitCountMax = 10;
  int hitcount = 0;  // never counted up: a bullet stops on DestroyWhenHit or the ground
  std::vector<platform::Ref<platform::GameObject>> objectHittedList;  // struck once each
  platform::Ref<platform::GameObject> targetLookat;
  platform::Vector3 targetLookatOffset{0, 0, 0};
  bool hited = false;       // finished striking
  bool cameraLook = false;  // the look-ahead has fired once
  int targetcount = 0;      // hit zones the look-ahead found at creation
  platform::Ref<AS_ActionPreset> actionPreset;

  // Sweeps the strike ray; true when anything was struck. `first` is the strike
  // at creation: a zone struck then gets no camera work.
  bool Strike(bool first);
  // The long look-ahead at creation: counts and reports every zone on the line.
  void FirstLookAhead();
  // The short look-ahead each frame: reports the first zone it meets, once.
  void RunningLookAhead();

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  bool IgnoredBy(const platform::Collider& c) const;
  bool AlreadyStruck(const platform::GameObject* object) const;
  void SetRenderersEnabled(bool on);
  // Destroys the bullet at the end of the frame; it strikes and looks no more.
  void End();
  bool shown_ = false;
  bool ended_ = false;
  // Where and when the bullet left the rifle, and which rifle: the record of a kill.
  platform::Vector3 muzzle_{0, 0, 0};
  double firedAt_ = 0;
  int rifle_ = 0;
};

}  // namespace game

#pragma once
// The slow-motion camera that follows a bullet. When a shot is about to strike
// a hit zone the bullet's choreography (a preset) hands this camera a target:
// it takes over the view from every other camera, flies with the bullet or
// waits beside the victim, turns toward it and drops the game into slow motion.
// It also keeps the time scale easing toward its target and the physics step in
// proportion to the time scale, every frame, whether in action or not.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/render/render.h"

namespace game {

class AS_ActionPreset;
class AS_Bullet;
class AS_BulletHiter;

class AS_ActionCamera : public platform::Behaviour {
 public:
  static inline float initialFixedTimeStep = 1;  // the physics step to restore after slow motion
  // What scripts and dumps watch of the camera: how many times it took the view
  // from idle, and whether it holds the view now.
  static inline int actionsStarted = 0;
  static inline bool viewTaken = false;

  std::vector<platform::Ref<AS_ActionPreset>> ActionPresets;  // the choreographies to choose from
  int PresetIndex = -1;                                       // -1 picks one at random per shot; 0..count-1 fixes one
  platform::Ref<platform::GameObject> ObjectTarget;           // what the camera looks at
  platform::Ref<platform::GameObject> ObjectFollowing;        // what the camera flies with
  platform::Ref<platform::GameObject> ObjectTargetRoot;       // the struck creature's root
  platform::Vector3 PositionOffset{0, 0, 0};                  // from the followed object, eased toward kRestOffset
  platform::Vector3 PositionFollowOffset{0, 0, 0};            // constant extra follow offset
  platform::Vector3 PositionLookAt{0, 0, 0};
  float TimeDuration = 2;      // in action this long after the last take-over (game time)
  float SlowTimeDuration = 2;  // the slow-motion target holds this long
  float FollowingMult = 10;
  float FollowingReduceMult = 20;
  bool InAction = false;
  bool Detected = false;
  bool HitTarget = false;
  float TimeChangeSpeed = 10;
  double timeTemp = 0;      // game time of the last take-over
  double slowtimeTemp = 0;  // game time of the last slow-motion request
  float timeScaleTarget = 1;
  // Every camera of the scene and whether it and its listener were on before the take-over.
  std::vector<platform::Ref<platform::Camera>> cams;
  std::vector<bool> cameraEnabledTemp;
  std::vector<bool> audiolistenerEnabledTemp;
  bool cameraTemp = false;  // the other cameras are switched off

  static inline const platform::Vector3 kRestOffset{0, 0.1f, 0};

  // The scene's action camera (the first on an active object), or null.
  static AS_ActionCamera* Find();

  // The preset for a new shot: none without presets, else ActionPresets[PresetIndex]
  // when that names one, else one at random.
  AS_ActionPreset* PickPreset() const;

  // Take-over: note the time, switch the other cameras off, switch this one and its listener on.
  void setTarget();
  // Slow motion toward `scale`, held for `duration` game seconds.
  void SlowMotion(float scale, float duration);
  // In action for `duration` game seconds from now (a take-over).
  void Action(float duration);
  // Back to idle at once: flags and objects cleared, the cameras as they were.
  void EndAction();

  void CamerasOff();
  void CamerasRestore();

  // With a terrain in the scene: a position under the ground (or under whatever
  // stands above it) is lifted to 1 unit over the first thing a ray straight
  // down from 100 units above meets.
  platform::Vector3 TerrainFloor(platform::Vector3 position) const;
  // Beside the victim: turned toward `lookFirst`, then placed at the object's
  // position + the zone's focus offset + 5 x the object's forward.
  void FocusPlacement(platform::GameObject& object, const AS_BulletHiter* zone, platform::Vector3 lookFirst);
  // Ahead of the bullet: turned toward the struck object, then placed at the
  // bullet's position + 5 x the struck object's forward.
  void BulletPlacement(platform::GameObject& struck, const AS_Bullet& bullet);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  // A take-over or a placement cuts straight to its framing: in place beside
  // what it follows and turned onto what it looks at, from the first frame it
  // draws, instead of swinging there from wherever it was left; and while the
  // bullet it rides with is still hidden, it looks ahead to the victim.
  // Only what is drawn changes: each physics step aims the camera afresh.
  void LateUpdate() override;
  void OnDestroy() override;

 public:
  // Forgets every camera on the roll; for the shared state's reset, when the
  // scenes that held them are gone.
  static void ForgetLive() { live_.clear(); }

 private:
  platform::Camera* OwnCamera() const;
  bool started_ = false;
  bool cutPending_ = false;
  static inline std::vector<platform::Ref<AS_ActionCamera>> live_;
};

}  // namespace game

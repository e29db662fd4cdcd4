#pragma once
// One scoped bolt-action rifle under the player's view. It fires bullets along
// the line of sight, kicks the view, works its bolt when the shots of a load are
// spent, reloads by itself when the magazine runs dry, steps the view camera's
// field of view through its zoom list, draws the crosshair or the scope, and
// sways with the player's movement and look.
//
// The action, `gunState`: 0 ready, 1 cooling down after a shot, 2 working the
// bolt, 3 reload requested, 4 reloading. All its times are game time, so they
// stretch in real time while the game runs in slow motion.
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/gui/gui.h"
#include "platform/render/render.h"

namespace platform {
class Animation;
class Camera;
}  // namespace platform

namespace game {

class FPSController;

class Gun : public platform::Behaviour {
 public:
  // --- the scope overlay's canvas ---
  float originalWidth = 1024, originalHeight = 768;
  platform::Vector3 scale{1, 1, 1};

  bool Active = true;                             // the equipped rifle
  platform::Prefab Bullets;                       // spawned per shot; flies and strikes on its own
  float LifeTimeBullet = 5;                       // a spawned bullet goes this long after the shot
  platform::Prefab Shell;                         // spent case (carries ShellDrop)
  platform::Ref<platform::Transform> ShellSpawn;  // where cases leave the action
  // The object carrying the player's view camera: the scope zooms it, bullets
  // leave from it, and the rifle draws, hides and fires only with it there.
  platform::Ref<platform::GameObject> NormalCamera;
  float FireRate = 0.2f;            // seconds since the previous shot
  float KickPower = 10;             // degrees of upward view kick per shot
  std::vector<float> ZoomFOVLists;  // field of view of each zoom step; three at least
  int IndexZoom = 0;                // set to 2 whenever the rifle is equipped
  float CooldownTime = 0.8f;
  float BoltTime = 0.35f;                 // bolt-clip progress at which the case is thrown out
  platform::TexturePtr CrosshairImg;      // centred while not zoomed
  platform::TexturePtr CrosshairZoom;     // the full-screen scope while zoomed
  platform::TexturePtr CrosshairZoomAid;  // the same with the colour aid, when that setting is on
  // Where the scope is shown: a screen picture made before the touch buttons,
  // so the scope lies beneath them and beneath the mission HUD (both drawn
  // later). Without one the rifle draws the scope in its own GUI pass.
  platform::Ref<platform::ScreenPicture> ScopePicture;
  bool HideGunWhileZooming = true;
  platform::AudioClipPtr SoundGunFire, SoundBoltStart, SoundBoltEnd, SoundReloadStart, SoundReloadEnd;
  // The report rolling back off the far hills, played with the shot.
  platform::AudioClipPtr SoundShotRoll;
  // The flash at the muzzle, shown for a moment with each shot (hidden otherwise).
  platform::Ref<platform::GameObject> MuzzleFlash;
  static constexpr double kMuzzleFlashSeconds = 0.05;  // real time, so slow motion does not hold it
  float MouseSensitive = 1;                            // look multiplier with the scope down
  bool Zooming = false;
  bool SemiAuto = false;     // chamber the next cartridge without working the bolt
  bool InfinityAmmo = true;  // reloads take nothing from the reserve
  int BulletNum = 1;         // bullets per shot
  int Clip = 30;             // bolt loads left in the magazine
  int ClipSize = 30;
  int AmmoIn = 1;  // shots before the bolt must be worked
  int AmmoPack = 90, AmmoPackMax = 90;
  float MouseSensitiveZoom = 0.5f;        // look multiplier behind the scope, worked out each frame
  bool boltout = false;                   // this bolt cycle's case is out
  double timefire = 0, cooldowntime = 0;  // game time of the last shot
  int gunState = 0;
  platform::Ref<platform::AudioSource> audiosource;
  float fovTemp = 60;                             // the view camera's field of view at start
  platform::Quaternion rotationTemp{1, 0, 0, 0};  // rest pose (local), taken at creation
  platform::Vector3 positionTemp{0, 0, 0};
  std::string IdlePose = "Idle", ShootPose = "Shoot", ReloadPose = "Reload", BoltPose = "Bolt";
  platform::Ref<FPSController> FPSmotor;  // found on the rifle's parent

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnGUI() override;
  void OnDisable() override;

  // Fires once if the rifle is equipped, ready, loaded and past its fire rate.
  void Shoot();
  // Equips or unequips: shows or hides the rifle, lowers the scope, goes back to
  // zoom step 2 and drops the rifle out of view, from where the sway raises it.
  void SetActive(bool active);

  // The view camera (on NormalCamera), or null.
  platform::Camera* ViewCamera() const;

 private:
  void UpdateAction(platform::Animation& anim);
  void UpdateScope();
  // Whether the scope overlay shows: equipped, zoomed, and the view camera drawing.
  bool ScopeShown() const;
  // Where the scope picture lies on the canvas.
  platform::Rect ScopeRect() const;
  void EjectShell();
  // Rifle sounds play only while "FX" is 1.
  void PlaySound(const platform::AudioClipPtr& clip);
  platform::Animation* animation() const;
  bool restTaken_ = false;        // Awake has taken the rest pose
  double muzzleFlashUntil_ = -1;  // real time the flash goes out
  int flashes_ = 0;               // turns each flash a little from the last
};

}  // namespace game

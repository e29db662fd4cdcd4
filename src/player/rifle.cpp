#include "player/rifle.h"

#include <algorithm>

#include "mission/hunt_record.h"
#include "platform/anim/anim.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "platform/store/prefs.h"
#include "player/crosshair.h"
#include "player/first_person_look.h"
#include "player/look_rules.h"
#include "player/rifle_rules.h"
#include "progress/game_settings.h"
#include "progress/progress_keys.h"
#include "progress/progress_rules.h"

namespace game {

using platform::Animation;
using platform::Camera;
using platform::Time;
using platform::Vector3;

void Gun::Awake() {
  positionTemp = transform()->localPosition;
  rotationTemp = transform()->localRotation;
  restTaken_ = true;
  transform()->localPosition = positionTemp - Vector3(0, 1, 0);
}

void Gun::Start() {
  if (Animation* anim = animation()) anim->animateWhenOffscreen = true;
  if (platform::Transform* parent = transform()->parent())
    FPSmotor = parent->gameObject()->GetComponent<FPSController>();
  if (Camera* cam = ViewCamera()) fovTemp = cam->fieldOfView;
  Zooming = false;
  if (auto* source = GetComponent<platform::AudioSource>()) audiosource = source;
  if (ZoomFOVLists.size() < 3)
    platform::Debug::LogError("rifle", gameObject()->name + " has fewer than three zoom steps; the scope stays down");
}

Animation* Gun::animation() const { return GetComponent<Animation>(); }

Camera* Gun::ViewCamera() const {
  if (platform::GameObject* go = NormalCamera.get()) return go->GetComponent<Camera>();
  return nullptr;
}

void Gun::PlaySound(const platform::AudioClipPtr& clip) {
  if (!clip || !progress::EffectsOn()) return;
  if (platform::AudioSource* source = audiosource.get()) source->PlayOneShot(clip);
}

void Gun::SetActive(bool active) {
  Active = active;
  gameObject()->SetActive(active);  // a rifle equipped for the first time wakes here and takes its rest pose
  Zooming = false;
  IndexZoom = 2;
  // Out of view below the rest pose; the sway brings it up.
  if (restTaken_) transform()->localPosition = positionTemp - Vector3(0, 1, 0);
}

void Gun::Shoot() {
  Camera* cam = ViewCamera();
  if (!Active || !cam) return;
  if (!(Time::time > timefire + FireRate) || gunState != 0 || AmmoIn < 1) return;

  FPSController* look = FPSmotor.get();
  if (look) look->stunY = KickPower;
  PlaySound(SoundGunFire);
  PlaySound(SoundShotRoll);
  platform::Input::RumbleGamepad(0.6f, 0.12f);
  if (platform::GameObject* flash = MuzzleFlash.get()) {
    flash->transform()->localRotation = platform::Euler(0, 0, 47.0f * static_cast<float>(++flashes_));
    flash->SetActive(true);
    muzzleFlashUntil_ = Time::unscaledTime + kMuzzleFlashSeconds;
  }

  if (Bullets.valid()) {
    platform::Transform* view = cam->transform();
    for (int i = 0; i < BulletNum; ++i) {
      // The centre of the near plane: the bullet leaves on the line of sight, so
      // it flies where the crosshair (or the scope's cross) points at any range.
      const Vector3 from = cam->ViewportToWorldPoint({0.5f, 0.5f, cam->nearClipPlane});
      platform::GameObject* bullet = platform::Instantiate(Bullets, from, view->rotation());
      if (!bullet) continue;
      HuntRecord::NoteShot();
      bullet->transform()->SetForward(view->forward());
      platform::Destroy(bullet, LifeTimeBullet);
    }
  }

  boltout = false;
  if (Animation* anim = animation()) {
    anim->Stop();
    anim->Play(ShootPose);
  }
  timefire = Time::time;
  cooldowntime = Time::time;

  if (!SemiAuto) {
    gunState = 1;
    AmmoIn -= 1;
  } else {
    if (Shell.valid() && ShellSpawn) EjectShell();
    if (Clip > 0) {
      AmmoIn = 1;
      Clip -= 1;
    } else {
      gunState = 3;
    }
  }
}

void Gun::Update() {
  if (platform::GameObject* flash = MuzzleFlash.get(); flash && Time::unscaledTime >= muzzleFlashUntil_)
    flash->SetActive(false);
  FPSController* look = FPSmotor.get();
  Camera* cam = ViewCamera();
  if (HideGunWhileZooming && look && cam && cam->enabled()) look->HideGun(!Zooming);

  Animation* anim = animation();
  if (!anim || !Active) return;
  UpdateAction(*anim);

  // Behind the scope the look slows with the step and the view drifts a little.
  if (look) {
    const float mult = Zooming ? MouseSensitiveZoom : MouseSensitive;
    look->sensitivityXMult = mult;
    look->sensitivityYMult = mult;
    look->Noise = Zooming;
  }
  UpdateScope();
  if (platform::AudioSource* source = audiosource.get()) source->pitch = std::max(Time::timeScale, 0.5f);
}

void Gun::UpdateScope() {
  Camera* cam = ViewCamera();
  if (!cam) return;
  if (!Zooming) {
    cam->fieldOfView += (fovTemp - cam->fieldOfView) / 10.0f;
    return;
  }
  if (IndexZoom < 0 || IndexZoom >= static_cast<int>(ZoomFOVLists.size())) return;
  const float step = ZoomFOVLists[static_cast<std::size_t>(IndexZoom)];
  MouseSensitiveZoom = rules::ZoomSensitivity(step, MouseSensitive);
  cam->fieldOfView += (step - cam->fieldOfView) / 10.0f;
}

void Gun::UpdateAction(Animation& anim) {
  FPSController* look = FPSmotor.get();
  // A clip the rifle lacks counts as played through, so a missing clip never jams the action.
  auto progressOf = [&anim](const std::string& clip) {
    const platform::AnimationState* s = anim.GetState(clip);
    return s ? s->normalizedTime() : 1.0f;
  };
  switch (gunState) {
    case 0:  // ready
      if (AmmoIn >= 1) break;
      if (Clip < 1) {
        gunState = 3;
        break;
      }
      anim.SetClip(BoltPose);
      anim.CrossFade(BoltPose, 0.5f);
      gunState = 2;
      if (Zooming && look) {
        look->localCameraRotationOffset = {0, 0, 20};
        look->stunY = 0.2f;
      }
      PlaySound(SoundBoltStart);
      Clip -= 1;
      break;
    case 1:  // cooling down
      if (Time::time >= cooldowntime + CooldownTime) gunState = 0;
      break;
    case 2: {  // working the bolt
      const float progress = progressOf(BoltPose);
      if (progress > BoltTime && Shell.valid() && ShellSpawn && !boltout) {
        EjectShell();
        boltout = true;
        if (Zooming && look) {
          look->localCameraRotationOffset = {0, 0, -5};
          look->stunY = 0.1f;
        }
      }
      if (progress > 0.9f) {
        gunState = 0;
        if (auto shots = rules::ShotsPerBolt(progress::EquippedRifle())) AmmoIn = *shots;
        anim.CrossFade(IdlePose);
        PlaySound(SoundBoltEnd);
      }
      break;
    }
    case 3:  // reload requested
      if (anim.GetClip(ReloadPose) && AmmoPack > 0) {
        anim.SetClip(ReloadPose);
        anim.CrossFade(ReloadPose, 0.5f);
        gunState = 4;
        Zooming = false;
        PlaySound(SoundReloadStart);
      }
      break;
    case 4:  // reloading
      if (progressOf(ReloadPose) > 0.9f) {
        gunState = 0;
        if (InfinityAmmo) {
          Clip = ClipSize;
        } else {
          const int moved = std::min(AmmoPack, ClipSize);
          Clip = moved;
          AmmoPack -= moved;
        }
        if (Clip > 0) {
          anim.CrossFade(IdlePose);
          PlaySound(SoundReloadEnd);
        }
      }
      break;
    default: break;
  }
}

void Gun::EjectShell() {
  platform::Transform* spawn = ShellSpawn.get();
  if (!spawn || !Shell.valid()) return;
  platform::GameObject* shell = platform::Instantiate(Shell, spawn->position(), spawn->rotation());
  if (!shell) return;
  if (auto* body = shell->GetComponent<platform::Rigidbody>()) {
    body->AddForce(spawn->right() * 2.0f);
    body->AddTorque(platform::EulerAngles(platform::Random::rotation()) * 10.0f);
  }
  platform::Destroy(shell, 5);
}

void Gun::FixedUpdate() {
  FPSController* look = FPSmotor.get();
  if (!Active || !look) return;
  const float step = Time::deltaTime;
  const float speed = look->motor ? look->motor->speed() : 0.0f;
  platform::Transform* t = transform();
  const Vector3 target = positionTemp + rules::BobOffset(rules::RifleSwayFor(speed), Time::time);
  t->localPosition = platform::Lerp(t->localPosition, target, 4 * step);
  const Vector3 rest = platform::EulerAngles(rotationTemp);
  const platform::Quaternion aim =
      platform::Euler(rest.x + look->rotationDif.x, rest.y + look->rotationDif.y, rest.z + 7 * look->direction.x);
  t->localRotation = platform::Slerp(t->localRotation, aim, 3 * step);
}

bool Gun::ScopeShown() const {
  Camera* cam = ViewCamera();
  return Active && Zooming && cam && cam->enabled();
}

// The screen pictures are drawn at the start of the GUI pass: set it up before.
void Gun::LateUpdate() {
  platform::ScreenPicture* picture = ScopePicture.get();
  if (!picture) return;
  picture->texture = CrosshairZoomAid && settings::Read().colourAid ? CrosshairZoomAid : CrosshairZoom;
  picture->canvas = platform::Vector2(originalWidth, originalHeight);
  picture->pixelRect = ScopeRect();
  picture->SetEnabled(ScopeShown());
}

platform::Rect Gun::ScopeRect() const {
  // A picture larger than the canvas is centred on it at one texel per unit,
  // so its black surround still covers a screen of another shape; a smaller
  // one is stretched over the canvas.
  const float w = CrosshairZoom ? static_cast<float>(CrosshairZoom->width()) : 0;
  const float h = CrosshairZoom ? static_cast<float>(CrosshairZoom->height()) : 0;
  if (w <= originalWidth || h <= originalHeight) return {0, 0, originalWidth, originalHeight};
  return {(originalWidth - w) / 2, (originalHeight - h) / 2, w, h};
}

void Gun::OnDisable() {
  if (platform::ScreenPicture* picture = ScopePicture.get()) picture->SetEnabled(false);
}

void Gun::OnGUI() {
  Camera* cam = ViewCamera();
  if (!Active || !cam || !cam->enabled()) return;
  if (!Zooming) {
    DrawCentredCrosshair(CrosshairImg);
    return;
  }
  if (ScopePicture) return;  // shown by the picture, beneath the buttons and the HUD
  using platform::GUI;
  const platform::Matrix4x4 saved = GUI::matrix;
  scale = {platform::CanvasScale(originalWidth, originalHeight), platform::CanvasScale(originalWidth, originalHeight),
           1};
  GUI::matrix = platform::CanvasMatrix(originalWidth, originalHeight);
  GUI::DrawTexture(ScopeRect(), CrosshairZoom);
  GUI::matrix = saved;
}

}  // namespace game

#include "scenes/rigs/action_camera_rig.h"

#include "platform/audio/audio.h"
#include "platform/render/render.h"
#include "player/action_camera.h"
#include "player/action_camera_presets.h"
#include "player/camera_preset_key.h"
#include "player/kill_replayer.h"
#include "scenes/rigs/bullet_prefab.h"

namespace game {

using namespace platform;

GameObject* BuildActionCameraRig(std::uint32_t cullingMask) {
  GameObject* go = GameObject::Create("ActionCamera");
  auto* camera = go->AddComponent<Camera>();
  camera->fieldOfView = 50;
  camera->nearClipPlane = 0.05f;
  camera->farClipPlane = 1000;
  camera->depth = 5;
  camera->cullingMask = cullingMask;
  camera->SetEnabled(false);
  go->AddComponent<AudioListener>()->SetEnabled(false);

  auto* action = go->AddComponent<AS_ActionCamera>();
  // Rides a little above the bullet's line, so the tracer is seen against the ground ahead.
  action->PositionFollowOffset = Vector3(0, 0.15f, 0);
  action->ActionPresets = {go->AddComponent<AP_BulletFollowPreset>(), go->AddComponent<AP_FastHit>(),
                           go->AddComponent<AP_HitSlowPreset>(), go->AddComponent<AP_SlowHitPreset>()};
  go->AddComponent<HowTo>();

  // The kill replay films through a camera of its own, made with the scene so
  // the count of cameras never changes under the action camera's restore.
  GameObject* replay = GameObject::Create("ReplayCamera");
  auto* replayView = replay->AddComponent<Camera>();
  replayView->fieldOfView = camera->fieldOfView;
  replayView->nearClipPlane = camera->nearClipPlane;
  replayView->farClipPlane = camera->farClipPlane;
  replayView->depth = camera->depth + 1;
  replayView->cullingMask = cullingMask;
  replayView->SetEnabled(false);
  GameObject* bullet = GameObject::Create("ReplayBullet");
  bullet->layer = kBulletLayer;
  AddBulletModel(*bullet);
  bullet->SetActive(false);
  auto* replayer = replay->AddComponent<KillReplayer>();
  replayer->bulletLook = bullet;
  return go;
}

}  // namespace game

#include "player/action_camera_presets.h"

#include "platform/core/transform.h"
#include "player/action_camera.h"
#include "player/bullet.h"
#include "player/hit_zone.h"

namespace game {

using namespace platform;

// ------------------------------------------------------------------ base

void AS_ActionPreset::Initialize() {
  AS_ActionCamera* found = GetComponent<AS_ActionCamera>();
  ActionCam = found ? found : AS_ActionCamera::Find();
}

AS_ActionCamera* AS_ActionPreset::cam() const { return ActionCam.get(); }

void AS_ActionPreset::Shoot(AS_Bullet& /*bullet*/) {}

void AS_ActionPreset::FirstDetected(GameObject& /*target*/, AS_Bullet& /*bullet*/, AS_BulletHiter& zone) {
  if (AS_ActionCamera* c = cam()) {
    c->Detected = true;
    c->ObjectTargetRoot = zone.RootObject;
  }
}

void AS_ActionPreset::TargetDetected(GameObject& /*target*/, AS_Bullet& /*bullet*/, AS_BulletHiter& zone) {
  if (AS_ActionCamera* c = cam()) {
    c->Detected = true;
    c->ObjectTargetRoot = zone.RootObject;
  }
}

void AS_ActionPreset::TargetHited(GameObject& /*target*/, AS_Bullet& /*bullet*/, AS_BulletHiter& zone) {
  if (AS_ActionCamera* c = cam()) {
    c->HitTarget = true;
    c->ObjectTargetRoot = zone.RootObject;
  }
}

void AS_ActionPreset::OnBulletDestroy() {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->HitTarget) c->timeScaleTarget = 1;
  if (c->Detected && !c->HitTarget) c->EndAction();
}

// ------------------------------------------------------------------ bullet follow

void AP_BulletFollowPreset::Shoot(AS_Bullet& bullet) {
  locked = false;
  AS_ActionPreset::Shoot(bullet);
}

void AP_BulletFollowPreset::FirstDetected(GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  locked = false;
  if (!c->InAction) {
    Transform* b = bullet.transform();
    c->ObjectTarget = bullet.gameObject();
    c->ObjectFollowing = bullet.gameObject();
    c->PositionOffset = 2.0f * (b->right() + b->up());
    c->transform()->LookAt(b->position());
    c->transform()->SetPosition(b->position());
    c->Action(1);
    c->SlowMotion(0.3f, 0.5f);
    c->FollowingReduceMult = 30;
    c->FollowingMult = 20;
    locked = true;
  }
  AS_ActionPreset::FirstDetected(target, bullet, zone);
}

void AP_BulletFollowPreset::TargetDetected(GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  c->ObjectTarget = &target;
  if (locked && c->ObjectFollowing) {
    // Still riding along: swing round to the victim and close in fast.
    c->FollowingReduceMult = 80;
    c->FollowingMult = 100;
    c->SlowMotion(0.3f, 0.2f);
    c->Action(2);
  } else {
    c->FocusPlacement(target, &zone, bullet.transform()->position());
    c->SlowMotion(0.1f, 0.05f);
    c->Action(2);
  }
  AS_ActionPreset::TargetDetected(target, bullet, zone);
}

void AP_BulletFollowPreset::TargetHited(GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  c->ObjectTarget = &target;
  if (locked && c->ObjectFollowing) {
    c->Action(0.2f);
    c->SlowMotion(0.1f, 0.2f);
  } else {
    c->BulletPlacement(target, bullet);
    c->Action(1.2f);
    c->SlowMotion(0.01f, 0.034f);
  }
  c->ObjectFollowing = nullptr;
  AS_ActionPreset::TargetHited(target, bullet, zone);
}

// ------------------------------------------------------------------ fast hit

void AP_FastHit::FirstDetected(GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->InAction) c->ObjectTarget = &target;
  AS_ActionPreset::FirstDetected(target, bullet, zone);
}

void AP_FastHit::TargetHited(GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  c->ObjectTarget = &target;
  c->FocusPlacement(target, &zone, target.transform()->position());
  c->Action(1);
  AS_ActionPreset::TargetHited(target, bullet, zone);
}

// ------------------------------------------------------------------ hit slow

void AP_HitSlowPreset::Shoot(AS_Bullet& bullet) {
  locked = false;
  AS_ActionPreset::Shoot(bullet);
}

void AP_HitSlowPreset::FirstDetected(GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->InAction) c->ObjectTarget = &target;
  AS_ActionPreset::FirstDetected(target, bullet, zone);
}

void AP_HitSlowPreset::TargetDetected(GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->InAction) {
    c->ObjectTarget = &target;
    c->FocusPlacement(target, &zone, bullet.transform()->position());
    c->SlowMotion(0.1f, 0.05f);
    c->Action(1);
    locked = true;
  }
  AS_ActionPreset::TargetDetected(target, bullet, zone);
}

void AP_HitSlowPreset::TargetHited(GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  c->ObjectTarget = &target;
  const bool wasInAction = c->InAction;
  if (wasInAction) {
    c->Action(1.2f);
    c->SlowMotion(0.01f, 0.034f);
    if (!locked) c->FocusPlacement(target, &zone, bullet.transform()->position());
  } else {
    c->BulletPlacement(target, bullet);
    c->Action(1.2f);
    c->SlowMotion(0.01f, 0.034f);
  }
  AS_ActionPreset::TargetHited(target, bullet, zone);
}

// ------------------------------------------------------------------ slow hit

void AP_SlowHitPreset::Shoot(AS_Bullet& bullet) {
  locked = false;
  AS_ActionPreset::Shoot(bullet);
}

void AP_SlowHitPreset::FirstDetected(GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->InAction) c->ObjectTarget = &target;
  AS_ActionPreset::FirstDetected(target, bullet, zone);
}

void AP_SlowHitPreset::TargetDetected(GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->InAction) {
    c->ObjectTarget = &target;
    c->FocusPlacement(target, &zone, bullet.transform()->position());
    locked = true;
    c->SlowMotion(0.1f, 1.0f);
    c->Action(1);
  }
  AS_ActionPreset::TargetDetected(target, bullet, zone);
}

void AP_SlowHitPreset::TargetHited(GameObject& target, AS_Bullet& bullet, AS_BulletHiter& zone) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  c->ObjectTarget = &target;
  if (c->Detected) {
    c->SlowMotion(0.1f, 0.05f);
    c->Action(1);
    if (!locked) c->FocusPlacement(target, &zone, bullet.transform()->position());
  } else {
    c->BulletPlacement(target, bullet);
    c->Action(1.5f);
    c->SlowMotion(0.01f, 0.05f);
  }
  AS_ActionPreset::TargetHited(target, bullet, zone);
}

}  // namespace game

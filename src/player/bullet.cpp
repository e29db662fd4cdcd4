#include "player/bullet.h"

#include <algorithm>

#include "mission/hunt_record.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/render.h"
#include "platform/store/prefs.h"
#include "player/action_camera.h"
#include "player/action_camera_presets.h"
#include "player/hit_zone.h"
#include "player/hunt_touch_controls.h"
#include "player/hit_head.h"
#include "progress/progress_keys.h"
#include "progress/progress_rules.h"

namespace game {

using namespace platform;

namespace {
bool IsTerrain(const GameObject& object) {
  return object.GetComponent<TerrainCollider>() != nullptr || object.GetComponent<Terrain>() != nullptr;
}
}  // namespace

// Creation, in this order: the rifle's values, the shot's preset, a strike at
// point-blank (or else the long look-ahead), the push, the lifetime, hidden.
void AS_Bullet::Start() {
  latest = gameObject();
  muzzle_ = transform()->position();
  firedAt_ = Time::time;
  rifle_ = progress::EquippedRifle();
  const ballistics::RifleBallistics rifle = ballistics::ForRifle(rifle_, {ForceShoot, HitForce, FirstRaylength});
  ForceShoot = rifle.forceShoot;
  HitForce = rifle.hitForce;
  FirstRaylength = rifle.firstRaylength;

  if (AS_ActionCamera* camera = AS_ActionCamera::Find()) {
    if (AS_ActionPreset* preset = camera->PickPreset()) {
      actionPreset = preset;
      preset->Initialize();
      preset->Shoot(*this);
      BulletRaylength = preset->BulletRaylength;
      RunningRaylength = preset->RunningRaylength;
      FirstRaylength = preset->FirstRaylength;
    }
  }

  if (!Strike(true)) FirstLookAhead();

  if (auto* body = GetComponent<Rigidbody>()) body->AddForce(transform()->forward() * ForceShoot);
  Destroy(gameObject(), LifeTime);
  SetRenderersEnabled(false);
}

void AS_Bullet::Update() {
  // A bullet that has finished striking neither strikes nor looks any more,
  // not even later in the frame it finished in.
  if (!hited && !ended_) {
    Strike(false);
    if (!hited && !ended_) RunningLookAhead();
  }
  if (AS_ActionPreset* preset = actionPreset.get(); preset && targetcount == 0) {
    // Nothing to follow toward: the camera stops riding along.
    if (AS_ActionCamera* camera = preset->ActionCam.get()) camera->ObjectFollowing = nullptr;
  }
  if (!shown_) {
    // The player's view object, even while the action camera has switched its camera off.
    if (GameObject* eye = GameObject::FindWithTag("MainCamera");
        eye && Distance(eye->transform()->position(), transform()->position()) > kShowDistance) {
      SetRenderersEnabled(true);
      shown_ = true;
    }
  }
}

void AS_Bullet::FixedUpdate() {
  if (!TargetLocked) return;
  auto* body = GetComponent<Rigidbody>();
  GameObject* target = targetLookat.get();
  if (!body || !target) return;
  transform()->LookAt(target->transform()->position() + targetLookatOffset);
  body->SetVelocity(transform()->forward() * glm::length(body->velocity()));
}

bool AS_Bullet::IgnoredBy(const Collider& c) const { return c.CompareTag("Player") || c.CompareTag(tag()); }

bool AS_Bullet::AlreadyStruck(const GameObject* object) const {
  return std::any_of(objectHittedList.begin(), objectHittedList.end(),
                     [object](const Ref<GameObject>& r) { return r.get() == object; });
}

void AS_Bullet::End() {
  if (ended_) return;
  ended_ = true;
  Destroy(gameObject());
}

bool AS_Bullet::Strike(bool first) {
  const float length = ballistics::StrikeRayLength(BulletRaylength, Time::timeScale);
  const std::vector<RaycastHit> hits =
      Physics::RaycastAll(transform()->position(), transform()->forward(), length, ignoreWalkThru);
  bool struck = false;
  for (const RaycastHit& hit : hits) {
    Collider* collider = hit.collider.get();
    if (!collider || IgnoredBy(*collider)) continue;
    targetLookat = nullptr;
    TargetLocked = false;
    GameObject* object = collider->gameObject();
    if (AlreadyStruck(object)) continue;
    objectHittedList.emplace_back(object);

    transform()->SetPosition(hit.point);
    const Vector3 flight = transform()->forward();
    if (Rigidbody* body = hit.rigidbody.get())
      body->AddForceAtPosition(flight * static_cast<float>(HitForce), hit.point);

    const Transform* struckTransform = hit.transform.get() ? hit.transform.get() : collider->transform();
    const Quaternion struckRotation = struckTransform->rotation();
    GameObject* effect = nullptr;
    bool zoneStruck = false;
    if (AS_BulletHiter* zone = object->GetComponent<AS_BulletHiter>()) {
      zoneStruck = true;
      zone->PositionFocusOffset = hit.point - object->transform()->position();
      if (zone->ParticleHit.valid()) effect = Instantiate(zone->ParticleHit, hit.point, struckRotation);
      if (first) cameraLook = true;  // at point-blank there is nothing left to film
      else if (AS_ActionPreset* preset = actionPreset.get()) preset->TargetHited(*object, *this, *zone);
      HuntRecord::NoteHit({dynamic_cast<Hit_Head*>(zone) ? record::KillZone::Head : record::KillZone::Body,
                           Distance(muzzle_, hit.point), rifle_, static_cast<float>(Time::time - firedAt_)});
      zone->OnHit(hit, this);
      End();
    } else {
      if (ParticleHit.valid()) effect = Instantiate(ParticleHit, hit.point, struckRotation);
      ++FPSInputController::firecount;
    }

    const bool terrain = IsTerrain(*object);
    if (effect) {
      // Dust rises off the ground; everything else sprays on along the flight.
      effect->transform()->SetRotation(LookRotation(terrain ? hit.normal : flight));
      Destroy(effect, kEffectLifetime);
    }
    if (DestroyWhenHit || terrain || hitcount >= HitCountMax) hited = true;
    struck = true;
    // The nearest struck object that ends the bullet is the last it strikes:
    // nothing behind a backstop or a victim is struck through it.
    if (hited || zoneStruck) break;
  }
  if (hited) {
    if (AS_ActionPreset* preset = actionPreset.get()) preset->OnBulletDestroy();
    End();
  }
  return struck;
}

void AS_Bullet::FirstLookAhead() {
  targetcount = 0;
  const std::vector<RaycastHit> hits =
      Physics::RaycastAll(transform()->position(), transform()->forward(), FirstRaylength, ignoreWalkThru);
  for (const RaycastHit& hit : hits) {
    Collider* collider = hit.collider.get();
    if (!collider || IgnoredBy(*collider)) continue;
    GameObject* object = collider->gameObject();
    AS_BulletHiter* zone = object->GetComponent<AS_BulletHiter>();
    if (!zone) continue;
    ++targetcount;
    zone->PositionFocusOffset = hit.point - object->transform()->position();
    targetLookat = object;
    targetLookatOffset = zone->PositionFocusOffset;
    if (AS_ActionPreset* preset = actionPreset.get()) preset->FirstDetected(*object, *this, *zone);
  }
}

void AS_Bullet::RunningLookAhead() {
  RaycastHit hit;
  if (!Physics::Raycast(transform()->position(), transform()->forward(), hit, RunningRaylength, ignoreWalkThru)) return;
  Collider* collider = hit.collider.get();
  if (!collider || IgnoredBy(*collider) || cameraLook) return;
  cameraLook = true;
  GameObject* object = collider->gameObject();
  AS_BulletHiter* zone = object->GetComponent<AS_BulletHiter>();
  if (!zone) return;
  zone->PositionFocusOffset = hit.point - object->transform()->position();
  targetLookat = object;
  targetLookatOffset = zone->PositionFocusOffset;
  if (AS_ActionPreset* preset = actionPreset.get()) preset->TargetDetected(*object, *this, *zone);
}

void AS_Bullet::SetRenderersEnabled(bool on) {
  for (MeshRenderer* r : gameObject()->GetComponentsInChildren<MeshRenderer>(true)) r->SetEnabled(on);
}

}  // namespace game

#include "player/action_camera.h"

#include <algorithm>

#include "mission/mission_rules.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "player/action_camera_presets.h"
#include "player/bullet.h"
#include "player/hit_zone.h"
#include "player/ballistics.h"

namespace game {

using namespace platform;

AS_ActionCamera* AS_ActionCamera::Find() {
  std::erase_if(live_, [](const Ref<AS_ActionCamera>& r) { return !r; });
  for (const Ref<AS_ActionCamera>& r : live_)
    if (AS_ActionCamera* c = r.get(); c->gameObject()->activeInHierarchy()) return c;
  return nullptr;
}

void AS_ActionCamera::Awake() { live_.emplace_back(this); }

void AS_ActionCamera::Start() {
  initialFixedTimeStep = Time::fixedDeltaTime;
  started_ = true;
}

void AS_ActionCamera::OnDestroy() {
  if (InAction) viewTaken = false;
  // The next scene starts with the normal physics step, whatever slow motion
  // (or a pause, which scales the step to nothing) was running when this one ended.
  if (started_) Time::fixedDeltaTime = initialFixedTimeStep;
}

Camera* AS_ActionCamera::OwnCamera() const { return GetComponent<Camera>(); }

AS_ActionPreset* AS_ActionCamera::PickPreset() const {
  const int count = static_cast<int>(ActionPresets.size());
  if (count == 0) return nullptr;
  const int pick = ballistics::ChoosePreset(PresetIndex, count, Random::Range(0, count));
  return ActionPresets[static_cast<std::size_t>(pick)].get();
}

void AS_ActionCamera::setTarget() {
  timeTemp = Time::time;
  if (!InAction) {
    actionsStarted = rules::CountOneMore(actionsStarted);
    cutPending_ = true;
  }
  InAction = true;
  viewTaken = true;
  CamerasOff();
  if (Camera* own = OwnCamera()) own->SetEnabled(true);
  if (auto* listener = GetComponent<AudioListener>()) listener->SetEnabled(true);
}

void AS_ActionCamera::SlowMotion(float scale, float duration) {
  timeScaleTarget = scale;
  SlowTimeDuration = duration;
  slowtimeTemp = Time::time;
}

void AS_ActionCamera::Action(float duration) {
  TimeDuration = duration;
  setTarget();
}

void AS_ActionCamera::EndAction() {
  InAction = false;
  Detected = false;
  HitTarget = false;
  ObjectFollowing = nullptr;
  ObjectTargetRoot = nullptr;
  ObjectTarget = nullptr;
  viewTaken = false;
  CamerasRestore();
}

void AS_ActionCamera::CamerasOff() {
  if (cameraTemp) return;
  cams.clear();
  cameraEnabledTemp.clear();
  audiolistenerEnabledTemp.clear();
  for (Camera* c : Camera::All()) {
    auto* listener = c->GetComponent<AudioListener>();
    cams.emplace_back(c);
    cameraEnabledTemp.push_back(c->enabled());
    audiolistenerEnabledTemp.push_back(listener && listener->enabled());
    c->SetEnabled(false);
    if (listener) listener->SetEnabled(false);
  }
  cameraTemp = true;
}

void AS_ActionCamera::CamerasRestore() {
  cameraTemp = false;
  const std::vector<Camera*>& now = Camera::All();
  // A camera made or lost in between would shift every state onto the wrong camera.
  if (now.size() != cameraEnabledTemp.size()) return;
  for (std::size_t i = 0; i < now.size(); ++i) {
    now[i]->SetEnabled(cameraEnabledTemp[i]);
    if (auto* listener = now[i]->GetComponent<AudioListener>()) listener->SetEnabled(audiolistenerEnabledTemp[i]);
  }
}

// Each frame: time eases toward its target and the physics step follows it;
// the action ends once its time is up; the slow motion lets go once its hold is
// over; and whatever switched another camera back on is overruled.
void AS_ActionCamera::Update() {
  Time::timeScale = ballistics::EaseTimeScale(Time::timeScale, timeScaleTarget, Time::deltaTime, TimeChangeSpeed);
  Time::fixedDeltaTime = ballistics::PhysicsStep(initialFixedTimeStep, Time::timeScale);
  if (InAction && Time::time >= timeTemp + TimeDuration) EndAction();
  if (Time::time >= slowtimeTemp + SlowTimeDuration) timeScaleTarget = 1;
  if (cameraTemp) {
    Camera* own = OwnCamera();
    for (const Ref<Camera>& c : cams)
      if (Camera* cam = c.get(); cam && cam != own) cam->SetEnabled(false);
  }
}

// Each physics step in action: look at the target, fly with the followed
// object while the follow offset eases in, and turn smoothly toward the look point.
void AS_ActionCamera::FixedUpdate() {
  if (!InAction) return;
  const float step = Time::deltaTime;
  Transform* t = transform();
  if (GameObject* target = ObjectTarget.get()) PositionLookAt = target->transform()->position();
  if (GameObject* followed = ObjectFollowing.get()) {
    const Vector3 destination = followed->transform()->position() + PositionOffset + PositionFollowOffset;
    PositionOffset = Lerp(PositionOffset, kRestOffset, step * FollowingReduceMult);
    t->SetPosition(Lerp(t->position(), destination, step * FollowingMult));
  }
  const Vector3 look = PositionLookAt - t->position();
  if (glm::length(look) > 1e-6f) t->SetRotation(Slerp(t->rotation(), LookRotation(look), step * 50));
}

void AS_ActionCamera::LateUpdate() {
  const bool cut = cutPending_;
  cutPending_ = false;
  if (!InAction) return;
  Transform* t = transform();
  GameObject* followed = ObjectFollowing.get();
  // Looking at a bullet that is not shown yet (it hides near the muzzle) would
  // film bare ground: until it shows, the camera looks where it is going.
  const MeshRenderer* model = followed ? followed->GetComponent<MeshRenderer>() : nullptr;
  const bool unseen = followed && followed == ObjectTarget.get() && model && !model->enabled();
  if (!cut && !unseen) return;
  if (cut && followed) t->SetPosition(followed->transform()->position() + PositionOffset + PositionFollowOffset);
  Vector3 lookAt = PositionLookAt;
  if (GameObject* target = ObjectTarget.get()) lookAt = target->transform()->position();
  if (unseen) {
    const Transform* b = followed->transform();
    lookAt = b->position() + 60.0f * b->forward();
    if (GameObject* victim = ObjectTargetRoot.get()) lookAt = victim->transform()->position();
  }
  const Vector3 look = lookAt - t->position();
  if (glm::length(look) > 1e-6f) t->SetRotation(LookRotation(look));
}

Vector3 AS_ActionCamera::TerrainFloor(Vector3 position) const {
  if (!Terrain::active()) return position;
  RaycastHit hit;
  if (Physics::Raycast(position + Vector3(0, 100, 0), vec3::down, hit, Physics::kInfinity, Physics::AllLayers) &&
      hit.point.y > position.y)
    return hit.point + Vector3(0, 1, 0);
  return position;
}

void AS_ActionCamera::FocusPlacement(GameObject& object, const AS_BulletHiter* zone, Vector3 lookFirst) {
  cutPending_ = true;
  Transform* t = transform();
  t->LookAt(lookFirst);
  const Transform* o = object.transform();
  const Vector3 focus = zone ? zone->PositionFocusOffset : Vector3(0);
  t->SetPosition(TerrainFloor(o->position() + focus + 5.0f * o->forward()));
}

void AS_ActionCamera::BulletPlacement(GameObject& struck, const AS_Bullet& bullet) {
  cutPending_ = true;
  Transform* t = transform();
  t->LookAt(struck.transform()->position());
  t->SetPosition(TerrainFloor(bullet.transform()->position() + 5.0f * struck.transform()->forward()));
}

}  // namespace game

#include "dino/kill_camera.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "player/action_camera.h"

namespace game {

using namespace platform;

int KillCamera::holds() { return holds_; }

void KillCamera::Reset() { holds_ = 0; }

void KillCamera::Begin(GameObject* actionCam, GameObject* gun) {
  ++holds_;
  if (actionCam) {
    actionCam->SetActive(true);
    Debug::Log("Camera Activated");
    if (auto* cam = actionCam->GetComponent<AS_ActionCamera>()) {
      // The camera already frames the victim when the bullet's look-ahead saw it
      // coming; this holds its view and its slow motion for the kill.
      cam->SlowMotion(kSlowScale, static_cast<float>(kHold));
      cam->Action(static_cast<float>(kHold));
    } else {
      Time::timeScale = kSlowScale;
    }
  } else {
    Time::timeScale = kSlowScale;
  }
  if (gun) gun->SetActive(false);
}

void KillCamera::End(GameObject* actionCam, GameObject* gun) {
  if (holds_ > 0) --holds_;
  if (holds_ > 0) return;
  AS_ActionCamera* cam = actionCam ? actionCam->GetComponent<AS_ActionCamera>() : nullptr;
  if (cam) {
    // The action camera object stays: it keeps the time scale. Its view ends.
    cam->SlowMotion(1, 0);
    if (cam->InAction) cam->EndAction();
  } else {
    if (actionCam) actionCam->SetActive(false);
    if (Time::timeScale > 0) Time::timeScale = 1;
  }
  if (gun) gun->SetActive(true);
}

}  // namespace game

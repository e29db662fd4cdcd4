#include "player/player_fields.h"

#include <string>

#include "platform/core/shared_state.h"
#include "player/action_camera.h"
#include "player/bullet.h"
#include "player/bullet_catcher.h"
#include "player/captions.h"
#include "player/hunt_touch_controls.h"
#include "player/hit_body.h"
#include "player/hit_head.h"

namespace game {

void RegisterPlayerFields() {
  using platform::SharedState;
  SharedState::Register("FPSInputController.firestatus", &FPSInputController::firestatus);
  SharedState::Register("FPSInputController.firecount", &FPSInputController::firecount);
  SharedState::Register("FPSInputController.movingTime", &FPSInputController::movingTime);

  SharedState::Register("AS_ActionCamera.initialFixedTimeStep", &AS_ActionCamera::initialFixedTimeStep);
  // Not mission state: what scripts check to see the bullet camera take over.
  SharedState::Register("AS_ActionCamera.actionsStarted", &AS_ActionCamera::actionsStarted);
  SharedState::Register("AS_ActionCamera.viewTaken", &AS_ActionCamera::viewTaken);
  SharedState::Register("BulletHit.hitbullet", &BulletHit::hitbullet);
  SharedState::RegisterReset("AS_ActionCamera.live", [] { AS_ActionCamera::ForgetLive(); });
  SharedState::RegisterReset("AS_Bullet.latest", [] { AS_Bullet::latest = {}; });
  SharedState::RegisterReset("Captions.shown", [] { Captions::shown.clear(); });

  SharedState::Register("Hit_Body.name", &Hit_Body::name);
  SharedState::Register("Hit_Body.hitbody", &Hit_Body::hitbody);
  SharedState::Register("Hit_Body.bodytext", &Hit_Body::bodytext);
  SharedState::Register("Hit_Head.hithead", &Hit_Head::hithead);
  SharedState::Register("Hit_Head.headtext", &Hit_Head::headtext);
}

}  // namespace game

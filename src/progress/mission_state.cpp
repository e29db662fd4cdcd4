/*
 * Ties text names to static fields of the mission, menu, animal and player classes, so a caller
 * that holds only a name can reach a mission's state. Being static, the fields have addresses
 * before any scene object exists, and registration needs no instance. The player entries repeat
 * the names RegisterPlayerFields uses, so the two lists have to be kept in step.
 */
#include "progress/mission_state.h"

#include "animals/duck_fly.h"
#include "menus/loading_image.h"
#include "menus/menu_script.h"
#include "mission/coins.h"
#include "mission/dragon_counter.h"
#include "mission/gui_controller.h"
#include "mission/gui_score.h"
#include "mission/player_health.h"
#include "platform/core/shared_state.h"
#include "player/as_action_camera.h"
#include "player/bullet_hit.h"
#include "player/cameramove_new.h"
#include "player/fps_input_controller.h"
#include "player/hit_body.h"
#include "player/hit_head.h"

namespace game {

void RegisterMissionState() {
  using platform::SharedState;
  // The compiler checks the field but not the text beside it. When a field is renamed, the string
  // has to be changed by hand, or the old name goes on being the one to look up.
  SharedState::Register("GUI_Controller.hint", &GUI_Controller::hint);
  SharedState::Register("GUI_Controller.time_Limit", &GUI_Controller::time_Limit);
  SharedState::Register("GUI_Controller.timerstop", &GUI_Controller::timerstop);
  SharedState::Register("GUI_Controller.pause", &GUI_Controller::pause);
  SharedState::Register("GUI_Controller.resume", &GUI_Controller::resume);
  SharedState::Register("GUI_Controller.missionsuccess", &GUI_Controller::missionsuccess);
  SharedState::Register("GUI_Controller.missionfailed", &GUI_Controller::missionfailed);
  SharedState::Register("GUI_Controller.gameover", &GUI_Controller::gameover);
  SharedState::Register("GUI_Controller.adstatus", &GUI_Controller::adstatus);
  SharedState::Register("GUI_Controller.Reward", &GUI_Controller::Reward);
  SharedState::Register("GUI_Controller.adcount", &GUI_Controller::adcount);

  SharedState::Register("DragonCounter.totalanimals", &DragonCounter::totalanimals);
  SharedState::Register("DragonCounter.killedanimals", &DragonCounter::killedanimals);
  SharedState::Register("DragonCounter.headshoots", &DragonCounter::headshoots);
  SharedState::Register("DragonCounter.bodyshoots", &DragonCounter::bodyshoots);

  SharedState::Register("Coins.earning", &Coins::earning);
  SharedState::Register("PlayerHealth.playerhealth", &PlayerHealth::playerhealth);
  SharedState::Register("GUI_Score.score", &GUI_Score::score);

  // These three share their names and fields with RegisterPlayerFields; a change to one list alone
  // would make the names depend on which function was called.
  SharedState::Register("FPSInputController.firestatus", &FPSInputController::firestatus);
  SharedState::Register("FPSInputController.firecount", &FPSInputController::firecount);
  SharedState::Register("FPSInputController.movingTime", &FPSInputController::movingTime);

  SharedState::Register("MenuScript.gamestart", &MenuScript::gamestart);
  SharedState::Register("LoadingImage.loadingstart", &LoadingImage::loadingstart);
  // Read-only because the value is worked out, not stored: a name written here could not choose an
  // object. The target is fetched on each call, so the answer follows the current one, and no
  // target gives an empty string.
  SharedState::RegisterReadOnly("Cameramove_New.target", [] {
    auto* t = Cameramove_New::target.get();
    return t ? t->name : std::string();
  });
  SharedState::Register("AS_ActionCamera.initialFixedTimeStep", &AS_ActionCamera::initialFixedTimeStep);
  // Not mission state: what scripts check to see the bullet camera take over.
  SharedState::Register("AS_ActionCamera.actionsStarted", &AS_ActionCamera::actionsStarted);
  SharedState::Register("AS_ActionCamera.viewTaken", &AS_ActionCamera::viewTaken);
  // Unlike the player entries around it, this field is registered only here and not by
  // RegisterPlayerFields.
  SharedState::Register("DuckFly.fire", &DuckFly::fire);
  SharedState::Register("BulletHit.hitbullet", &BulletHit::hitbullet);

  SharedState::Register("Hit_Body.name", &Hit_Body::name);
  SharedState::Register("Hit_Body.hitbody", &Hit_Body::hitbody);
  SharedState::Register("Hit_Body.bodytext", &Hit_Body::bodytext);
  SharedState::Register("Hit_Head.hithead", &Hit_Head::hithead);
  SharedState::Register("Hit_Head.headtext", &Hit_Head::headtext);
}

}  // namespace game

#include "mission/mission_fields.h"

#include "mission/cash_mirror.h"
#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "mission/score_counter.h"
#include "mission/hunt_record.h"
#include "mission/player_health.h"
#include "mission/replay_desk.h"
#include "platform/core/shared_state.h"
#include "progress/campaign_progress.h"

namespace game {

void RegisterMissionFields() {
  using platform::SharedState;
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
  SharedState::Register("GUI_Controller.settingsOpen", &GUI_Controller::settingsOpen);
  SharedState::Register("GUI_Controller.clockHeld", &GUI_Controller::clockHeld);
  // The campaign level being played (0 for a track level): the result screen pays its reward.
  SharedState::Register("Campaign.levelInPlay", &progress::campaignLevelInPlay);

  SharedState::Register("DragonCounter.totalanimals", &DragonCounter::totalanimals);
  SharedState::Register("DragonCounter.quarry", &DragonCounter::quarry);
  SharedState::Register("DragonCounter.counting", &DragonCounter::counting);
  SharedState::Register("DragonCounter.killedanimals", &DragonCounter::killedanimals);
  SharedState::Register("DragonCounter.headshoots", &DragonCounter::headshoots);
  SharedState::Register("DragonCounter.bodyshoots", &DragonCounter::bodyshoots);

  SharedState::Register("Coins.earning", &Coins::earning);
  SharedState::Register("PlayerHealth.playerhealth", &PlayerHealth::playerhealth);
  SharedState::Register("GUI_Score.score", &GUI_Score::score);

  // The hunter's record of the mission and its replay: read by scripts, put
  // back between tests like every other class-level state.
  SharedState::Register("ReplayDesk.playing", &ReplayDesk::playing);
  SharedState::RegisterReadOnly("HuntRecord.missionKills",
                                [] { return std::to_string(HuntRecord::MissionKills().size()); });
  SharedState::RegisterReset("ReplayDesk", [] {
    ReplayDesk::StartMission();
    ReplayDesk::staged.reset();
    ReplayDesk::returnScene.clear();
  });
  SharedState::RegisterReset("HuntRecord", [] { HuntRecord::StartMission(); });
}

}  // namespace game

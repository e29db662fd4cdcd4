// The small mission components that sit beside the mission controller.
#include <cctype>

#include "mission/cash_mirror.h"
#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "mission/mission_rules.h"
#include "mission/player_health.h"
#include "platform/core/time.h"
#include "platform/gui/gui.h"
#include "platform/store/prefs.h"
#include "progress/progress_keys.h"
#include "progress/wallet.h"

namespace game {

// --- DragonCounter ---

bool DragonCounter::CountsToward(std::string_view objectName) {
  if (!counting || quarry.size() > objectName.size()) return false;
  for (std::size_t i = 0; i < quarry.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(quarry[i])) != std::tolower(static_cast<unsigned char>(objectName[i])))
      return false;
  return true;
}

void DragonCounter::AddPlainKill(std::string_view objectName) {
  if (CountsToward(objectName)) killedanimals = rules::CountOneMore(killedanimals);
}

void DragonCounter::Start() {
  totalkilled = 0;
  headshoots = bodyshoots = killedanimals = 0;
  counting = true;
}

void DragonCounter::Update() {
  totalkilled = rules::Saturated(static_cast<long long>(headshoots) + bodyshoots);
  // Both tests are made every frame; while one holds a routine starts each frame,
  // and the first of them decides when the success comes.
  if (rules::StagTargetMet(headshoots, bodyshoots, totalanimals)) {
    GUI_Controller::timerstop = true;
    StartCoroutine(waitcomplete());
  }
  if (rules::PlainTargetMet(killedanimals, totalanimals)) {
    GUI_Controller::timerstop = true;
    StartCoroutine(waitcomplete());
  }
}

platform::Routine DragonCounter::waitcomplete() {
  co_await platform::Wait(2);
  // A player who died meanwhile has lost: without this test the routines that
  // fire every frame after the target was met would raise success again after
  // each of the health check's failures, and the failure screen would flip to an
  // unpaid success screen.
  if (!(PlayerHealth::playerhealth > 0)) co_return;
  GUI_Controller::RaiseSuccess();
}

// --- PlayerHealth ---

void PlayerHealth::Start() { playerhealth = 100; }

void PlayerHealth::Update() {
  if (!(playerhealth > 0)) GUI_Controller::RaiseFailure(true);
}

void PlayerHealth::OnGUI() {
  platform::Matrix4x4 saved = platform::GUI::matrix;
  scale = {platform::CanvasScale(originalWidth, originalHeight), platform::CanvasScale(originalWidth, originalHeight),
           1};
  platform::GUI::matrix = platform::CanvasMatrix(originalWidth, originalHeight);
  if (!GUI_Controller::gameover) healthbarsize = playerhealth > 0 ? 2.86f * playerhealth : 0;
  platform::GUI::matrix = saved;
}

// --- Coins ---

void Coins::Start() {
  int saved = wallet::Cash();
  if (saved != 0) earning = saved;
}

void Coins::Update() { earning = wallet::Cash(); }

}  // namespace game

#include "platform/app/game_app.h"
#include "scenes/game_setup.h"
#include "scenes/store_notice_overlay.h"

int main(int argc, char** argv) {
  platform::GameHooks hooks;
  hooks.install = game::InstallGame;
  hooks.startMission = game::StartMissionFromCommandLine;
  hooks.sceneLoaded = game::AddStoreNoticeOverlay;
  return platform::RunGame(argc, argv, hooks);
}

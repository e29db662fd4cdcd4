#include "platform/app/app.h"
#include "scenes/game_setup.h"

int main(int argc, char** argv) {
  platform::GameHooks hooks;
  hooks.install = game::InstallGame;
  hooks.startMission = game::StartMissionFromCommandLine;
  return platform::RunGame(argc, argv, hooks);
}

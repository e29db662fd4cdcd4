#include "platform/app/app.h"
#include "progress/game_settings.h"
#include "content/ui/game_icon.h"
#include "scenes/game_setup.h"

int main(int argc, char** argv) {
  platform::GameHooks hooks;
  hooks.install = game::InstallGame;
  hooks.startMission = game::StartMissionFromCommandLine;
  hooks.storeOpened = game::settings::ApplyStored;
  hooks.paintIcon = game::PaintGameIcon;
  return platform::RunGame(argc, argv, hooks);
}

#include "platform/app/game_app.h"
#include "scenes/game_setup.h"

int main(int argc, char** argv) { return platform::RunGame(argc, argv, game::InstallGame); }

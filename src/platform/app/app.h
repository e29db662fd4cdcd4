#pragma once
// What the game plugs into the application: the start-up hooks main() hands to
// RunGame, and the command table of scenario scripts.
#include "platform/app/game_app.h"
#include "platform/app/script_command.h"

#pragma once
// What the game plugs into the application: the start-up hooks main() hands to
// RunGame, the command table of scenario scripts, and the store notice panel.
#include "platform/app/game_app.h"
#include "platform/app/script_command.h"
#include "platform/app/store_notice.h"

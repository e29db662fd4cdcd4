#pragma once
// What the game plugs into the application: the start-up hooks main() hands to
// RunGame and the store notice panel. The command table of scenario scripts is
// the engine's own (platform/core/script_command.h), so the renderer and the
// game register commands into it alike.
#include "platform/app/game_app.h"
#include "platform/app/store_notice.h"

#pragma once
// Where the game keeps what is worth keeping between runs but is not progress:
// the window's diagnostic log.
#include <filesystem>

namespace platform {

// $XDG_STATE_HOME/ridgeline, else ~/.local/state/ridgeline (from $HOME), else
// the data folder (DefaultDataDir). Relative values are ignored, as the XDG
// base directory rules ask.
std::filesystem::path DefaultStateDir();

}  // namespace platform

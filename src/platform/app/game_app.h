#pragma once
// Start-up: the command line, the log, the random seed, the saved progress store,
// the game's build list, the first scene, then the runner (headless or windowed).
#include <functional>

#include "platform/app/command_line.h"

namespace platform {

// `installGame` registers the game's scenes and shared state; it runs once the
// store is open and before the first scene loads.
int RunGame(int argc, char** argv, const std::function<void()>& installGame);

// The runners. Each returns the process exit code.
int RunHeadless(const CommandLine& options);
int RunWindowed(const CommandLine& options);

}  // namespace platform

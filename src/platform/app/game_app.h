#pragma once
// Start-up: the command line, the log, the random seed, the saved progress store,
// the game's build list, the first scene, then the runner (headless or windowed).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/app/command_line.h"
#include "platform/core/texture.h"

namespace platform {

// What the game plugs into start-up.
struct GameHooks {
  // Registers the game's scenes and shared state, before anything loads.
  // Returns what is wrong with the game's set-up, empty when sound; anything
  // else stops start-up, so a broken build list never reaches a player.
  std::function<std::string()> install;
  // --mission ANIMAL LEVEL: writes the mission's hand-over (the store is open by
  // then) and names the scene to start in; false with a message when it cannot.
  std::function<bool(const std::string& animal, const std::string& level, std::string& scene, std::string& error)>
      startMission;
  // The store is open: the game applies what it keeps there (its volumes).
  std::function<void()> storeOpened;
  // The game's icon at `size` x `size` pixels: the window shows it, and
  // --write-icons writes it at the desktop's usual sizes for scripts/install.
  std::function<TexturePtr(int size)> paintIcon;
};

// The sizes --write-icons writes (DIR/hicolor/NxN/apps/ridgeline.png).
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The painter the game gave RunGame, or an empty one.
const std::function<TexturePtr(int size)>& GameIconPainter();

int RunGame(int argc, char** argv, const GameHooks& hooks);

// Milliseconds since RunGame began, and from then to the end of the first
// scene's build: the runner's start-up figures (RIDGELINE_FRAME_STATS).
double MsSinceStart();
double FirstSceneBuiltMs();

// Where the diagnostic log goes, nothing for standard error: the file of --log
// ("--log -" is standard error); headless, standard error; in a window,
// ridgeline.log in the state folder (DefaultStateDir), so a player's terminal
// stays clean, or in the folder of --data-dir, which holds all of a run.
std::optional<std::filesystem::path> LogFileFor(const CommandLine& options);

// The runners, called by RunGame once the modules are installed and the screen
// size is set. Each returns the process exit code.
int RunHeadless(const CommandLine& options);
int RunWindowed(const CommandLine& options);

}  // namespace platform

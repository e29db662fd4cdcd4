#include "scenes/game_setup.h"

namespace game {

void InstallGame() {
  RegisterBuildList();
  RegisterSharedState();
}

void RegisterSharedState() {
  // Each game folder adds its class-level fields here as it is written.
}

}  // namespace game

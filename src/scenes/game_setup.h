#pragma once
// Everything the game registers with the engine before its first scene: the
// build list and the class-level state scripts and tests can name.
namespace game {

void InstallGame();
void RegisterBuildList();
void RegisterSharedState();

}  // namespace game

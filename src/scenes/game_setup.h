#pragma once
// Everything the game registers with the engine before its first scene: the
// build list and the class-level state scripts and tests can name.
#include <string>

namespace game {

void InstallGame();
// `--mission ANIMAL LEVEL`: does what that level's button does, and names its scene.
bool StartMissionFromCommandLine(const std::string& animal, const std::string& level, std::string& scene,
                                 std::string& error);
void RegisterBuildList();
void RegisterSharedState();

// One per scene with a builder, each in its scene's file.
void RegisterLevelScenes();   // "Level1" ... "Level9", 7..14
void RegisterGalleryScene();  // "Gallery", 16
void RegisterSandboxScene();  // "Sandbox", 17: a button and a label, for script tests

}  // namespace game

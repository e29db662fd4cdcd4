#pragma once
// Everything the game registers with the engine before its first scene: the
// build list and the class-level state scripts and tests can name.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "progress/progress_keys.h"

namespace game {

// Registers the build list, the shared state and the script commands; says
// what is wrong with the game's set-up (one line each), empty when sound.
std::string InstallGame();
// `--mission ANIMAL LEVEL`: does what that level's button does, and names its scene.
bool StartMissionFromCommandLine(const std::string& animal, const std::string& level, std::string& scene,
                                 std::string& error);
// A level scene that holds an animal track's content marks it as it registers;
// `--mission` starts only marked levels.
void MarkTrackPlayable(std::string_view scene, keys::Animal animal);
bool IsTrackPlayable(std::string_view scene, keys::Animal animal);
// The same for the campaign: a scene marks itself once it sets up the campaign
// levels played in it, and `--mission campaign N` starts only those.
void MarkCampaignScenePlayable(std::string_view scene);
bool IsCampaignScenePlayable(std::string_view scene);
void RegisterSharedState();
// The scenario commands that drive the player: aim, fire, zoom, expect camera.
void RegisterPlayerScriptCommands();
// The scenario command `press NAME`: a tap on the control of that name.
void RegisterMenuScriptCommands();
// Where that tap lands (screen pixels, top-left origin): the centre of the
// first GUI button of the last pass whose text, style or picture is `name`,
// else of the active screen picture on the object `name`; any case.
std::optional<platform::Vector2> FindPressTarget(std::string_view name);

}  // namespace game

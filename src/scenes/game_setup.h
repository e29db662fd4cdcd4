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

// One per scene file, each registering its builders by name (RegisterScene in
// scenes/build_list.h); the build list calls them.
void RegisterBootScene();             // "Boot": consent, then the loading panel
void RegisterNewmenuScene();          // "Newmenu": the main menu
void RegisterAnimalSelectionScene();  // "AnimalSelection": the animal showcase
void RegisterLevelSelectionScene();   // "LevelSelection": the six animals' level screens
void RegisterGunSelectionScene();     // "GunSelection": the gun shop
void RegisterCampaignMapScene();      // "CampaignMap": the 25 campaign levels on a map
void RegisterLevel1Scene();           // "Level1": the night forest of wolf levels 3, 4, 6, 8 and boar 3, 5, 6, 7
void RegisterLevel2Scene();           // "Level2": the night heath of rabbit levels 3, 5, 8 and eagle 5, 6, 8
void RegisterLevel3Scene();           // "Level3": the lake of the duck levels and stag levels 2, 5, 8
void RegisterLevel4Scene();           // "Level4": the open hills of wolf 1, 2, boar 1, 2, 4, 8 and eagle 1-4, 7
void RegisterLevel5Scene();           // "Level5": the sunny meadow of stag 3, 4, 7 and rabbit 1, 2, 4, 6, 7
void RegisterLevel6Scene();           // "Level6": the dusk hills of stag levels 1, 6 and wolf levels 5, 7
void RegisterLevel8Scene();           // "Level8": the meadow at dusk, campaign rabbit, stags and lions
void RegisterLevel9Scene();           // "Level9": the campaign snowfield of stags, bears and lions
void RegisterRangeScene();            // "Range": the practice range for the rifle
void RegisterGalleryScene();          // "Gallery": every creature, rifle, sky and landscape
void RegisterRenderCheckScene();      // "RenderCheck": the renderer's own test scene
void RegisterDinoJungleScene();       // "DinoJungle": the dinosaur mode's twenty missions
void RegisterSandboxScene();          // "Sandbox": a button and a label, for script tests
void RegisterZooScene();              // "Zoo": a pen for each family of animals
void RegisterSettingsScene();         // "Settings": the settings screen
void RegisterStatisticsScene();       // "Statistics": the hunter's record and each level's best shot

}  // namespace game

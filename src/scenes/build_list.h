#pragma once
// The build list: the one place that says which scene sits at which build index.
// Scene files register their builders by name only; RegisterBuildList joins
// the two and hands the result to the engine. A mistake in the list (a name or
// an index written twice, a builder whose name the list lacks) stops start-up.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/scene.h"

namespace game {

struct BuildSlot {
  int index;
  const char* name;
};

using SceneBuilder = std::function<void(platform::Scene&)>;

// Called from a scene file's Register function: the builder of the scene `name`.
void RegisterScene(std::string name, SceneBuilder build);

// The game's list, in index order.
std::span<const BuildSlot> GameBuildList();

// What is wrong with `slots` given the builders' names: a name or an index
// written twice, a negative index, a builder that no slot names. Empty when sound.
std::vector<std::string> BuildListErrors(std::span<const BuildSlot> slots, const std::vector<std::string>& builders);

// One per scene file, each registering its builder by name (RegisterScene
// above); RegisterBuildList calls them all. A new screen adds its line here,
// its call in build_list.cpp and its slot in the list.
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

// Replaces the engine's build list with the game's: each scene file registers
// its builder, then every slot is registered, a slot without a builder loading
// an empty scene. Returns the list's errors; with errors nothing is registered.
std::vector<std::string> RegisterBuildList();

}  // namespace game

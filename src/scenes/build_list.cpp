#include "scenes/build_list.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/services/services.h"

namespace game {
namespace {

// The level chooser pages through indices 1 to 8 and "LastLevel" stores a
// level's index + 1, so the eight playable level scenes sit at 1 to 8.
// A new scene takes the next free index and its Register call below.
constexpr BuildSlot kBuildList[] = {
    {0, "Boot"},          {1, "Level1"},       {2, "Level2"},           {3, "Level3"},
    {4, "Level4"},        {5, "Level5"},       {6, "Level6"},           {7, "Level8"},
    {8, "Level9"},        {9, "Newmenu"},      {10, "AnimalSelection"}, {11, "LevelSelection"},
    {12, "GunSelection"}, {13, "CampaignMap"}, {14, "DinoJungle"},      {15, "Range"},
    {16, "Gallery"},      {17, "Sandbox"},     {18, "RenderCheck"},     {19, "Zoo"},
    {20, "Statistics"},   {21, "Settings"},
};

// Each scene file's Register function, one line per file.
void RegisterSceneFiles() {
  RegisterBootScene();
  RegisterNewmenuScene();
  RegisterAnimalSelectionScene();
  RegisterLevelSelectionScene();
  RegisterGunSelectionScene();
  RegisterCampaignMapScene();
  RegisterLevel1Scene();
  RegisterLevel2Scene();
  RegisterLevel3Scene();
  RegisterLevel4Scene();
  RegisterLevel5Scene();
  RegisterLevel6Scene();
  RegisterLevel8Scene();
  RegisterLevel9Scene();
  RegisterRangeScene();
  RegisterGalleryScene();
  RegisterRenderCheckScene();
  RegisterSandboxScene();
  RegisterDinoJungleScene();
  RegisterZooScene();
  RegisterStatisticsScene();
  RegisterSettingsScene();
}

struct Builders {
  std::map<std::string, SceneBuilder> byName;
  std::vector<std::string> errors;
};

// The static is created on first use, so it exists by the time any Register function reaches it.
Builders& Pending() {
  static Builders b;
  return b;
}

}  // namespace

void RegisterScene(std::string name, SceneBuilder build) {
  Builders& b = Pending();
  // On a duplicate name emplace keeps the first builder and reports false. The name is copied, not
  // moved, because the message still needs it.
  if (!b.byName.emplace(name, std::move(build)).second)
    b.errors.push_back("two scene files register a builder for \"" + name + "\"");
}

std::span<const BuildSlot> GameBuildList() { return kBuildList; }

std::vector<std::string> BuildListErrors(std::span<const BuildSlot> slots, const std::vector<std::string>& builders) {
  std::vector<std::string> errors;
  std::set<int> indices;
  std::set<std::string> names;
  for (const BuildSlot& s : slots) {
    if (s.index < 0) errors.push_back("\"" + std::string(s.name) + "\" has a negative build index");
    // The checks are independent, so one slot can add several errors: a second {3, "Level3"} is
    // reported for both its index and its name.
    if (!indices.insert(s.index).second)
      errors.push_back("build index " + std::to_string(s.index) + " is given twice (again to \"" + s.name + "\")");
    if (!names.insert(s.name).second) errors.push_back("\"" + std::string(s.name) + "\" is in the build list twice");
  }
  // This runs one way only: a builder without a slot is an error, while a slot without a builder
  // is accepted.
  for (const std::string& name : builders)
    if (!names.count(name)) errors.push_back("\"" + name + "\" has a builder but no place in the build list");
  return errors;
}

std::vector<std::string> RegisterBuildList() {
  using platform::SceneManager;
  Builders& pending = Pending();
  // Starting empty matters on a repeated call, since builders left by a failed run would all be
  // reported as duplicates.
  pending = {};
  RegisterSceneFiles();
  std::vector<std::string> names;
  for (const auto& [name, build] : pending.byName) names.push_back(name);
  std::vector<std::string> errors = pending.errors;
  std::vector<std::string> listErrors = BuildListErrors(kBuildList, names);
  errors.insert(errors.end(), listErrors.begin(), listErrors.end());
  // Clearing comes before the error check, so a failed call leaves the engine with an empty list
  // and not the previous one.
  SceneManager::ClearBuildList();
  if (!errors.empty()) return errors;
  for (const BuildSlot& s : kBuildList) {
    auto it = pending.byName.find(s.name);
    // An empty SceneBuilder still takes up the slot, so the scene keeps its name and index.
    SceneManager::Register(s.name, s.index, it == pending.byName.end() ? SceneBuilder{} : it->second);
  }
  // The engine has been given its copies, so the held builders can go.
  pending = {};
  return errors;
}

}  // namespace game

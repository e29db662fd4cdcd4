/*
 * Keeps one process-wide build list, a map from build index to scene entry, and turns load calls
 * into requests to the engine. Every load looks its target up first: a miss is logged and ends
 * there with false or null, a hit passes the entry to the engine. Scenes therefore have to be
 * registered before they can be loaded.
 */
#include "platform/services/scene_manager.h"

#include <algorithm>
#include <map>

#include "platform/core/log.h"

namespace platform {
namespace {
std::map<int, SceneEntry>& List() {
  static std::map<int, SceneEntry> list;
  return list;
}
}  // namespace

bool SceneManager::Register(std::string name, int buildIndex, std::function<void(Scene&)> build) {
  auto& list = List();
  // The name is checked before the index, so a scene registered twice at the same index is
  // reported as a duplicate name.
  if (const SceneEntry* same = Lookup(name)) {
    Debug::LogError("scene", "\"" + name + "\" is already in the build list at " + std::to_string(same->buildIndex));
    return false;
  }
  if (auto it = list.find(buildIndex); it != list.end()) {
    Debug::LogError("scene", "build index " + std::to_string(buildIndex) + " already holds \"" + it->second.name +
                                 "\"; \"" + name + "\" is not registered");
    return false;
  }
  // Moved only here, since both checks above still read the name.
  list[buildIndex] = SceneEntry{std::move(name), buildIndex, std::move(build)};
  return true;
}

bool SceneManager::Replace(std::string_view name, std::function<void(Scene&)> build) {
  for (auto& [i, e] : List())
    if (e.name == name) {
      e.build = std::move(build);
      return true;
    }
  return false;
}

// Scans the whole list, as the map is ordered by index. The pointer leads into the map itself:
// later registrations leave it valid, ClearBuildList does not.
const SceneEntry* SceneManager::Lookup(std::string_view name) {
  for (auto& [i, e] : List())
    if (e.name == name) return &e;
  return nullptr;
}

const SceneEntry* SceneManager::Lookup(int buildIndex) {
  // With find, an unknown index stays absent; operator[] would add an empty entry for it.
  auto it = List().find(buildIndex);
  return it == List().end() ? nullptr : &it->second;
}

// Returns copies, so changing them leaves the list alone; the map's order gives the sorting.
std::vector<SceneEntry> SceneManager::BuildList() {
  std::vector<SceneEntry> out;
  for (auto& [i, e] : List()) out.push_back(e);
  return out;
}

void SceneManager::ClearBuildList() { List().clear(); }

bool SceneManager::LoadScene(std::string_view name) {
  const SceneEntry* e = Lookup(name);
  if (!e) {
    Debug::Log("scene", "no scene named \"" + std::string(name) + "\" in the build list; nothing loads");
    return false;
  }
  Engine::Instance().RequestLoad(*e);
  return true;
}

bool SceneManager::LoadScene(int buildIndex) {
  const SceneEntry* e = Lookup(buildIndex);
  if (!e) {
    Debug::Log("scene", "no scene at build index " + std::to_string(buildIndex) + "; nothing loads");
    return false;
  }
  Engine::Instance().RequestLoad(*e);
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  const SceneEntry* e = Lookup(name);
  if (!e) {
    Debug::Log("scene", "no scene named \"" + std::string(name) + "\" in the build list; nothing loads");
    return nullptr;
  }
  return Engine::Instance().RequestLoadAsync(*e);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  const SceneEntry* e = Lookup(buildIndex);
  if (!e) {
    Debug::Log("scene", "no scene at build index " + std::to_string(buildIndex) + "; nothing loads");
    return nullptr;
  }
  return Engine::Instance().RequestLoadAsync(*e);
}

SceneInfo SceneManager::GetActiveScene() {
  Scene& s = Engine::Instance().scene();
  return {s.name(), s.buildIndex()};
}

}  // namespace platform

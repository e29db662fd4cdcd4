#pragma once
// Scene loading by name or build index. The build list (name, index, builder) is
// filled by the game at start-up; loads happen at the end of the frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"

namespace platform {

struct SceneInfo {
  std::string name;
  int buildIndex = -1;
};

class SceneManager {
 public:
  // The build list. A name or an index that is already taken is refused with a
  // log line: two scenes at one index would make a reload by index land in the
  // wrong one.
  static bool Register(std::string name, int buildIndex, std::function<void(Scene&)> build);
  // A new builder for a listed scene, which keeps its index (tests that want a
  // bare version of a level). False when no scene has that name.
  static bool Replace(std::string_view name, std::function<void(Scene&)> build);
  static const SceneEntry* Lookup(std::string_view name);
  static const SceneEntry* Lookup(int buildIndex);
  static std::vector<SceneEntry> BuildList();  // sorted by index
  static void ClearBuildList();

  // At the end of this frame. An unknown name or index logs a line and loads nothing.
  static bool LoadScene(std::string_view name);
  static bool LoadScene(int buildIndex);
  // Progress climbs to 0.9 and holds there while allowSceneActivation is false.
  // Unknown targets return null.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

  static SceneInfo GetActiveScene();
};

}  // namespace platform

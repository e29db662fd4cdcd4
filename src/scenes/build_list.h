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

// Replaces the engine's build list with the game's: each scene file registers
// its builder, then every slot is registered, a slot without a builder loading
// an empty scene. Returns the list's errors; with errors nothing is registered.
std::vector<std::string> RegisterBuildList();

}  // namespace game

#pragma once
// Templates are named recipes that build an object. Instantiate makes the object,
// places it, runs the recipe, and only then wakes its components, so a
// component's Awake can rely on its siblings being there.
#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace platform {

struct Prefab {
  std::string name;
  std::function<void(GameObject&)> build;
  bool valid() const { return static_cast<bool>(build); }
};

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab);

}  // namespace platform

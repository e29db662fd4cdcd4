#pragma once
// Blood on the screen or a surface at each new press of the primary pointer:
// each press turns the spawn rotation a little and leaves one more splat, and
// the oldest splat goes once there are too many of them.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/core/transform.h"

namespace game {

class BloodSplatterScript : public platform::Behaviour {
 public:
  platform::Prefab bloodPrefab;  // its copies carry the tag "blood"
  int maxAmountBloodPrefabs = 20;
  std::vector<platform::Ref<platform::GameObject>> bloodInstances;  // working copy
  platform::Ref<platform::Transform> bloodPosition;
  platform::Ref<platform::Transform> bloodRotation;
  int bloodLocalRotationYOffset = 0;  // degrees per press, about bloodRotation's own vertical

 protected:
  void Update() override;
};

}  // namespace game

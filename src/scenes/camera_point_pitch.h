#pragma once
// How high the view starts at each of a scene's camera points. The level set-up
// puts the player on the chosen level's point and turns it to the point's
// heading; the pitch is the look's own, so this sets it: eagles are looked for
// above the skyline, the quarry close below a knoll down its face. A player on
// none of the points keeps the pitch the scene gave the look.
//
// Made after the set-up, so it starts after the set-up has placed the player.
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace game {

class CameraPointPitch : public platform::Behaviour {
 public:
  platform::Ref<platform::Transform> player;  // the player object the set-up moves
  // Each camera point with the pitch the view starts at there (degrees, up positive).
  std::vector<std::pair<platform::Ref<platform::Transform>, float>> points;

  static constexpr float kOnPoint = 0.01f;  // metres: the player stands on the point

 protected:
  void Start() override;
};

}  // namespace game

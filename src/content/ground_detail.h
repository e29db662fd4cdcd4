#pragma once
// The ground's fine grain where a player can see it, and none where he cannot.
// The grain is a tiled texture multiplied into the terrain's colours; on the
// software renderer sampling it costs a fifth of a hunting frame, yet beyond a
// few tens of metres it averages out to a flat tint. Each frame every tile of
// the ground takes the grained material if some camera that draws it sees it
// near enough (nearness scaled by the camera's zoom, so a scope looking at far
// ground brings the grain back there), and otherwise the plain material tinted
// to the grain's mean, so the switch does not show.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/render/render.h"

namespace game {

class GroundDetail : public platform::Behaviour {
 public:
  // Metres from a camera of 60 degrees to a tile's box within which it is grained.
  float reach = 80.0f;
  platform::MaterialPtr grained, plain;
  std::vector<platform::Ref<platform::MeshRenderer>> tiles;

  // Chooses every tile's material for the cameras enabled now.
  void Choose();

 protected:
  void LateUpdate() override { Choose(); }

 private:
  struct Eye {
    platform::Vector3 position;
    float scale;  // how much nearer than it is the camera shows things
    std::uint32_t mask;
  };
  std::vector<Eye> eyes_;  // kept between frames: filled anew each frame without allocating
};

}  // namespace game

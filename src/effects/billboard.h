#pragma once
// A flat card (a quad lying in its XZ plane) that keeps its face to the main
// camera: it looks at the camera, then tips 90 degrees about its own X axis so
// the card stands up facing it.
#include "platform/core/component.h"

namespace game {

class BillboardScript : public platform::Behaviour {
 protected:
  void Update() override;
};

}  // namespace game

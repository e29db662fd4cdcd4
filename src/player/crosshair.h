#pragma once
// A stand-alone crosshair: its picture centred on the screen at its own pixel
// size, slightly see-through, on every GUI pass. The rifle draws its own the
// same way while the scope is down.
#include "platform/core/component.h"
#include "platform/render/render.h"

namespace game {

class Crosshair : public platform::Behaviour {
 public:
  platform::TexturePtr CrosshairImg;

  void OnGUI() override;
};

// Draws `image` centred on the screen at its pixel size, tinted white at 0.8
// opacity. Nothing without an image.
void DrawCentredCrosshair(const platform::TexturePtr& image);

}  // namespace game

#pragma once
// The night-vision screen effect on a camera: the camera's image goes to the
// screen through the "Image Effects/Night Vision" shader, which lifts the dark
// and tints it green. The shader gets "lum" (the green of `luminence` in all
// four parts), "noiseFactor" once at start and "time" every frame.
//
// An effect is the last step of its camera's picture: when the shader cannot
// be had, the image is still copied through unchanged, or the camera would
// show black.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/render.h"

namespace game {

class NightVision : public platform::Behaviour {
 public:
  platform::Shader* shader = nullptr;
  platform::Color luminence{0.2f, 0.65f, 0.2f, 1};
  float noiseFactor = 0.005f;
  platform::MaterialPtr mat;

  bool HasRenderImage() const override { return true; }
  void OnRenderImage(platform::RenderTexture* source, platform::RenderTexture* destination) override;

 protected:
  void Start() override;

 private:
  bool started_ = false;
};

}  // namespace game

#pragma once
// The night-vision screen effect on a camera: the camera's image goes to the
// screen through the "Image Effects/Night Vision" shader, which lifts the dark
// and tints it green. The shader gets "lum" (the green of `luminence` in all
// four parts), "noiseFactor" once at start and "time" every frame.
//
// Where it can, the renderer draws the scene through the effect's shader as it
// goes (SceneTint) rather than copying the finished picture through it.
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
  // The same picture drawn with the scene, where the renderer can fold it in.
  platform::Material* SceneTint() override;

 protected:
  void Start() override;

 private:
  // Where the grain stands this frame.
  static float GrainTime();
  bool started_ = false;
};

}  // namespace game

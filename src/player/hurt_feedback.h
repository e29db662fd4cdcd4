#pragma once
// What the hunter feels when an animal reaches him: the screen's edges flash
// red each time his health drops, the view jolts while the bite lands, and
// below a quarter of his health his heart beats loud (while sound effects are
// on). It only watches the health; it takes nothing off it. The jolt is put on
// the view after every other component has moved it and taken off again once
// the frame is drawn, so it shows but never turns the aim.
#include <cstdint>

#include "platform/audio/audio.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/gui/gui.h"
#include "platform/render/render.h"

namespace platform {
class Camera;
}

namespace game {

class HurtFeedback : public platform::Behaviour {
 public:
  platform::Ref<platform::Camera> view;  // the hunter's view, which the bite jolts
  // Red at the edges, clear in the middle, over the whole screen; a screen
  // picture, so the HUD and the buttons are drawn over it.
  platform::Ref<platform::ScreenPicture> edgeFlash;
  platform::AudioClipPtr heartbeat;  // a loop

  static constexpr float kHeartbeatBelow = 25;  // health
  static constexpr float kFlashFade = 2.2f;     // flash strength lost per second
  static constexpr float kShakeTime = 0.25f;    // seconds a jolt lasts
  static constexpr float kShakeDegrees = 1.6f;  // the jolt at its start

  float flash() const { return flash_; }
  bool heartbeatPlaying() const;

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnGUI() override;

 private:
  float NextJitter();
  void TakeJoltOut();
  float lastHealth_ = 0;
  float flash_ = 0;
  float shake_ = 0;
  std::uint64_t rng_ = 0xD1B54A32D192ED03ull;
  platform::Ref<platform::AudioSource> beat_;
  bool jolted_ = false;
  platform::Quaternion unjolted_{1, 0, 0, 0};  // the view's rotation under this frame's jolt
};

}  // namespace game

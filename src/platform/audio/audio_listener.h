#pragma once
// Where the player hears from: the sound device's listener follows the first
// enabled listener on an active object (the one on the main camera).
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace platform {

class AudioListener : public Behaviour {
 public:
  // Master volume of everything heard, 0..1.
  static inline float volume = 1.0f;
  // Holds every sound on the device (the engine's playback state goes on).
  static inline bool pause = false;

  static AudioListener* Current();
  // Where sound is heard from: the current listener, or else the main camera;
  // null when the scene has neither.
  static const class Transform* Hearing();

 protected:
  void EngineAwake() override;
  void EngineDestroy() override;

 private:
  Registry<AudioListener>::Entry registry_;
};

}  // namespace platform

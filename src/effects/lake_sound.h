#pragma once
// The lapping of a lake: its source plays only while sound effects are on
// ("FX" is 1); with them off the source is disabled at start.
#include "platform/audio/audio.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class waterSound : public platform::Behaviour {
 public:
  platform::Ref<platform::AudioSource> source;

 protected:
  void Start() override;
};

}  // namespace game

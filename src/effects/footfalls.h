#pragma once
// An animal's footfalls: while it moves over the ground, a soft step sounds
// once a stride through its own voice source, so it is heard from where it is
// and fades with distance like its cries. A charging wolf patters in from its
// side, growing louder; a walking stag is barely heard far off. The pace is
// read from how far the object moved, so every gait (walk, trot, run) sets its
// own rhythm and a still or dead animal is silent. Only with sound effects on.
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace game {

class Footfalls : public platform::Behaviour {
 public:
  std::vector<platform::AudioClipPtr> steps;  // picked in turn, so no two steps in a row are the same
  float stride = 1.3f;                        // units covered between two footfalls
  float slowest = 0.6f;                       // slower than this (units a second) is standing: no steps
  float walkVolume = 0.25f;                   // at a walk ...
  float runVolume = 0.7f;                     // ... and at a run, and in between by the pace
  float runSpeed = 6.0f;                      // the pace of `runVolume`

 protected:
  void Start() override;
  void Update() override;

 private:
  platform::Vector3 last_{};
  float travelled_ = 0;
  std::size_t next_ = 0;
};

}  // namespace game

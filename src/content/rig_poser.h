#pragma once
// Poses a spawned rig each frame. It reads what the clip player on the same
// object is playing (each state's clip, time and weight), or, for the
// dinosaurs, the animator's clip weights, blends the rig's poses for them, and
// sets every part object's local position and rotation. It runs in LateUpdate,
// after the behaviours have played this frame's clips.
//
// The behaviours often switch clips with a plain Play (no fade); without help a
// creature would snap from walking to grazing in one frame. So when the clip in
// charge changes without a fade, the poser eases from the last pose it showed
// into the new one over `settle` seconds.
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "content/rig.h"

namespace game {

class RigPoser : public platform::Behaviour {
 public:
  std::shared_ptr<const Rig> rig;
  // One per rig part, in the rig's order (the spawner fills them in).
  std::vector<platform::Ref<platform::Transform>> parts;
  float settle = 0.15f;

  void LateUpdate() override;
  // Poses now from the current clip state (LateUpdate does this; tests and
  // still pictures call it directly).
  void ApplyNow(float dt);
  const Pose& pose() const { return shown_; }

 private:
  void Gather(std::vector<WeightedClip>& out);

  Pose shown_, from_, target_;
  float fadeLeft_ = 0;
  int leading_ = -2;    // the clip with the most weight last frame (-2: never posed)
  float idleTime_ = 0;  // drives the default clip while nothing plays
};

}  // namespace game

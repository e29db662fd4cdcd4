#pragma once
// The engine module that moves every enabled clip player and animator on at the
// start of each frame by that frame's scaled time, so Update sees this frame's
// clip times whatever the order of components, and LateUpdate (where rigs pose
// their parts) sees what Update played. Time scale 0 holds every clip.
#include <vector>

#include "platform/core/engine_module.h"

namespace platform {

class Animation;
class Animator;

class AnimationModule : public EngineModule {
 public:
  // Idempotent; later calls only return it.
  static AnimationModule& Install();
  static AnimationModule& Instance();
  static AnimationModule* Existing();  // null until first made

  const char* moduleName() const override { return "animation"; }
  void BeginFrame() override;

  void Add(Animation* a);
  void Remove(Animation* a);
  void Add(Animator* a);
  void Remove(Animator* a);
  // Moves everything on by `dt` (what BeginFrame does with this frame's time).
  void Advance(float dt);

 private:
  std::vector<Animation*> animations_;  // in the order they were enabled
  std::vector<Animator*> animators_;
};

}  // namespace platform

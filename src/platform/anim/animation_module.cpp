#include "platform/anim/animation_module.h"

#include <algorithm>

#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/physics/physics_module.h"

namespace platform {
namespace {
AnimationModule*& Slot() {
  static AnimationModule* module = nullptr;
  return module;
}
}  // namespace

AnimationModule& AnimationModule::Instance() {
  AnimationModule*& m = Slot();
  // Never freed: components leave it while the engine itself is torn down at exit.
  if (!m) m = new AnimationModule();
  return *m;
}

AnimationModule& AnimationModule::Install() {
  InstallSimulationModules();
  return Instance();
}

AnimationModule* AnimationModule::Existing() { return Slot(); }

void AnimationModule::BeginFrame() { Advance(Time::deltaTime); }

void AnimationModule::Advance(float dt) {
  if (!(dt > 0)) return;
  // By index: nothing in Advance adds or removes components, but stay safe if it ever does.
  for (std::size_t i = 0; i < animations_.size(); ++i) animations_[i]->Advance(dt);
  for (std::size_t i = 0; i < animators_.size(); ++i) animators_[i]->Advance(dt);
}

void AnimationModule::Add(Animation* a) {
  if (std::find(animations_.begin(), animations_.end(), a) == animations_.end()) animations_.push_back(a);
}
void AnimationModule::Remove(Animation* a) { std::erase(animations_, a); }
void AnimationModule::Add(Animator* a) {
  if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) animators_.push_back(a);
}
void AnimationModule::Remove(Animator* a) { std::erase(animators_, a); }

}  // namespace platform

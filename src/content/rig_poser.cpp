#include "content/rig_poser.h"

#include <algorithm>

#include "platform/anim/anim.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace game {

using platform::Quaternion;

void RigPoser::Gather(std::vector<WeightedClip>& out) {
  out.clear();
  if (!rig) return;
  if (auto* animator = GetComponent<platform::Animator>(); animator && animator->enabled()) {
    for (const platform::AnimatorClipWeight& w : animator->GetClipWeights()) {
      if (w.weight > 0) out.push_back({rig->FindClip(w.name), w.time, w.weight});
    }
    return;
  }
  if (auto* animation = GetComponent<platform::Animation>()) {
    for (const auto& state : animation->states()) {
      if (state->enabled && state->weight > 0)
        out.push_back({rig->FindClip(state->name()), state->localTime(), state->weight});
    }
  }
}

void RigPoser::LateUpdate() { ApplyNow(platform::Time::deltaTime); }

void RigPoser::ApplyNow(float dt) {
  if (!rig) return;
  std::vector<WeightedClip> clips;
  Gather(clips);
  if (clips.empty()) idleTime_ += dt;
  EvaluateBlend(*rig, clips, target_, idleTime_);

  // Which clip leads now; a change of leader with nothing fading is a hard cut.
  int leading = -1;
  float best = 0;
  bool fading = clips.size() > 1;
  for (const WeightedClip& c : clips) {
    if (c.weight > best) {
      best = c.weight;
      leading = c.clip;
    }
  }
  if (leading_ != -2 && leading != leading_ && !fading && settle > 0) {
    from_ = shown_;
    fadeLeft_ = settle;
  }
  leading_ = leading;

  if (fadeLeft_ > 0 && from_.size() == target_.size()) {
    fadeLeft_ = std::max(0.0f, fadeLeft_ - dt);
    float t = 1.0f - fadeLeft_ / settle;
    t = t * t * (3 - 2 * t);
    shown_.resize(target_.size());
    for (std::size_t i = 0; i < target_.size(); ++i) {
      shown_[i].offset = from_[i].offset + (target_[i].offset - from_[i].offset) * t;
      shown_[i].rotation = platform::Slerp(from_[i].rotation, target_[i].rotation, t);
    }
  } else {
    shown_ = target_;
  }

  const std::size_t n = std::min(parts.size(), rig->parts.size());
  for (std::size_t i = 0; i < n; ++i) {
    const RigPart& part = rig->parts[i];
    if (!part.posed) continue;
    if (platform::Transform* t = parts[i].get()) {
      t->localPosition = part.pivot + shown_[i].offset;
      t->localRotation = shown_[i].rotation;
    }
  }
}

}  // namespace game

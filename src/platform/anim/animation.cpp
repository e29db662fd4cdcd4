/*
 * Keeps one state per clip name and moves its time and weight on. Play and CrossFade only set
 * flags, goals and starting values; Advance, called by the animation module once a frame, does the
 * moving, ends fades and stops clips that have run out. The module holds plain pointers to the
 * enabled components, so enabling, disabling and destroying must keep its list in step.
 */
#include "platform/anim/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animation_module.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace platform {

float AnimationState::localTime() const {
  const float len = length();
  // A zero length would make fmod below return NaN.
  if (len <= 0) return 0;
  switch (wrapMode_) {
    case WrapMode::Loop: {
      const float t = std::fmod(time, len);
      // fmod keeps the sign of the time, which a negative speed can take below 0: with length 2,
      // time -0.5 becomes 1.5.
      return t < 0 ? t + len : t;
    }
    case WrapMode::PingPong: {
      // One period is there and back. With length 2, time 3 lies past the turn and gives 4 - 3 =
      // 1.
      float t = std::fmod(std::abs(time), 2 * len);
      return t > len ? 2 * len - t : t;
    }
    default: return std::clamp(time, 0.0f, len);
  }
}

Animation::~Animation() {
  // Existing, not Install, so that a component destroyed during teardown does not create the
  // module.
  if (auto* m = AnimationModule::Existing()) m->Remove(this);
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return;
  // A clip of the same name is replaced: its state goes with its time and weight, and pointers got
  // from GetState to it become invalid. Other states keep their addresses, since each is allocated
  // on its own.
  RemoveClip(clip->name);
  auto state = std::make_unique<AnimationState>();
  state->clip_ = std::move(clip);
  // Settled once, here: changing the component's wrapMode later does not touch clips already
  // added.
  state->wrapMode_ = state->clip_->wrapMode == WrapMode::Default
                         ? (wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode)
                         : state->clip_->wrapMode;
  if (defaultClip_.empty()) defaultClip_ = state->name();
  states_.push_back(std::move(state));
}

void Animation::AddClip(std::string name, float length, WrapMode mode) {
  AddClip(std::make_shared<const AnimationClip>(AnimationClip{std::move(name), length, mode}));
}

void Animation::RemoveClip(std::string_view name) {
  // The default name is left alone, so clip() gives null after its clip is removed, until one of
  // that name is added again.
  std::erase_if(states_, [name](const auto& s) { return s->name() == name; });
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
  const AnimationState* s = GetState(name);
  return s ? &s->clip() : nullptr;
}

const AnimationClip* Animation::clip() const { return GetClip(defaultClip_); }
void Animation::SetClip(std::string_view name) { defaultClip_ = std::string(name); }

AnimationState* Animation::GetState(std::string_view name) {
  for (auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

const AnimationState* Animation::GetState(std::string_view name) const {
  for (auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

AnimationState* Animation::Find(std::string_view name, bool logMissing) {
  AnimationState* s = GetState(name);
  if (!s && logMissing && std::find(reportedMissing_.begin(), reportedMissing_.end(), name) == reportedMissing_.end()) {
    // Game code asks for its clips every frame: say it once per name.
    reportedMissing_.emplace_back(name);
    Debug::Log("anim",
               "'" + (gameObject() ? gameObject()->name : std::string()) + "' has no clip '" + std::string(name) + "'");
  }
  return s;
}

void Animation::StopState(AnimationState& s) {
  s.enabled = false;
  s.weight = 0;
  s.time = 0;
  s.fading_ = false;
}

// A state that is already enabled keeps its time and weight, which is what lets callers ask for
// the same clip every frame.
void Animation::StartState(AnimationState& s) {
  if (!s.enabled) {
    s.enabled = true;
    s.time = 0;
    s.weight = 0;
  }
}

bool Animation::Play() { return Play(defaultClip_); }

bool Animation::Play(std::string_view name) {
  AnimationState* target = Find(name, true);
  if (!target) return false;
  for (auto& s : states_)
    if (s.get() != target && s->enabled) StopState(*s);
  StartState(*target);
  target->weight = 1;
  target->fading_ = false;
  return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
  if (fadeLength <= 0) {
    Play(name);
    return;
  }
  AnimationState* target = Find(name, true);
  if (!target) return;
  StartState(*target);
  // The target was enabled just above, so this loop gives it its fade too; states that are not
  // playing are left out.
  for (auto& s : states_) {
    if (!s->enabled) continue;
    const float goal = s.get() == target ? 1.0f : 0.0f;
    // Each fade ends when the cross-fade does, whatever weight it starts from.
    s->fading_ = s->weight != goal;
    s->fadeTarget_ = goal;
    // A repeated call in mid-fade starts the full length again from the current weight.
    s->fadeLeft_ = fadeLength;
  }
}

void Animation::Stop() {
  for (auto& s : states_) StopState(*s);
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = GetState(name)) StopState(*s);
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* s = GetState(name);
  return s && s->enabled;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

void Animation::Advance(float dt) {
  for (auto& p : states_) {
    AnimationState& s = *p;
    if (!s.enabled) continue;
    s.time += dt * s.speed;
    if (s.fading_) {
      // A microsecond of slack: frame times summed in float must not leave a
      // fade one frame short of its end.
      if (s.fadeLeft_ <= dt + 1e-6f) {
        s.weight = s.fadeTarget_;
        s.fading_ = false;
        if (s.weight <= 0) {
          StopState(s);  // faded out: stopped, as a cross-fade promises
          continue;
        }
      } else {
        // Covers the share of the remaining way that dt is of the remaining time, which gives a
        // straight line. From 0 to 1 with 0.3 s left and steps of 0.1: 1/3, then 1/3 + 2/3 * 1/2 =
        // 2/3, then the branch above sets 1.
        s.weight += (s.fadeTarget_ - s.weight) * (dt / s.fadeLeft_);
        s.fadeLeft_ -= dt;
      }
    }
    if (s.wrapMode_ == WrapMode::Once || s.wrapMode_ == WrapMode::Default) {
      // A once clip ends on its last frame and stays there until played again.
      if (s.speed >= 0 && s.time >= s.length()) {
        // Not StopState, which would rewind to 0: the time stays at the end so that normalizedTime
        // reads 1 after the clip has finished.
        s.time = s.length();
        s.enabled = false;
        s.weight = 0;
        s.fading_ = false;
      } else if (s.speed < 0 && s.time <= 0) {
        // Played backwards, a once clip ends at its first frame instead.
        s.time = 0;
        s.enabled = false;
        s.weight = 0;
        s.fading_ = false;
      }
    }
  }
}

void Animation::Start() {
  // Testing clip() first keeps a component without clips from logging a missing one.
  if (playAutomatically && !isPlaying() && clip()) Play();
}

void Animation::OnEnable() { AnimationModule::Install().Add(this); }

void Animation::OnDisable() {
  if (auto* m = AnimationModule::Existing()) m->Remove(this);
}

}  // namespace platform

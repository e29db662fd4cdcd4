/*
 * Runs a small state machine over a shared controller and reports which clips to pose and how
 * strongly. The setters write named parameters; Advance moves the current state on, finishes a
 * running blend or takes the first transition that fits, and GetClipWeights turns the result into
 * times and weights. The controller is only read: parameter values, state indices and clocks live
 * in the animator. Bind notices a changed controller and resets the indices, so code that uses
 * them calls it first.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animation_module.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace platform {

// --- AnimatorController ----------------------------------------------------------

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float value) {
  parameters.push_back({std::move(name), type, value});
  return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, float length, bool loop, float speed) {
  states.push_back({std::move(name), length, loop, speed});
  return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition t) {
  transitions.push_back(std::move(t));
  return *this;
}

// The result points into the states vector, so adding a state can invalidate it. Callers turn it
// into an index by subtracting the start of the vector.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (const auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

// --- parameters ----------------------------------------------------------------

Animator::~Animator() {
  if (auto* m = AnimationModule::Existing()) m->Remove(this);
}

AnimatorParameter* Animator::Param(std::string_view name, AnimatorParameterType type) {
  // Binding first brings in the controller's own parameters with their declared types. Otherwise a
  // first SetBool on a declared trigger would create a Bool, and Bind would then keep that one.
  Bind();
  for (auto& p : parameters_)
    if (p.name == name) return &p;
  // An unknown name is created rather than refused, so values can be set before a controller is
  // assigned. The type matters only here; an existing parameter keeps its own.
  parameters_.push_back({std::string(name), type, 0});
  return &parameters_.back();
}

// Being const, this cannot bind, so it looks into a newly assigned controller itself. Values
// already held by the animator come first, in line with what Bind keeps.
const AnimatorParameter* Animator::Param(std::string_view name) const {
  for (const auto& p : parameters_)
    if (p.name == name) return &p;
  if (const AnimatorController* c = runtimeAnimatorController.get(); c && c != bound_)
    for (const auto& p : c->parameters)
      if (p.name == name) return &p;  // not bound yet: its starting value
  return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
  Param(name, AnimatorParameterType::Bool)->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
  const AnimatorParameter* p = Param(name);
  return p && p->value != 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  Param(name, AnimatorParameterType::Float)->value = value;
}
float Animator::GetFloat(std::string_view name) const {
  const AnimatorParameter* p = Param(name);
  return p ? p->value : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  // All parameter types share one float, so integers are exact up to 16777216 in size.
  Param(name, AnimatorParameterType::Int)->value = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
  const AnimatorParameter* p = Param(name);
  return p ? static_cast<int>(std::lround(p->value)) : 0;
}
// Stays at 1 until a transition that names it is taken or ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) { Param(name, AnimatorParameterType::Trigger)->value = 1; }
void Animator::ResetTrigger(std::string_view name) { Param(name, AnimatorParameterType::Trigger)->value = 0; }
bool Animator::HasParameter(std::string_view name) const { return Param(name) != nullptr; }

// --- the state machine ------------------------------------------------------------

// Takes up a newly assigned controller: its parameters join (values already set
// stay), and it starts in its default state.
void Animator::Bind() {
  const AnimatorController* c = runtimeAnimatorController.get();
  // Compared by address, so calling this every frame costs little, while assigning another
  // controller restarts the machine.
  if (c == bound_) return;
  bound_ = c;
  // -1 stands for no state. Old indices would point into the previous controller's states.
  current_ = next_ = -1;
  currentTime_ = nextTime_ = blendElapsed_ = blendDuration_ = 0;
  if (!c) return;
  for (const auto& p : c->parameters)
    if (std::none_of(parameters_.begin(), parameters_.end(), [&p](const auto& q) { return q.name == p.name; }))
      parameters_.push_back(p);
  const AnimatorState* start = c->defaultState.empty() ? nullptr : c->FindState(c->defaultState);
  // A default name that is empty or not found falls back to the first state. With no states the
  // index stays -1 and Advance does nothing.
  if (!c->states.empty()) current_ = start ? static_cast<int>(start - c->states.data()) : 0;
}

// All conditions must hold, so a transition without conditions holds at once. A missing parameter
// reads as 0, which satisfies IfNot.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const auto& cond : t.conditions) {
    const AnimatorParameter* p = Param(cond.parameter);
    const float v = p ? p->value : 0.0f;
    bool ok = false;
    switch (cond.mode) {
      case AnimatorCondition::Mode::If: ok = v != 0; break;
      case AnimatorCondition::Mode::IfNot: ok = v == 0; break;
      case AnimatorCondition::Mode::Greater: ok = v > cond.threshold; break;
      case AnimatorCondition::Mode::Less: ok = v < cond.threshold; break;
      case AnimatorCondition::Mode::Equals: ok = v == cond.threshold; break;
      case AnimatorCondition::Mode::NotEqual: ok = v != cond.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// Needs a bound controller and a valid index. A positive duration blends from the current state,
// and doing so during a blend replaces the incoming state and restarts the blend clock; the state
// being left stays current.
void Animator::Begin(int state, float duration, float normalizedTime) {
  const AnimatorState& s = bound_->states[static_cast<std::size_t>(state)];
  // Without a current state there is nothing to blend from, so the change is immediate.
  if (duration <= 0 || current_ < 0) {
    current_ = state;
    currentTime_ = normalizedTime * s.length;
    next_ = -1;
    return;
  }
  next_ = state;
  nextTime_ = normalizedTime * s.length;
  blendElapsed_ = 0;
  blendDuration_ = duration;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  Bind();
  const AnimatorState* s = bound_ ? bound_->FindState(state) : nullptr;
  if (!s) {
    Debug::Log("anim", "'" + (gameObject() ? gameObject()->name : std::string()) + "' has no animator state '" +
                           std::string(state) + "'");
    return;
  }
  // Duration 0 makes this a cut: a running blend is dropped, and naming the current state again
  // restarts it at the given time.
  Begin(static_cast<int>(s - bound_->states.data()), 0, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float duration) {
  Bind();
  const AnimatorState* s = bound_ ? bound_->FindState(state) : nullptr;
  if (!s) {
    Debug::Log("anim", "'" + (gameObject() ? gameObject()->name : std::string()) + "' has no animator state '" +
                           std::string(state) + "'");
    return;
  }
  Begin(static_cast<int>(s - bound_->states.data()), duration);
}

void Animator::Advance(float dt) {
  Bind();
  if (!bound_ || current_ < 0) return;
  // The animator's speed scales the blend clock too, while each state's own speed below affects
  // just that state's time.
  dt *= speed;
  const auto& states = bound_->states;
  currentTime_ += dt * states[static_cast<std::size_t>(current_)].speed;
  if (next_ >= 0) {
    nextTime_ += dt * states[static_cast<std::size_t>(next_)].speed;
    blendElapsed_ += dt;
    if (blendElapsed_ >= blendDuration_) {
      current_ = next_;
      // The incoming state has been running during the blend and goes on from there; restarting it
      // would make the pose jump.
      currentTime_ = nextTime_;
      next_ = -1;
    }
    return;  // a blend runs to its end before the next transition is looked for
  }
  const AnimatorState& cur = states[static_cast<std::size_t>(current_)];
  // Not wrapped for loops: a 2 s loop at 5 s gives 2.5. An exit time of 0.9 therefore holds back
  // the transition until 1.8 s and no longer after that.
  const float curNormalized = cur.length > 0 ? currentTime_ / cur.length : 0;
  // List order is priority: the first transition that passes every test is taken, and at most one
  // per call.
  for (const AnimatorTransition& t : bound_->transitions) {
    const AnimatorState* to = bound_->FindState(t.to);
    if (!to) continue;
    const int target = static_cast<int>(to - states.data());
    // An empty source means any state, except that it may not lead into the state already current,
    // which would restart it again and again while its conditions hold. A named source may lead
    // back to itself.
    if (t.from.empty() ? target == current_ : t.from != cur.name) continue;
    // A negative exit time means no waiting.
    if (t.exitTime >= 0 && curNormalized < t.exitTime) continue;
    if (!ConditionsHold(t)) continue;
    // The triggers it used are spent.
    for (const auto& cond : t.conditions)
      for (auto& p : parameters_)
        if (p.name == cond.parameter && p.type == AnimatorParameterType::Trigger) p.value = 0;
    Begin(target, t.duration);
    break;
  }
}

AnimatorStateInfo Animator::Info(int state, float time) const {
  AnimatorStateInfo info;
  // No controller or no such state gives a default-made info rather than an error.
  if (!bound_ || state < 0) return info;
  const AnimatorState& s = bound_->states[static_cast<std::size_t>(state)];
  info.name = s.name;
  info.length = s.length;
  info.loop = s.loop;
  info.normalizedTime = s.length > 0 ? time / s.length : 0;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
  // Binding here lets a query made right after a controller is assigned report its starting state
  // instead of none.
  const_cast<Animator*>(this)->Bind();
  return Info(current_, currentTime_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo() const { return Info(next_, nextTime_); }

// Gives one entry outside a blend and two during one, the outgoing state first, with weights that
// add up to 1. At 0.1 s into a 0.4 s blend they are 0.75 and 0.25.
std::vector<AnimatorClipWeight> Animator::GetClipWeights() const {
  const_cast<Animator*>(this)->Bind();
  std::vector<AnimatorClipWeight> out;
  auto add = [&](int state, float time, float weight) {
    const AnimatorState& s = bound_->states[static_cast<std::size_t>(state)];
    AnimatorClipWeight w;
    w.name = s.name;
    w.normalizedTime = s.length > 0 ? time / s.length : 0;
    // Guards the divisions by length below. For loops the second fmod lifts negative times into
    // the clip: with length 2, time -0.5 becomes 1.5.
    if (s.length <= 0) w.time = 0;
    else if (s.loop) w.time = std::fmod(std::fmod(time, s.length) + s.length, s.length);
    else w.time = std::clamp(time, 0.0f, s.length);
    w.weight = weight;
    out.push_back(std::move(w));
  };
  // The lambda reads the bound controller unchecked, so this test has to come before its first
  // call.
  if (!bound_ || current_ < 0) return out;
  const float blend = next_ >= 0 && blendDuration_ > 0 ? std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f) : 0.0f;
  add(current_, currentTime_, 1 - blend);
  if (next_ >= 0) add(next_, nextTime_, blend);
  return out;
}

void Animator::OnEnable() { AnimationModule::Install().Add(this); }

void Animator::OnDisable() {
  // The module keeps a plain pointer and would go on advancing a disabled animator if it were not
  // taken out.
  if (auto* m = AnimationModule::Existing()) m->Remove(this);
}

}  // namespace platform

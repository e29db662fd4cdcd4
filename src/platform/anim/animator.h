#pragma once
// The animator: named parameters (bool, float, int, trigger) that game code sets
// and reads, driving a small state machine of clips shared by every creature of
// a kind (an AnimatorController). Transitions fire on parameter conditions and
// blend over their duration; a rig reads GetClipWeights() to pose its parts.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace platform {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float value = 0;  // bools and triggers hold 0 or 1, ints hold whole numbers
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  Mode mode = Mode::If;
  std::string parameter;
  float threshold = 0;
};

// A state plays the clip of its own name.
struct AnimatorState {
  std::string name;
  float length = 1;  // seconds
  bool loop = true;
  float speed = 1;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state (except into itself)
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  float duration = 0.25f;                     // seconds of blending
  float exitTime = -1;                        // normalized time of `from` to wait for; negative: none
};

class AnimatorController {
 public:
  std::vector<AnimatorParameter> parameters;  // with their starting values
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;  // tried in this order
  std::string defaultState;                     // empty: the first state

  AnimatorController& AddParameter(std::string name, AnimatorParameterType type, float value = 0);
  AnimatorController& AddState(std::string name, float length, bool loop = true, float speed = 1);
  AnimatorController& AddTransition(AnimatorTransition t);
  const AnimatorState* FindState(std::string_view name) const;
};

// What a state is doing now, as game code asks it.
struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;  // counts loops: 2.5 is halfway through the third
  float length = 0;
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

// One clip of the pose and its share of it.
struct AnimatorClipWeight {
  std::string name;
  float time = 0;  // inside the clip: wrapped when it loops, held at the end otherwise
  float normalizedTime = 0;
  float weight = 0;
};

class Animator : public Behaviour {
 public:
  ~Animator() override;

  std::shared_ptr<const AnimatorController> runtimeAnimatorController;
  float speed = 1;

  // Parameters by name. Setting one the controller does not declare adds it, so
  // an animator without a controller is a plain parameter store. Reading an
  // unknown one gives false or 0.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  // A trigger stays set until a transition uses it (or ResetTrigger).
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const { return GetBool(name); }
  bool HasParameter(std::string_view name) const;
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

  // Jumps to a state, or blends into it over `duration` seconds.
  void Play(std::string_view state, float normalizedTime = 0);
  void CrossFade(std::string_view state, float duration);

  AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
  AnimatorStateInfo GetNextAnimatorStateInfo() const;  // empty name when not blending
  bool IsInTransition() const { return next_ >= 0; }
  // The current clip, and the next one while blending; weights add up to 1.
  std::vector<AnimatorClipWeight> GetClipWeights() const;

  // Engine side: moves the state machine on by `dt` scaled seconds.
  void Advance(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  AnimatorParameter* Param(std::string_view name, AnimatorParameterType type);
  const AnimatorParameter* Param(std::string_view name) const;
  void Bind();
  bool ConditionsHold(const AnimatorTransition& t) const;
  void Begin(int state, float duration, float normalizedTime = 0);
  AnimatorStateInfo Info(int state, float time) const;

  std::vector<AnimatorParameter> parameters_;
  const AnimatorController* bound_ = nullptr;
  int current_ = -1;
  int next_ = -1;
  float currentTime_ = 0;
  float nextTime_ = 0;
  float blendElapsed_ = 0;
  float blendDuration_ = 0;
};

}  // namespace platform

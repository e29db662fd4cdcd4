#pragma once
// The clip player: named clips with a length and a wrap mode, played, cross-faded
// and stopped by game code, advanced each frame in scaled game time. It holds no
// poses: a creature's rig reads each state's weight and time (states()) and turns
// them into a pose.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace platform {

// What happens at a clip's end. Default takes the Animation component's wrapMode.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
  WrapMode wrapMode = WrapMode::Default;
};

class AnimationState {
 public:
  const std::string& name() const { return clip_->name; }
  const AnimationClip& clip() const { return *clip_; }
  float length() const { return clip_->length; }
  // The mode in force: the clip's own, or the component's when the clip says Default.
  WrapMode wrapMode() const { return wrapMode_; }

  // Seconds since the clip started. It keeps counting past the end for Loop,
  // PingPong and ClampForever (so normalizedTime passes 1, 2, ...); a Once clip
  // stops at its end and stays at normalizedTime 1 until it is played again.
  float time = 0;
  float speed = 1;
  float weight = 0;
  bool enabled = false;  // playing

  float normalizedTime() const { return length() > 0 ? time / length() : 0; }
  void SetNormalizedTime(float t) { time = t * length(); }
  // The time inside the clip to take the pose from: wrapped for Loop, reflected
  // for PingPong, held at the ends otherwise.
  float localTime() const;
  bool fading() const { return fading_; }

 private:
  friend class Animation;
  std::shared_ptr<const AnimationClip> clip_;
  WrapMode wrapMode_ = WrapMode::Once;
  bool fading_ = false;
  float fadeTarget_ = 0;
  float fadeLeft_ = 0;  // seconds until the weight reaches fadeTarget_
};

class Animation : public Behaviour {
 public:
  ~Animation() override;

  // Plays the default clip when the component starts, if nothing plays by then.
  bool playAutomatically = true;
  // The wrap mode of clips whose own mode is Default.
  WrapMode wrapMode = WrapMode::Once;
  // Kept for content and the renderer; the component animates whether seen or not.
  bool animateWhenOffscreen = false;

  void AddClip(std::shared_ptr<const AnimationClip> clip);
  void AddClip(std::string name, float length, WrapMode mode = WrapMode::Default);
  void RemoveClip(std::string_view name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  const AnimationClip* GetClip(std::string_view name) const;

  // The component's clip: what Play() without a name plays. The first clip added
  // becomes it unless one was chosen.
  const AnimationClip* clip() const;
  void SetClip(std::string_view name);

  // Plays the clip at full weight and stops every other one. A clip that is
  // already playing goes on from where it is (callers play "walk" every frame).
  // False, and nothing changes, when there is no such clip.
  bool Play();
  bool Play(std::string_view name);
  // Fades the clip in over fadeLength seconds (starting it from the beginning if
  // it was not playing) and every other playing clip out, stopping them faded.
  void CrossFade(std::string_view name, float fadeLength = 0.3f);
  // Stops and rewinds.
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;

  AnimationState* GetState(std::string_view name);
  const AnimationState* GetState(std::string_view name) const;
  AnimationState* operator[](std::string_view name) { return GetState(name); }
  // Every state, in the order its clip was added.
  const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

  // Engine side: moves every playing state on by `dt` scaled seconds.
  void Advance(float dt);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  AnimationState* Find(std::string_view name, bool logMissing);
  static void StopState(AnimationState& s);
  void StartState(AnimationState& s);
  std::vector<std::unique_ptr<AnimationState>> states_;
  std::string defaultClip_;
  std::vector<std::string> reportedMissing_;
};

}  // namespace platform

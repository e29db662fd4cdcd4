#pragma once
// Records what the action camera shows of each shot and, for a shot that
// killed, hands it to the replay desk; plays a replay back through a camera of
// its own when the success screen (or a staged best shot) asks for one.
//
// Both happen after every LateUpdate, once the rigs have posed their animals
// and the action camera has moved: recording reads the frame as it is about to
// be drawn, and playback lays the recorded pose over the struck animal only for
// the drawing. At the start of the next frame the animal gets its own pose
// back, so physics, animals and the mission never see a replayed pose, and a
// replay changes nothing but what is on screen.
#include <cstddef>
#include <string>
#include <vector>

#include "mission/kill_replay.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/render/render.h"

namespace game {

class AS_ActionCamera;

class KillReplayer : public platform::Behaviour {
 public:
  // The bullet's stand-in while a replay plays: the bullet model, hidden otherwise.
  platform::Ref<platform::GameObject> bulletLook;
  // A take longer than this stops recording (its first 30 s are kept).
  static constexpr std::size_t kMaxFrames = 1800;

  // The scene's replayer, or null.
  static KillReplayer* Find();

  // Plays REPLAY from its first frame (a request the desk carries does this).
  void Play(const record::KillReplay& replay);
  // Back to the scene's own view at once.
  void Stop();
  bool playing() const { return playing_; }
  // The frame shown last (for tests and dumps), -1 before the first.
  int shownFrame() const { return shown_; }

  // The two points of the frame the replayer works at (its engine hook calls them).
  void RestoreAnimal();
  void AfterLateUpdate();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Record(AS_ActionCamera& action);
  void BeginTake();
  void EndTake();
  void FollowAnimal(platform::GameObject* root);
  void Capture(AS_ActionCamera& action);
  void ShowFrame();
  void ResolveAnimal();
  // Back to the screen a staged best shot was asked for from.
  void LeaveStage();

  platform::Camera* Own() const { return GetComponent<platform::Camera>(); }

  // Recording.
  bool taking_ = false;
  std::size_t killsAtStart_ = 0;
  record::KillReplay take_;
  platform::Ref<platform::GameObject> takeAnimal_;
  // A take that ended without a kill waits a moment for a late one (a falling bird).
  bool lateWaiting_ = false;
  double lateSince_ = 0;
  std::vector<platform::Ref<platform::Transform>> takeParts_;

  // Playback.
  bool playing_ = false;
  bool staged_ = false;  // a best shot shown in its level, gone back from when it ends
  record::KillReplay show_;
  double clock_ = 0;       // real seconds into the replay
  double frameStart_ = 0;  // when the shown frame began, in the same seconds
  int shown_ = -1;
  std::vector<std::size_t> poseAt_;  // each frame's first pose in show_.poses
  std::vector<platform::Ref<platform::Transform>> showParts_;
  std::vector<record::ReplayPose> saved_;  // the animal's own pose, put back next frame
  bool savedDue_ = false;
  std::vector<platform::Ref<platform::Camera>> cams_;
  std::vector<bool> camsOn_;
};

}  // namespace game

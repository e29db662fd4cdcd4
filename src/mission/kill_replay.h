#pragma once
// What the action camera showed of a kill shot, frame by frame, as plain data:
// the camera's path, the bullet's path and the struck animal's pose. The kill
// replay component records it while the camera is in action and plays it back;
// the store keeps each level's longest one as bytes (Encode / Decode).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace game::record {

struct ReplayPose {
  platform::Vector3 position{0, 0, 0};
  platform::Quaternion rotation{1, 0, 0, 0};
};

struct ReplayFrame {
  float realSeconds = 0;  // how long the frame was on screen (unscaled), so playback keeps the slow motion
  float timeScale = 1;    // the slow motion in force, for dumps and the caption
  ReplayPose camera;      // world pose of the action camera
  float fieldOfView = 50;
  bool bulletSeen = false;
  platform::Vector3 bullet{0, 0, 0};  // world position of the bullet while it flew
  bool animalSeen = false;            // this frame has a pose in KillReplay::poses
};

struct KillReplay {
  std::string scene;  // the level scene it was shot in
  std::string track;  // "Stag" ..., "Campaign", or empty
  int level = 0;
  std::string animal;  // the struck animal's object name
  std::string species;
  float distance = 0;  // metres, the kill's
  // The animal's transforms, each a path of child indices from the animal ("" is
  // the animal itself, posed in world space; the rest in their parent's space).
  std::vector<std::string> parts;
  std::vector<ReplayFrame> frames;
  // parts.size() poses for every frame whose animalSeen is set, in frame order.
  std::vector<ReplayPose> poses;

  float Duration() const;  // real seconds
  // The memory the replay holds, in bytes (its vectors' contents and strings).
  std::size_t Bytes() const;
};

// "Stag 3", "Campaign 12", or the scene's name where the level is no track's:
// the level a best shot is kept for.
std::string BestShotKey(const KillReplay& replay);

// A compact binary form for the store; Decode refuses anything it did not write
// (a short, long or foreign blob) rather than guess.
std::string Encode(const KillReplay& replay);
std::optional<KillReplay> Decode(std::string_view bytes);

}  // namespace game::record

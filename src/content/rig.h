#pragma once
// Creature rigs as data: a tree of named parts, each a mesh hung on a joint, and
// a pose function that turns a clip name and its time into a rotation and a small
// offset per part. The game plays clips by name on its clip player; the rig poser
// reads the player's states (clip, time, weight) each frame and blends the poses,
// so a cross-fade between "walk" and "death" is a weighted blend of two poses.
//
// Space: a rig's origin is on the ground under the creature (or at the centre of
// a held or flying thing), +Z is where it faces, +Y up, metres.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/render.h"

namespace game {

struct RigPart {
  RigPart() = default;
  RigPart(std::string partName, int parentIndex, platform::Vector3 jointPivot, platform::MeshData partMesh,
          float allowedTravel = 0.02f)
      : name(std::move(partName)),
        parent(parentIndex),
        pivot(jointPivot),
        mesh(std::move(partMesh)),
        travel(allowedTravel) {}

  std::string name;
  int parent = -1;             // index of the parent part; parents are listed before children
  platform::Vector3 pivot{0};  // where the joint sits in the parent's space (root: in rig space)
  platform::MeshData mesh;     // in the part's own space, the joint at the origin
  // How far the pose may slide this joint away from its pivot, in metres. Joints
  // only turn (travel ~0); a bolt slides, a magazine drops, a body lies down.
  float travel = 0.02f;
  // Material the part wants: "" is the lit vertex-colour look; "Tracer" is faint and glowing.
  std::string material;
  // False: the rig poser leaves this part alone (the jeep's wheels belong to the wheel spinner).
  bool posed = true;
  // The box a hit zone on this part covers, in the part's space; an empty box
  // means the whole mesh. A stag's head zone is its skull, not its antlers.
  platform::Vector3 zoneMin{0}, zoneMax{0};
};

struct ClipInfo {
  std::string name;
  float length = 1.0f;  // seconds
  bool loop = true;     // false: plays once and holds its last pose (deaths, landings)
};

struct PartPose {
  platform::Quaternion rotation{1, 0, 0, 0};
  platform::Vector3 offset{0};
};
using Pose = std::vector<PartPose>;

// clip: index into Rig::clips; time: seconds into the clip (already wrapped or held);
// phase: time / length in [0, 1]. `out` arrives in rest pose, one entry per part.
using PoseFunction = std::function<void(int clip, float time, float phase, Pose& out)>;

class Rig {
 public:
  std::string name;
  std::vector<RigPart> parts;
  std::vector<ClipInfo> clips;
  std::string defaultClip;  // what the creature shows before any clip is played
  PoseFunction poser;

  int FindPart(std::string_view partName) const;
  int FindClip(std::string_view clipName) const;
  bool HasClip(std::string_view clipName) const { return FindClip(clipName) >= 0; }
  int AddPart(RigPart part);  // returns its index
  void AddClip(std::string clipName, float length, bool loop) { clips.push_back({std::move(clipName), length, loop}); }
  std::size_t TriangleCount() const;
  // Largest distance of any mesh corner from the rig origin in rest pose: its size.
  float Radius() const;

  // The pose of one clip at `time` seconds since it started (loops wrap, others hold).
  void Evaluate(int clip, float time, Pose& out) const;
  void RestPose(Pose& out) const { out.assign(parts.size(), PartPose{}); }
};

using RigPtr = std::shared_ptr<const Rig>;

struct WeightedClip {
  int clip = -1;
  float time = 0;
  float weight = 0;
};
// Blends the listed clips by weight. Weights need not add up to 1; when they are
// all zero (nothing playing) the rig shows its default clip at `fallbackTime`.
void EvaluateBlend(const Rig& rig, std::span<const WeightedClip> clips, Pose& out, float fallbackTime = 0);

// Where each part's joint ends up in rig space under a pose.
struct PartPlacement {
  platform::Vector3 position{0};
  platform::Quaternion rotation{1, 0, 0, 0};
};
std::vector<PartPlacement> SolvePose(const Rig& rig, const Pose& pose);
// All parts' meshes placed under a pose and merged: for still pictures and tests.
platform::MeshData BakePose(const Rig& rig, const Pose& pose);

// --- small helpers the pose functions share ---------------------------------
// Euler angles in degrees in the game's convention: pitch x (+ is nose down, or a
// hanging leg swung back), yaw y (+ turns right), roll z.
platform::Quaternion Rot(float pitch, float yaw = 0, float roll = 0);
// Offset that makes a rotation of the part appear to happen about `point`
// (in the part's parent space) instead of about its own joint.
platform::Vector3 PivotAround(platform::Vector3 joint, platform::Vector3 point, platform::Quaternion rotation);
float Smooth01(float t);                                   // smoothstep of a clamped t
float Window(float t, float a, float b);                   // 0 before a, rises to 1 at b, smooth
float Pulse(float t, float a, float b, float c, float d);  // rises a..b, holds, falls c..d
float Cycle(float phase, float offset = 0);                // sin(2 pi (phase + offset))

}  // namespace game

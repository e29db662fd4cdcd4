#include "content/rig.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "content/mesh_kit.h"

namespace game {

using platform::Quaternion;
using platform::Vector3;

int Rig::FindPart(std::string_view partName) const {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].name == partName) return static_cast<int>(i);
  }
  return -1;
}

int Rig::FindClip(std::string_view clipName) const {
  for (std::size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].name == clipName) return static_cast<int>(i);
  }
  return -1;
}

int Rig::AddPart(RigPart part) {
  assert(part.parent < static_cast<int>(parts.size()) && "a rig part's parent must be added before it");
  parts.push_back(std::move(part));
  return static_cast<int>(parts.size() - 1);
}

std::size_t Rig::TriangleCount() const {
  std::size_t n = 0;
  for (const RigPart& p : parts) n += p.mesh.triangleCount();
  return n;
}

float Rig::Radius() const {
  Pose rest;
  RestPose(rest);
  std::vector<PartPlacement> at = SolvePose(*this, rest);
  float r = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (const Vector3& p : parts[i].mesh.positions) r = std::max(r, glm::length(at[i].position + at[i].rotation * p));
  }
  return r;
}

void Rig::Evaluate(int clip, float time, Pose& out) const {
  RestPose(out);
  if (clip < 0 || clip >= static_cast<int>(clips.size()) || !poser) return;
  const ClipInfo& info = clips[clip];
  float len = std::max(info.length, 1e-3f);
  float t = time;
  if (info.loop) {
    t = std::fmod(time, len);
    if (t < 0) t += len;
  } else {
    t = std::clamp(time, 0.0f, len);
  }
  poser(clip, t, t / len, out);
}

void EvaluateBlend(const Rig& rig, std::span<const WeightedClip> clips, Pose& out, float fallbackTime) {
  float total = 0;
  for (const WeightedClip& c : clips) {
    if (c.clip >= 0 && c.weight > 0) total += c.weight;
  }
  if (total <= 1e-6f) {
    rig.Evaluate(rig.FindClip(rig.defaultClip), fallbackTime, out);
    return;
  }
  rig.RestPose(out);
  Pose one;
  std::vector<glm::vec4> rot(out.size(), glm::vec4(0));
  std::vector<Vector3> off(out.size(), Vector3(0));
  bool started = false;
  for (const WeightedClip& c : clips) {
    if (c.clip < 0 || c.weight <= 0) continue;
    rig.Evaluate(c.clip, c.time, one);
    float w = c.weight / total;
    for (std::size_t i = 0; i < out.size(); ++i) {
      glm::vec4 q(one[i].rotation.x, one[i].rotation.y, one[i].rotation.z, one[i].rotation.w);
      // q and -q are the same turn: keep every sample on the first one's side.
      if (started && glm::dot(q, rot[i]) < 0) q = -q;
      rot[i] += q * w;
      off[i] += one[i].offset * w;
    }
    started = true;
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    glm::vec4 q = rot[i];
    float len = glm::length(q);
    out[i].rotation = len > 1e-9f ? Quaternion(q.w / len, q.x / len, q.y / len, q.z / len) : Quaternion(1, 0, 0, 0);
    out[i].offset = off[i];
  }
}

std::vector<PartPlacement> SolvePose(const Rig& rig, const Pose& pose) {
  std::vector<PartPlacement> at(rig.parts.size());
  for (std::size_t i = 0; i < rig.parts.size(); ++i) {
    const RigPart& part = rig.parts[i];
    const PartPose& p = i < pose.size() ? pose[i] : PartPose{};
    Vector3 local = part.pivot + p.offset;
    if (part.parent < 0) {
      at[i].position = local;
      at[i].rotation = p.rotation;
    } else {
      const PartPlacement& parent = at[part.parent];
      at[i].position = parent.position + parent.rotation * local;
      at[i].rotation = parent.rotation * p.rotation;
    }
  }
  return at;
}

platform::MeshData BakePose(const Rig& rig, const Pose& pose) {
  std::vector<PartPlacement> at = SolvePose(rig, pose);
  platform::MeshData out;
  out.name = rig.name;
  for (std::size_t i = 0; i < rig.parts.size(); ++i) {
    platform::MeshData m = rig.parts[i].mesh;
    TransformMesh(m, TRS(at[i].position, at[i].rotation));
    Append(out, m);
  }
  return out;
}

Quaternion Rot(float pitch, float yaw, float roll) { return platform::Euler(pitch, yaw, roll); }

Vector3 PivotAround(Vector3 joint, Vector3 point, Quaternion rotation) {
  // Turning about `point` moves the joint from J to P + R (J - P); the offset is the difference.
  return point + rotation * (joint - point) - joint;
}

float Smooth01(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

float Window(float t, float a, float b) { return b > a ? Smooth01((t - a) / (b - a)) : (t >= a ? 1.0f : 0.0f); }

float Pulse(float t, float a, float b, float c, float d) { return Window(t, a, b) * (1.0f - Window(t, c, d)); }

float Cycle(float phase, float offset) { return std::sin(2.0f * platform::Mathf::PI * (phase + offset)); }

}  // namespace game

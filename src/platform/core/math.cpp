#include "platform/core/math.h"

#include <algorithm>
#include <cmath>

namespace platform {

Color Color::Lerp(const Color& a, const Color& b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quaternion Euler(float x, float y, float z) {
  // Applied right to left: roll first, then pitch, then yaw.
  return AngleAxis(y, vec3::up) * AngleAxis(x, vec3::right) * AngleAxis(z, vec3::forward);
}

static float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  // Rounding can land exactly on 360 for tiny negative inputs.
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

Vector3 EulerAngles(const Quaternion& q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // For M = Ry * Rx * Rz: row 1 of M is (cos x sin z, cos x cos z, -sin x) and
  // column 2 is (cos x sin y, -sin x, cos x cos y). glm indexes m[column][row].
  float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: yaw and roll share an axis; put it all in yaw.
    z = 0;
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  if (glm::length(forward) < 1e-6f) return IdentityRotation();
  Vector3 f = glm::normalize(forward);
  Vector3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) {
    // Forward parallel to up: any right will do; keep it stable.
    r = glm::cross(std::abs(f.x) < 0.9f ? vec3::right : vec3::forward, f);
    r = glm::cross(f, r);
  }
  r = glm::normalize(r);
  Vector3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return glm::degrees(2.0f * std::acos(d));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, Mathf::Clamp01(t)); }

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle <= 1e-4f) return to;
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

namespace Mathf {
float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
}  // namespace Mathf

float Distance(Vector3 a, Vector3 b) { return glm::length(a - b); }

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
  Vector3 d = target - current;
  float len = glm::length(d);
  if (len <= maxDistance || len < 1e-9f) return target;
  return current + d / len * maxDistance;
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

}  // namespace platform

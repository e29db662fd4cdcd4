#pragma once
// The game's vector, rotation and colour types, and the rotation conventions every
// formula in the game is written in: left-handed, +X right, +Y up, +Z forward,
// angles in degrees; Euler(x, y, z) applies roll (z), then pitch (x), then yaw (y).
// Positive yaw turns right and positive pitch looks down. The renderer converts.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static Color Lerp(const Color& a, const Color& b, float t);
  bool operator==(const Color&) const = default;
};

// Pixel or canvas rectangle: x, y of its top-left corner, then its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

namespace vec3 {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
}  // namespace vec3

inline Quaternion IdentityRotation() { return Quaternion(1, 0, 0, 0); }

// Roll about Z, then pitch about X, then yaw about Y (all in degrees).
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
// The Euler angles of a rotation, each in [0, 360), in the order Euler() takes them.
Vector3 EulerAngles(const Quaternion& q);
// Rotation whose forward is `forward` and whose up leans toward `up`.
Quaternion LookRotation(Vector3 forward, Vector3 up = vec3::up);
Quaternion AngleAxis(float degrees, Vector3 axis);
// Turns from `from` toward `to` by at most maxDegrees.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);

// Scalar helpers with the names game formulas use.
namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
// Wraps an angle in degrees into (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float Repeat(float t, float length);
}  // namespace Mathf

float Distance(Vector3 a, Vector3 b);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
Vector3 Lerp(Vector3 a, Vector3 b, float t);

}  // namespace platform

/*
 * Draws from one generator shared by the process, so results depend on the seed and on how many
 * draws came before. Unit scales a raw draw to [0, 1]; integer ranges use the raw draw itself.
 */
#include "platform/core/random.h"

#include <cmath>
#include <random>

namespace platform {
namespace {
std::mt19937& Engine() {
  static std::mt19937 engine(12345u);
  return engine;
}
// Our own mapping from raw bits to ranges: the standard distributions differ
// between library versions, and a seed must replay the same run everywhere.
double Unit() { return static_cast<double>(Engine()()) / 4294967295.0; }
}  // namespace

void Random::InitState(std::uint32_t seed) { Engine().seed(seed); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened to 64 bits because the span of two ints can overflow an int. Range(3, 7) has span 4,
  // so a draw of 10 gives 3 + 2 = 5.
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Engine()() % span));
}

float Random::Range(float min, float max) { return static_cast<float>(min + (max - min) * Unit()); }

float Random::value() { return static_cast<float>(Unit()); }

Vector3 Random::onUnitSphere() {
  double z = 2 * Unit() - 1, a = 2 * 3.14159265358979 * Unit();
  double r = std::sqrt(1 - z * z);
  return {static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a)), static_cast<float>(z)};
}

// Volume grows with the cube of the radius, so the cube root keeps points from crowding the
// centre: 0.125 becomes radius 0.5.
Vector3 Random::insideUnitSphere() { return onUnitSphere() * static_cast<float>(std::cbrt(Unit())); }

Vector2 Random::insideUnitCircle() {
  // The square root does the same for area: 0.25 becomes radius 0.5.
  double a = 2 * 3.14159265358979 * Unit(), r = std::sqrt(Unit());
  return {static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a))};
}

Quaternion Random::rotation() {
  // Uniform over rotations (Shoemake).
  double u1 = Unit(), u2 = Unit(), u3 = Unit();
  double a = std::sqrt(1 - u1), b = std::sqrt(u1), t = 2 * 3.14159265358979;
  return glm::normalize(Quaternion(static_cast<float>(b * std::cos(t * u3)), static_cast<float>(a * std::sin(t * u2)),
                                   static_cast<float>(a * std::cos(t * u2)), static_cast<float>(b * std::sin(t * u3))));
}

}  // namespace platform

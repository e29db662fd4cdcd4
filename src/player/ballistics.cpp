/*
 * Pure functions and per-rifle tables that turn a rifle number, a time scale or a preset index
 * into the values the bullet, camera and hit sound use.
 */
#include "player/ballistics.h"

#include <algorithm>

namespace game::ballistics {

namespace {
// Rifles 1..7 in shop order: the heavier the rifle, the harder and further it shoots.
constexpr float kForceShoot[kRifleCount] = {300, 400, 500, 800, 1200, 1500, 2000};
constexpr int kHitForce[kRifleCount] = {200, 250, 300, 350, 400, 500, 650};
constexpr float kFirstRaylength[kRifleCount] = {1000, 1200, 1400, 1500, 1700, 2000, 2500};
}  // namespace

RifleBallistics ForRifle(int gun, RifleBallistics defaults) {
  if (gun < 1 || gun > kRifleCount) return defaults;
  const int i = gun - 1;
  return {kForceShoot[i], kHitForce[i], kFirstRaylength[i]};
}

float StrikeRayLength(float bulletRaylength, float timeScale) {
  // A reach of 20 gives 2 at time scale 0.1, but at 0.01 the product 0.2 is raised to 0.5.
  return std::max(bulletRaylength * timeScale, kMinStrikeRay);
}

float EaseTimeScale(float current, float target, float frameTime, float changeSpeed) {
  const float next = current + (target - current) * frameTime * changeSpeed;
  // An overshoot is refused, not clamped: from 0.1 toward 0 with frameTime x changeSpeed at 2,
  // next is -0.1 and the scale stays 0.1.
  if (next < kMinTimeScale || next > kMaxTimeScale) return current;
  return next;
}

float PhysicsStep(float initialFixedTimeStep, float timeScale) { return initialFixedTimeStep * timeScale; }

float HitSoundPitch(float timeScale) { return std::max(timeScale, kMinHitPitch); }

int ChoosePreset(int presetIndex, int count, int randomPick) {
  if (count <= 0) return -1;
  if (presetIndex >= 0 && presetIndex < count) return presetIndex;
  return std::clamp(randomPick, 0, count - 1);
}

int NextPresetIndex(int presetIndex, int count) {
  // With 3 presets the cycle runs -1, 0, 1, 2 and back to -1.
  const int next = presetIndex + 1;
  return next >= count ? -1 : next;
}

}  // namespace game::ballistics

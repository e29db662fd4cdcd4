#pragma once
// The bullet's and the slow-motion camera's rules as plain numbers: the
// per-rifle push and reach, the strike ray's length, how the time scale moves
// and how the physics step follows it, the hit sound's pitch, and which
// choreography a shot uses. No engine calls, so tests drive them with tables.
namespace game::ballistics {

// The layer mask of every bullet ray: all layers but 2, 4, 26, 27 and 29. The
// player and the rifle sit on those layers so that a bullet never strikes the shooter.
inline constexpr int kIgnoreWalkThru = -738197525;  // 0xD3FFFFEB
inline constexpr int kWalkThruLayers[] = {2, 4, 26, 27, 29};

// What the equipped rifle gives its bullet.
struct RifleBallistics {
  float forceShoot = 1500;      // push at creation
  int hitForce = 3000;          // push given to a struck rigid body
  float firstRaylength = 2000;  // reach of the look-ahead at creation
};
inline constexpr int kRifleCount = 7;

// The values of rifle `gun` (the saved "Gun", 1..7); any other value keeps `defaults`.
RifleBallistics ForRifle(int gun, RifleBallistics defaults = {});

// The strike ray shrinks with the time scale, so a bullet in slow motion does
// not strike what it will only reach frames later; it never drops under half a
// unit, so a crawling bullet still meets what it touches.
inline constexpr float kMinStrikeRay = 0.5f;
float StrikeRayLength(float bulletRaylength, float timeScale);

// The time scale's range; a step that would leave it is not taken at all.
inline constexpr float kMinTimeScale = 0;
inline constexpr float kMaxTimeScale = 100;
// One frame of easing toward `target`: the step is (target - current) x
// frameTime x changeSpeed, applied only when the result stays within range.
float EaseTimeScale(float current, float target, float frameTime, float changeSpeed);
// The physics step at a time scale, so that slow motion keeps as many physics
// steps per real second as normal play.
float PhysicsStep(float initialFixedTimeStep, float timeScale);

// A hit heard in slow motion plays slower and deeper, but never under half speed.
inline constexpr float kMinHitPitch = 0.5f;
float HitSoundPitch(float timeScale);

// The preset a shot uses: -1 when there are none; `presetIndex` when it names
// one of the `count`; otherwise `randomPick` (0..count-1, drawn by the caller).
int ChoosePreset(int presetIndex, int count, int randomPick);
// The preset-cycling key: one step on, and past the last back to -1 (random).
int NextPresetIndex(int presetIndex, int count);

}  // namespace game::ballistics

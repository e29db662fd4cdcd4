#pragma once
// Game time. Scaled time is kept in units of a 60 Hz frame, so 23 whole seconds
// are exactly 23 x 60 frames at time scale 1 (adding 1/60 in floating point
// would drift, and the mission clocks count whole seconds).
namespace platform {

class Time {
 public:
  static inline double time = 0;                  // scaled seconds since the scene started counting
  static inline float deltaTime = 0;              // scaled seconds of this frame (the step inside FixedUpdate)
  static inline float unscaledDeltaTime = 0;      // real seconds of this frame
  static inline double realtimeSinceStartup = 0;  // real seconds since the engine started
  static inline double unscaledTime = 0;
  // 0 holds the clock, every wait and the physics; the engine clamps it to 0..100.
  static inline float timeScale = 1;
  static inline float fixedDeltaTime = 0.02f;  // physics step, scaled seconds
  static inline float maximumDeltaTime = 1.0f / 3.0f;
  static inline long long frameCount = 0;
  static inline bool inFixedTimeStep = false;
  // This frame's scaled seconds in double precision, for the physics accumulator.
  static inline double deltaTimeExact = 0;

  // Engine side: advance one frame of `frames60` 60 Hz frames of real time
  // (1 in the headless runner; measured in a window).
  static void AdvanceFrame(double frames60);
  static void Reset();

 private:
  static inline double scaledFrames_ = 0;
  static inline double realFrames_ = 0;
};

}  // namespace platform

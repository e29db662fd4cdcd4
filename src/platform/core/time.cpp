/*
 * Moves the game clock on by keeping scaled and real totals in 60 Hz frames and dividing by 60 to
 * publish seconds.
 */
#include "platform/core/time.h"

#include <algorithm>

namespace platform {

void Time::AdvanceFrame(double frames60) {
  float scale = std::clamp(timeScale, 0.0f, 100.0f);
  // Written back, so a timeScale set to 150 reads as 100 once the frame has advanced.
  timeScale = scale;
  realFrames_ += frames60;
  scaledFrames_ += frames60 * static_cast<double>(scale);
  unscaledDeltaTime = static_cast<float>(frames60 / 60.0);
  deltaTimeExact = frames60 * static_cast<double>(scale) / 60.0;
  deltaTime = static_cast<float>(deltaTimeExact);
  time = scaledFrames_ / 60.0;
  unscaledTime = realtimeSinceStartup = realFrames_ / 60.0;
  ++frameCount;
}

void Time::Reset() {
  time = 0;
  deltaTime = unscaledDeltaTime = 0;
  deltaTimeExact = 0;
  realtimeSinceStartup = unscaledTime = 0;
  timeScale = 1;
  fixedDeltaTime = 0.02f;
  frameCount = 0;
  inFixedTimeStep = false;
  scaledFrames_ = realFrames_ = 0;
}

}  // namespace platform

#pragma once
// How often the windowed runner draws: the rate the game asks for, never
// faster than the display shows frames, and slower while the game is paused
// (time scale 0), when only a pause panel waits for a press; a press then
// still answers within a twentieth of a second.

namespace platform {

constexpr int kDefaultFrameRate = 60;
constexpr int kPausedFrameRate = 20;

// `target`: Application::targetFrameRate (0 or less: not set); `refresh`: the
// display's refresh rate in Hz (0 or less: unknown); `cap`: the player's frame
// cap (0 or less: none). The cap only holds frames below the rate the game
// asks for: the hunt counts bites and smooths the look per frame, so it plays
// as made at its own 60 and no faster.
constexpr int PacedFrameRate(int target, int refresh, bool paused, int cap = 0) {
  int fps = target > 0 ? target : kDefaultFrameRate;
  if (cap > 0 && cap < fps) fps = cap;
  if (refresh > 0 && refresh < fps) fps = refresh;
  if (paused && fps > kPausedFrameRate) fps = kPausedFrameRate;
  return fps;
}

}  // namespace platform

#include "platform/app/frame_pacing.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacing, DrawsAtTheAskedRateCappedByTheDisplayAndSlowerWhilePaused) {
  struct Case {
    int target, refresh;
    bool paused;
    int fps;
  };
  const Case cases[] = {
      {60, 60, false, 60},                       // the game's rate on a 60 Hz display
      {-1, 0, false, 60},                        // nothing asked, display unknown: 60
      {120, 60, false, 60},                      // never faster than the display
      {60, 144, false, 60},                      // a fast display does not raise the game's rate
      {30, 60, false, 30},  {60, 60, true, 20},  // paused: a panel waits for a press
      {10, 60, true, 10},                        // a slower asked rate stays
      {60, 15, true, 15},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::PacedFrameRate(c.target, c.refresh, c.paused), c.fps)
        << c.target << " fps asked, " << c.refresh << " Hz, paused " << c.paused;
}

}  // namespace

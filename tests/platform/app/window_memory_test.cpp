// The window's size and fullscreen remembered in the store between runs, what
// the command line and an offscreen window do to that, and a window fitted
// into the display it opens on.
#include <gtest/gtest.h>

#include "kit/test_game.h"
#include "platform/app/window_memory.h"
#include "platform/services/services.h"

using namespace platform;

namespace {

TEST(WindowMemory, TheNextWindowOpensAsTheLastOneClosedUnlessTheCommandLineSaysOtherwise) {
  testkit::TestGame game;
  auto opened = [](std::vector<std::string> args) { return RememberedWindowOptions(ParseCommandLine(args).options); };
  // Nothing remembered: the command line's size (1024 x 768 by default), windowed.
  WindowOptions w = opened({});
  EXPECT_EQ(w.width, 1024);
  EXPECT_FALSE(w.fullscreen);

  RememberWindowSize(1400, 900);
  Application::SetFullscreen(true);
  EXPECT_EQ(Prefs::GetInt(Application::kFullscreenKey), 1);
  const struct {
    std::vector<std::string> args;
    int width, height;
    bool fullscreen;
  } cases[] = {
      {{}, 1400, 900, true},
      {{"--size", "800x600"}, 800, 600, true},
      {{"--fullscreen"}, 1400, 900, true},
      // --windowed is for this run alone: the store still says fullscreen.
      {{"--windowed"}, 1400, 900, false},
      {{"--windowed", "--fullscreen"}, 1400, 900, true},
      // An offscreen window takes what it is given: screenshots keep their size.
      {{"--offscreen"}, 1024, 768, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << (&c - cases));
    w = opened(c.args);
    EXPECT_EQ(w.width, c.width);
    EXPECT_EQ(w.height, c.height);
    EXPECT_EQ(w.fullscreen, c.fullscreen);
  }
  // A size too small to play in is not kept.
  RememberWindowSize(100, 80);
  EXPECT_EQ(opened({}).width, 1400);
  Application::SetFullscreen(false);
  EXPECT_FALSE(opened({}).fullscreen);
  // A one-off from the command line is noted for the run and not kept.
  Application::NoteFullscreen(true, false);
  EXPECT_TRUE(Application::IsFullscreen());
  EXPECT_EQ(Prefs::GetInt(Application::kFullscreenKey), 0);
}

TEST(WindowMemory, AWindowIsFittedIntoTheUsableAreaAndPlacedOnIt) {
  // An 800 x 600 display with a 32-point panel along its top.
  const Display::Area small{0, 32, 800, 568};
  const struct {
    int width, height;
    Display::Area want;
  } cases[] = {
      {1400, 900, {0, 32, 800, 568}},   // a size remembered from a larger display
      {640, 480, {80, 76, 640, 480}},   // fits: centred on what is free
      {1024, 400, {0, 116, 800, 400}},  // too wide only
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    const Display::Area got = Display::Fit(c.width, c.height, small);
    EXPECT_EQ(got, c.want);
    EXPECT_GE(got.x, small.x);
    EXPECT_GE(got.y, small.y);
    EXPECT_LE(got.x + got.width, small.x + small.width);
    EXPECT_LE(got.y + got.height, small.y + small.height);
  }
  // Unknown display (offscreen): the size stands.
  EXPECT_EQ(Display::Fit(1280, 720, {}), (Display::Area{0, 0, 1280, 720}));
}

}  // namespace

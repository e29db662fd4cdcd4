// The window's size and fullscreen remembered in the store between runs, and
// what the command line and an offscreen window do to that.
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
}

}  // namespace

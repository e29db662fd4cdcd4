// Where the diagnostic log goes: a window keeps the player's terminal clean by
// logging to a file in the state folder (or the --data-dir folder); headless
// runs and "--log -" log to standard error; a file on the command line is used
// as given.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/game_app.h"
#include "platform/app/state_dir.h"
#include "platform/store/prefs.h"

namespace {

TEST(LogTarget, ByRunAndCommandLine) {
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> file;  // nothing: standard error
  };
  const Case cases[] = {
      {{"--headless"}, std::nullopt},
      {{"--headless", "--data-dir", "/tmp/d"}, std::nullopt},
      {{"--data-dir", "/tmp/d"}, "/tmp/d/ridgeline.log"},
      {{"--offscreen", "--data-dir", "/tmp/d"}, "/tmp/d/ridgeline.log"},
      {{"--log", "-", "--data-dir", "/tmp/d"}, std::nullopt},
      {{"--headless", "--log", "/tmp/x.log"}, "/tmp/x.log"},
      {{"--log", "/tmp/x.log"}, "/tmp/x.log"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    platform::ParseResult parsed = platform::ParseCommandLine(c.args);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    std::optional<std::filesystem::path> file = platform::LogFileFor(parsed.options);
    ASSERT_EQ(file.has_value(), c.file.has_value());
    if (file) {
      EXPECT_EQ(file->string(), *c.file);
    }
  }
  // Without --data-dir the window's log sits in the state folder.
  platform::ParseResult plain = platform::ParseCommandLine({});
  ASSERT_TRUE(plain.ok());
  EXPECT_EQ(platform::LogFileFor(plain.options), platform::DefaultStateDir() / "ridgeline.log");
}

// The state folder as the XDG base directory rules place it.
TEST(LogTarget, StateFolderFollowsTheEnvironment) {
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  Saved saved[] = {{"XDG_STATE_HOME", {}}, {"HOME", {}}, {"XDG_DATA_HOME", {}}};
  for (Saved& s : saved)
    if (const char* v = std::getenv(s.name)) s.value = v;
  struct Case {
    const char* state;  // XDG_STATE_HOME, nullptr for unset
    const char* home;
    const char* want;
  };
  const Case cases[] = {
      {"/tmp/st", "/home/p", "/tmp/st/ridgeline"},
      {nullptr, "/home/p", "/home/p/.local/state/ridgeline"},
      {"", "/home/p", "/home/p/.local/state/ridgeline"},
      {"relative/st", "/home/p", "/home/p/.local/state/ridgeline"},
      {nullptr, nullptr, "ridgeline-data"},  // no home at all: beside the saved progress
  };
  unsetenv("XDG_DATA_HOME");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("XDG_STATE_HOME=") + (c.state ? c.state : "(unset)") +
                 " HOME=" + (c.home ? c.home : "(unset)"));
    if (c.state) setenv("XDG_STATE_HOME", c.state, 1);
    else unsetenv("XDG_STATE_HOME");
    if (c.home) setenv("HOME", c.home, 1);
    else unsetenv("HOME");
    EXPECT_EQ(platform::DefaultStateDir().string(), c.want);
  }
  for (const Saved& s : saved) {
    if (s.value) setenv(s.name, s.value->c_str(), 1);
    else unsetenv(s.name);
  }
}

}  // namespace

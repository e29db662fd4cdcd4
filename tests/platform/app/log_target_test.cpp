// Where the diagnostic log goes: a window keeps the player's terminal clean by
// logging to a file in the data folder; headless runs and "--log -" log to
// standard error; a file on the command line is used as given.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/app/game_app.h"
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
  // Without --data-dir the window's log sits beside the saved progress.
  platform::ParseResult plain = platform::ParseCommandLine({});
  ASSERT_TRUE(plain.ok());
  EXPECT_EQ(platform::LogFileFor(plain.options), platform::DefaultDataDir() / "ridgeline.log");
}

}  // namespace

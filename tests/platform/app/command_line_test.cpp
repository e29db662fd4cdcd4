// The command line: what it accepts and how it says what is wrong.
#include <gtest/gtest.h>

#include "platform/app/command_line.h"

using namespace platform;

// Feeds argument lists to ParseCommandLine and checks the options it fills in or the error text it
// returns. A result that is ok carries options, some of them optional values that are empty unless
// given. A failed one carries a message that names the faulty argument. The last test looks for
// flags in the usage text.
TEST(CommandLineTest, GoodArguments) {
  // Mixes both spellings, "--seed 42" and "--scene=Level5", and one value, 800x600, that fills two
  // fields.
  ParseResult r = ParseCommandLine({"--headless", "--seed", "42", "--scene=Level5", "--data-dir", "/tmp/x", "--size",
                                    "800x600", "--log", "out.log", "--frames", "10"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(*r.options.seed, 42u);
  EXPECT_EQ(*r.options.scene, "Level5");
  EXPECT_EQ(*r.options.dataDir, "/tmp/x");
  EXPECT_EQ(r.options.width, 800);
  EXPECT_EQ(r.options.height, 600);
  EXPECT_EQ(*r.options.frames, 10);
  EXPECT_FALSE(r.options.help);
  // Tells a size that was asked for from the default one, which the numbers alone could not.
  EXPECT_TRUE(r.options.sizeGiven);
  EXPECT_FALSE(ParseCommandLine({"--headless"}).options.sizeGiven);
  EXPECT_EQ(*ParseCommandLine({"--write-icons", "/tmp/icons"}).options.writeIcons, "/tmp/icons");
}

TEST(CommandLineTest, BadArgumentsSayWhatIsWrong) {
  // Each message is a fragment that must appear somewhere in the error, so the wording around it
  // may change.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--seed"}, "needs a value"},
      {{"--seed", "abc"}, "bad value 'abc' for --seed"},
      {{"--seed", "-1"}, "bad value"},
      {{"--size", "800"}, "bad value '800' for --size"},
      {{"--size", "0x0"}, "bad value"},
      {{"--frames", "-3"}, "bad value"},
      {{"--headless=yes"}, "unknown option"},
      {{"stray"}, "unknown option 'stray'"},
      // A forgotten value must not swallow the next option.
      {{"--data-dir", "--script", "run.txt"}, "option '--data-dir' needs a value, not '--script'"},
      {{"--log=--headless"}, "needs a value, not '--headless'"},
      {{"--frames", "4294967295"}, "bad value '4294967295' for --frames"},
      {{"--frames", "5184001"}, "bad value"},
  };
  for (const auto& [args, message] : cases) {
    ParseResult r = ParseCommandLine(args);
    EXPECT_FALSE(r.ok()) << args[0];
    EXPECT_NE(r.error.find(message), std::string::npos) << r.error;
  }
}

TEST(CommandLineTest, UsageListsTheFlags) {
  std::string usage = UsageText("ridgeline");
  // Looks for these names only; an option left out of the list is not checked.
  for (const char* flag : {"--help", "--version", "--headless", "--data-dir", "--seed", "--scene", "--log"})
    EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

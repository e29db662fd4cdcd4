// The manual page and --help tell of the same options in the same words: both
// come from the command line's table, and this reads them back from the text a
// reader sees.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/command_line.h"
#include "platform/app/man_page.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;  // "--size WxH", its help

// "  --size WxH    screen size ..." with its wrapped lines joined.
Entries FromHelp(const std::string& help) {
  Entries out;
  std::istringstream in(help);
  std::string line;
  const std::string column(25, ' ');
  while (std::getline(in, line)) {
    if (line.starts_with("  -")) {
      const std::size_t gap = line.find("  ", 2);
      const std::string head = line.substr(2, gap == std::string::npos ? std::string::npos : gap - 2);
      const std::size_t text = gap == std::string::npos ? line.size() : line.find_first_not_of(' ', gap);
      out.emplace_back(head, line.substr(text));
    } else if (line.starts_with(column) && !out.empty()) {
      std::string& text = out.back().second;
      text += (text.empty() ? "" : " ") + line.substr(column.size());
    }
  }
  return out;
}

std::string Unroff(std::string s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 >= s.size()) {
      out += s[i];
      continue;
    }
    const char c = s[++i];
    if (c == '-') out += '-';
    else if (c == 'e') out += '\\';
    else if (c == 'f') ++i;  // \fI, \fR, \fB: a font change
    // "\&" is nothing
  }
  return out;
}

// ".TP" / ".B --size \fIWxH\fR" / "screen size ..." in the OPTIONS section.
Entries FromManPage(const std::string& page) {
  Entries out;
  std::istringstream in(page);
  std::string line;
  bool options = false;
  while (std::getline(in, line)) {
    if (line.starts_with(".SH")) options = line == ".SH OPTIONS";
    if (!options || line != ".TP") continue;
    std::string head, text;
    std::getline(in, head);
    std::getline(in, text);
    EXPECT_TRUE(head.starts_with(".B ")) << head;
    out.emplace_back(Unroff(head.substr(3)), Unroff(text));
  }
  return out;
}

TEST(ManPage, ListsWhatHelpListsInItsWords) {
  // The page the build wrote and installs, when there is one beside the tests.
  std::string page = platform::ManPage("0", "2000-01-01");
  const auto built = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "share" / "ridgeline.6";
  if (std::ifstream file(built); file) page.assign(std::istreambuf_iterator<char>(file), {});
  const Entries help = FromHelp(platform::UsageText("ridgeline"));
  const Entries man = FromManPage(page);
  ASSERT_EQ(help.size(), platform::Options().size());
  ASSERT_EQ(man.size(), help.size());
  for (std::size_t i = 0; i < help.size(); ++i) {
    SCOPED_TRACE(help[i].first);
    EXPECT_EQ(man[i].first, help[i].first);
    EXPECT_EQ(man[i].second, help[i].second);
  }
  for (const char* section : {".SH FILES", ".SH ENVIRONMENT", ".SH EXIT STATUS", "XDG_STATE_HOME", "143"})
    EXPECT_NE(page.find(section), std::string::npos) << section;
}

TEST(ManPage, HelpWrapsWithinItsColumnsAndLosesNoWord) {
  const std::string help = platform::UsageText("ridgeline");
  std::istringstream in(help);
  std::string line;
  while (std::getline(in, line)) EXPECT_LE(line.size(), 100u) << line;
  const Entries entries = FromHelp(help);
  for (std::size_t i = 0; i < entries.size(); ++i)
    EXPECT_EQ(entries[i].second, platform::Options()[i].help) << entries[i].first;
}

}  // namespace

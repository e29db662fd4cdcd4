// Handing an address to the system browser: a missing opener is a failure, and
// the browser gets none of the game's open files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "platform/core/log.h"
#include "platform/services/application.h"

namespace {

namespace fs = std::filesystem;
using platform::Application;

// PATH holds only DIR for the test's lifetime; the test kit's recorder is off.
class OnlyOpenersIn {
 public:
  explicit OnlyOpenersIn(const fs::path& dir) : saved_(std::move(Application::urlOpener)) {
    if (const char* p = std::getenv("PATH")) path_ = p;
    ::setenv("PATH", dir.c_str(), 1);
    Application::urlOpener = nullptr;
  }
  ~OnlyOpenersIn() {
    ::setenv("PATH", path_.c_str(), 1);
    Application::urlOpener = std::move(saved_);
  }

 private:
  std::string path_;
  std::function<void(const std::string&)> saved_;
};

struct Scratch {
  fs::path dir = fs::temp_directory_path() / ("ridgeline-open-" + std::to_string(::getpid()));
  Scratch() {
    fs::remove_all(dir);
    fs::create_directories(dir / "bin");
  }
  ~Scratch() { fs::remove_all(dir); }
};

TEST(OpenUrl, MissingOpenerIsReportedAndTheBrowserInheritsNoFileOfOurs) {
  Scratch scratch;
  {
    OnlyOpenersIn none(scratch.dir / "bin");
    EXPECT_FALSE(Application::OpenURL("https://example.org/")) << "no xdg-open to run";
  }

  // A stand-in opener that lists the descriptors it was started with.
  const fs::path listing = scratch.dir / "fds.txt";
  const fs::path opener = scratch.dir / "bin" / "xdg-open";
  std::ofstream(opener) << "#!/bin/sh\nls -l /proc/$$/fd > " << listing.string() << ".part\nmv " << listing.string()
                        << ".part " << listing.string() << "\n";
  fs::permissions(opener, fs::perms::owner_all);
  // As the log or the store would be, if opened without close-on-exec.
  const fs::path secret = scratch.dir / "progress.db";
  std::ofstream(secret) << "x";
  const int leaked = ::open(secret.c_str(), O_RDONLY);
  ASSERT_GE(leaked, 0);
  {
    OnlyOpenersIn stand(scratch.dir / "bin");
    ::setenv("PATH", ((scratch.dir / "bin").string() + ":/usr/bin:/bin").c_str(), 1);
    EXPECT_TRUE(Application::OpenURL("https://example.org/"));
  }
  for (int i = 0; i < 200 && !fs::exists(listing); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ::close(leaked);
  std::stringstream text;
  text << std::ifstream(listing).rdbuf();
  ASSERT_FALSE(text.str().empty()) << "the stand-in opener never ran";
  EXPECT_EQ(text.str().find(secret.string()), std::string::npos) << text.str();
}

TEST(OpenUrl, TheOpenerIsLookedUpOnlyInAbsolutePathEntries) {
  const fs::path tmp = fs::temp_directory_path() / ("ridgeline-find-" + std::to_string(::getpid()));
  fs::create_directories(tmp / "bin");
  fs::create_directories(tmp / "plain");
  auto program = [](const fs::path& file, fs::perms mode) {
    std::ofstream(file) << "#!/bin/sh\n";
    fs::permissions(file, mode);
  };
  program(tmp / "bin" / "opener", fs::perms::owner_all);
  program(tmp / "plain" / "opener", fs::perms::owner_read | fs::perms::owner_write);  // not executable
  fs::create_directories(tmp / "dir" / "opener");                                     // a folder of that name
  const std::string bin = (tmp / "bin").string(), plain = (tmp / "plain").string(), dir = (tmp / "dir").string();
  // The current folder holds one too: only a relative or empty entry would find it.
  const fs::path cwd = fs::current_path();
  fs::current_path(tmp / "bin");
  struct Case {
    const char* name;
    std::string search;
    std::string found;
  };
  const Case cases[] = {
      {"an absolute entry", bin, bin + "/opener"},
      {"past entries without it", plain + ":" + dir + ":" + bin, bin + "/opener"},
      {"only the current folder, spelt empty", ":", ""},
      {"only the current folder, spelt relative", ".:bin", ""},
      {"relative entries before an absolute one", ".::" + bin, bin + "/opener"},
      {"nowhere", plain, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(platform::FindProgram("opener", c.search.c_str()), c.found);
  }
  // An unset or empty PATH means the system's default path, never the current folder.
  EXPECT_EQ(platform::FindProgram("opener", nullptr), "");
  EXPECT_EQ(platform::FindProgram("opener", ""), "");
  EXPECT_EQ(platform::FindProgram("sh", ""), "/bin/sh");
  fs::current_path(cwd);
  fs::remove_all(tmp);
}

}  // namespace

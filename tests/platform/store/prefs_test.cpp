// The Prefs front as the game uses it: reads, writes, reopening, and where files go.
#include "platform/store/prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>

#include "platform/store/sqlite_store.h"
#include "store_test_util.h"

namespace {

using platform::Prefs;
using platform::StoreState;
using namespace store_test;

// Drives the static Prefs calls and checks values, key presence, open reports and log lines, using
// a fresh temporary folder for each round of file work. Prefs is one state shared by the whole
// process, so the tests that use it hold a PrefsClosed guard, and a later Open or OpenInMemory
// replaces whatever store was in use. Values are written, the store is closed or switched, and the
// same folder is opened again, because only a second opening shows what reached the file. The last
// test needs no store: it sets environment variables and compares the path computed from them.
TEST(Prefs, FreshStoreRoundTripsEveryKindOfKeyAndValueAcrossReopen) {
  TempDir tmp;
  PrefsClosed guard;
  LogCapture log;

  // The keys cover an empty string, a quote that would end an SQL literal, multi-byte UTF-8 and
  // 2000 characters. The values cover both ends of int and a stored 0, which GetInt alone cannot
  // tell from a missing key.
  const std::vector<std::pair<std::string, int>> cases = {
      {"unlock.rifle_308", 1},
      {"score.best", INT_MAX},
      {"debt", INT_MIN},
      {"minus_one", -1},
      {"zero_written", 0},
      {"", 7},
      {"a'; DROP TABLE prefs; --", 3},
      {"trophy/\xce\xa9/\xe2\x9c\x93", 42},
      {std::string(2000, 'k'), 5},
  };

  auto report = Prefs::Open(tmp.path());
  EXPECT_EQ(report.state, StoreState::File);
  EXPECT_EQ(report.file, tmp.path() / "progress.db");
  EXPECT_TRUE(report.movedAside.empty());
  EXPECT_TRUE(Prefs::IsOpen());
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key.substr(0, 40));
    EXPECT_EQ(Prefs::GetInt(key), 0);
    EXPECT_FALSE(Prefs::HasKey(key));
    // Write something else first, so the file must hold the later write.
    Prefs::SetInt(key, value == 12345 ? 1 : 12345);
    Prefs::SetInt(key, value);
    EXPECT_EQ(Prefs::GetInt(key), value);
    EXPECT_TRUE(Prefs::HasKey(key));
  }
  EXPECT_TRUE(fs::exists(report.file));
  Prefs::Close();
  EXPECT_FALSE(Prefs::IsOpen());
  EXPECT_TRUE(platform::store_detail::QuickCheckFile(report.file));

  report = Prefs::Open(tmp.path());
  ASSERT_EQ(report.state, StoreState::File);
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key.substr(0, 40));
    EXPECT_TRUE(Prefs::HasKey(key));
    EXPECT_EQ(Prefs::GetInt(key), value);
  }
  EXPECT_FALSE(Prefs::HasKey("never_written"));
  // All must return the pairs in byte order of their keys: the empty key first, then "a'; DROP",
  // then "debt". A row added by the lookup of never_written would show up here.
  auto sorted = cases;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(Prefs::All(), sorted);
  EXPECT_EQ(log.Count({"could not"}), 0);
}

TEST(Prefs, ReadsBeforeOpenUseASilentInMemoryStoreThatKeepsNothing) {
  TempDir tmp;
  PrefsClosed guard;
  LogCapture log;

  // The first read opens the in-memory store by itself, which is why IsOpen is already true on the
  // next line.
  EXPECT_EQ(Prefs::GetInt("early"), 0);
  EXPECT_TRUE(Prefs::IsOpen());
  Prefs::SetInt("early", 4);
  EXPECT_EQ(Prefs::GetInt("early"), 4);
  EXPECT_TRUE(log.lines().empty());

  // Open shows the file's contents, not what the silent store held.
  ASSERT_EQ(Prefs::Open(tmp.path()).state, StoreState::File);
  EXPECT_FALSE(Prefs::HasKey("early"));
  Prefs::SetInt("kept", 9);

  // Switching to memory closes the file cleanly, and memory keeps nothing.
  Prefs::OpenInMemory();
  EXPECT_FALSE(Prefs::HasKey("kept"));
  Prefs::SetInt("lost", 1);
  Prefs::OpenInMemory();
  EXPECT_FALSE(Prefs::HasKey("lost"));

  Prefs::Open(tmp.path());
  EXPECT_EQ(Prefs::GetInt("kept"), 9);
  EXPECT_FALSE(Prefs::HasKey("lost"));
}

TEST(Prefs, UnusableFolderFallsBackToMemoryAndSaysProgressIsNotKept) {
  struct Case {
    const char* name;
    // Builds the unusable folder inside ROOT and returns it.
    fs::path (*make)(const fs::path& root);
  };
  const Case cases[] = {
      {"parent is a regular file",
       [](const fs::path& root) {
         WriteBytes(root / "not_a_folder", "x");
         return root / "not_a_folder" / "save";
       }},
      {"folder is a regular file",
       [](const fs::path& root) {
         WriteBytes(root / "save", "x");
         return root / "save";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    PrefsClosed guard;
    LogCapture log;
    const fs::path dir = c.make(tmp.path());

    auto report = Prefs::Open(dir);
    EXPECT_EQ(report.state, StoreState::InMemoryFallback);
    EXPECT_NE(report.message.find(dir.string()), std::string::npos) << report.message;
    EXPECT_NE(report.message.find("will not be kept"), std::string::npos) << report.message;
    EXPECT_TRUE(report.movedAside.empty());
    // Counted right after Open, so the single line comes from the opening and not from the writes
    // below.
    EXPECT_EQ(log.Count({"will not be kept"}), 1);

    // The session goes on in memory.
    EXPECT_TRUE(Prefs::IsOpen());
    Prefs::SetInt("score", 11);
    EXPECT_EQ(Prefs::GetInt("score"), 11);
    Prefs::Checkpoint();
    Prefs::Close();
    // Nothing was put in place of what made the folder unusable.
    EXPECT_FALSE(fs::is_regular_file(dir / "progress.db"));
  }
}

// Sets or clears one environment variable for a scope, putting the old value back.
class EnvOverride {
 public:
  // The old value is copied before the change, since the pointer from getenv may not outlive a
  // setenv. A null VALUE unsets the variable, which is a different case from an empty one.
  EnvOverride(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvOverride() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Not copied, so the name must outlive the object, as the literals passed below do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Prefs, DefaultDataDirFollowsXdgThenAnExistingHomeThenWorkingDir) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/srv/data", "/tmp", "/srv/data/ridgeline"},
      {nullptr, "/tmp", "/tmp/.local/share/ridgeline"},
      {"", "/tmp", "/tmp/.local/share/ridgeline"},
      {"relative/data", "/tmp", "/tmp/.local/share/ridgeline"},
      // A home that is not there is not made: the game makes its own folder only.
      {nullptr, "/nonexistent/home/pat", "ridgeline-data"},
      {nullptr, nullptr, "ridgeline-data"},
      {"", "", "ridgeline-data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.xdg ? c.xdg : "(unset)") +
                 " HOME=" + (c.home ? c.home : "(unset)"));
    EnvOverride xdg("XDG_DATA_HOME", c.xdg);
    EnvOverride home("HOME", c.home);
    EXPECT_EQ(platform::DefaultDataDir(), fs::path(c.expected));
  }
}

}  // namespace

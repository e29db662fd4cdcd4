// Which paths are the store's own files, however they are spelt or linked.
#include "platform/store/store_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "store_test_util.h"

namespace {

using namespace store_test;

TEST(StorePaths, EveryNameAndEveryRouteToAStoreFileIsCaught) {
  TempDir tmp;
  const fs::path dir = tmp.path() / "data";
  fs::create_directories(dir / "sub");
  for (const char* name : {"progress.db", "progress.db-wal", "progress.lock", "progress.db.corrupt-20270104-101010",
                           "ridgeline.log", "shot.png"})
    WriteBytes(dir / name, "x");
  fs::create_symlink(dir / "progress.db", tmp.path() / "link.png");
  fs::create_symlink(dir / "progress.db-journal", tmp.path() / "dangling.png");
  fs::create_symlink(dir, tmp.path() / "datalink");
  ASSERT_EQ(::link((dir / "progress.db").c_str(), (tmp.path() / "hard.png").c_str()), 0);

  struct Case {
    const char* name;
    fs::path path;
    std::string hit;  // the store file's name, empty when the path is not one
  };
  const Case cases[] = {
      {"the file itself", dir / "progress.db", "progress.db"},
      {"its log", dir / "progress.db-wal", "progress.db-wal"},
      {"its index, not made yet", dir / "progress.db-shm", "progress.db-shm"},
      {"its journal, not made yet", dir / "progress.db-journal", "progress.db-journal"},
      {"the lock", dir / "progress.lock", "progress.lock"},
      {"a file kept aside", dir / "progress.db.corrupt-20270104-101010", "progress.db.corrupt-20270104-101010"},
      {"another spelling", dir / "sub" / ".." / "." / "progress.db", "progress.db"},
      {"through a linked folder", tmp.path() / "datalink" / "progress.db-wal", "progress.db-wal"},
      {"a link to it", tmp.path() / "link.png", "progress.db"},
      {"a second name of it", tmp.path() / "hard.png", "progress.db"},
      {"a dangling link to the journal", tmp.path() / "dangling.png", "progress.db-journal"},
      {"the log beside it", dir / "ridgeline.log", ""},
      {"a picture beside it", dir / "shot.png", ""},
      {"a new picture beside it", dir / "new.png", ""},
      {"a store name in another folder", dir / "sub" / "progress.db", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<fs::path> hit = platform::StoreFileAt(dir, c.path);
    EXPECT_EQ(hit ? hit->filename().string() : "", c.hit);
  }
  // With no folder there is no store file to hit.
  EXPECT_FALSE(platform::StoreFileAt(tmp.path() / "none", tmp.path() / "none" / "progress.db"));
}

}  // namespace

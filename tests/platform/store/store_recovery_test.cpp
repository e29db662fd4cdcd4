// Faults on disk: damaged files, a busy file, and a second copy of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/store/prefs.h"
#include "platform/store/sqlite_store.h"
#include "store_test_util.h"

namespace {

using platform::Prefs;
using platform::StoreState;
using platform::store_detail::OpenError;
using platform::store_detail::QuickCheckFile;
using platform::store_detail::SqliteStore;
using platform::store_detail::WriteLock;
using namespace store_test;

enum class Damage {
  Garbage,   // no SQLite header at all
  Pages,     // table pages overwritten: reading the rows fails
  FreeList,  // the header's free-page list points into the table: rows still read,
             // only quick_check can tell
};

// Builds FILE with the given damage and returns its bytes.
std::string DamagedFile(const fs::path& file, Damage damage) {
  if (damage == Damage::Garbage) {
    std::string bytes = Garbage(10000, 1);
    WriteBytes(file, bytes);
    return bytes;
  }
  {
    SqliteStore store;
    EXPECT_EQ(store.OpenFile(file).error, OpenError::None);
    for (int i = 0; i < 1000; ++i) store.Set("mission." + std::to_string(i) + std::string(40, 'x'), i);
  }
  std::string bytes = ReadBytes(file);
  EXPECT_GT(bytes.size(), 8u * 4096u);
  if (damage == Damage::Pages) {
    std::string noise = Garbage(4 * 4096, 99);
    bytes.replace(2 * 4096, noise.size(), noise);
  } else {
    // First free-list trunk page = 2, free-page count = 3 (big-endian, header offset 32).
    bytes.replace(32, 8, std::string("\0\0\0\2\0\0\0\3", 8));
  }
  WriteBytes(file, bytes);
  return bytes;
}

TEST(StoreRecovery, DamagedFileIsMovedAsideByteForByteAndAFreshStoreStarts) {
  struct Case {
    const char* name;
    Damage damage;
    bool withWal;  // a write-ahead log left beside it
  };
  const Case cases[] = {
      {"garbage bytes", Damage::Garbage, false},
      {"garbage bytes with a log beside it", Damage::Garbage, true},
      {"damaged table pages", Damage::Pages, false},
      {"damaged free-page list", Damage::FreeList, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    PrefsClosed guard;
    LogCapture log;
    const fs::path file = tmp.path() / "progress.db";
    const std::string damaged = DamagedFile(file, c.damage);
    const std::string wal = Garbage(3000, 2);
    if (c.withWal) WriteBytes(tmp.path() / "progress.db-wal", wal);
    ASSERT_FALSE(QuickCheckFile(file));

    auto report = Prefs::Open(tmp.path());
    EXPECT_EQ(report.state, StoreState::File);
    ASSERT_FALSE(report.movedAside.empty());
    EXPECT_EQ(report.movedAside.parent_path(), tmp.path());
    EXPECT_EQ(report.movedAside.filename().string().rfind("progress.db.corrupt-", 0), 0u);
    EXPECT_TRUE(SameBytes(ReadBytes(report.movedAside), damaged));
    if (c.withWal) {
      fs::path movedWal = report.movedAside;
      movedWal += "-wal";
      EXPECT_TRUE(SameBytes(ReadBytes(movedWal), wal));
    }
    EXPECT_NE(report.message.find(report.movedAside.string()), std::string::npos) << report.message;
    EXPECT_EQ(log.Count({report.movedAside.string()}), 1);

    // The fresh store holds nothing of the old one and keeps what is written now.
    EXPECT_TRUE(Prefs::All().empty());
    Prefs::SetInt("after", 8);
    Prefs::Close();
    EXPECT_TRUE(QuickCheckFile(file));
    report = Prefs::Open(tmp.path());
    EXPECT_TRUE(report.movedAside.empty());
    EXPECT_EQ(Prefs::GetInt("after"), 8);
  }
}

TEST(StoreRecovery, SecondDamageNeverOverwritesTheFirstMovedFile) {
  TempDir tmp;
  PrefsClosed guard;
  LogCapture log;
  const fs::path file = tmp.path() / "progress.db";
  const std::string first = Garbage(5000, 10);
  const std::string second = Garbage(7000, 11);

  WriteBytes(file, first);
  auto one = Prefs::Open(tmp.path()).movedAside;
  Prefs::SetInt("k", 1);
  Prefs::Close();
  // Usually within the same second, so the timestamped name is already taken.
  WriteBytes(file, second);
  auto two = Prefs::Open(tmp.path()).movedAside;
  Prefs::Close();

  ASSERT_FALSE(one.empty());
  ASSERT_FALSE(two.empty());
  EXPECT_NE(one, two);
  EXPECT_TRUE(SameBytes(ReadBytes(one), first));
  EXPECT_TRUE(SameBytes(ReadBytes(two), second));
  int moved = 0;
  for (const auto& entry : fs::directory_iterator(tmp.path())) {
    const std::string name = entry.path().filename().string();
    moved += name.rfind("progress.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
             name.find("-shm") == std::string::npos;
  }
  EXPECT_EQ(moved, 2);
}

TEST(StoreRecovery, BusyWriteStaysInCacheLogsOnceAndIsSavedWhenTheFileFrees) {
  TempDir tmp;
  LogCapture log;
  const fs::path file = tmp.path() / "progress.db";
  {
    SqliteStore store;
    ASSERT_EQ(store.OpenFile(file, {.busyTimeoutMs = 30}).error, OpenError::None);
    EXPECT_TRUE(store.Set("before", 1));
    {
      WriteLock other(file);
      ASSERT_TRUE(other.Held());
      EXPECT_FALSE(store.Set("during", 3));
      EXPECT_FALSE(store.Set("during.too", 4));
      EXPECT_FALSE(store.Set("before", 2));
      EXPECT_EQ(store.Get("during"), 3);
      EXPECT_EQ(store.Get("before"), 2);
      EXPECT_EQ(store.PendingCount(), 3u);
      // A failing disk fails every write; the log says so once, not per write.
      EXPECT_EQ(log.Count({"could not save", "\"during\""}), 1);
      EXPECT_EQ(log.Count({"could not save"}), 1);
    }
    // Rewriting the same value of a pending key still has to reach the file.
    EXPECT_TRUE(store.Set("during", 3));
    EXPECT_EQ(store.PendingCount(), 2u);
    EXPECT_EQ(log.Count({"works again", "3 failed"}), 1);
    store.Checkpoint();
    EXPECT_EQ(store.PendingCount(), 0u);
  }
  SqliteStore reopened;
  ASSERT_EQ(reopened.OpenFile(file).error, OpenError::None);
  EXPECT_EQ(reopened.Get("before"), 2);
  EXPECT_EQ(reopened.Get("during"), 3);
  EXPECT_EQ(reopened.Get("during.too"), 4);
}

TEST(StoreRecovery, BatchOnABusyFileFailsWholeAndIsSavedAsOneSetLater) {
  TempDir tmp;
  LogCapture log;
  const fs::path file = tmp.path() / "progress.db";
  auto onDisk = [&](const std::string& key) {
    SqliteStore reader;
    EXPECT_EQ(reader.OpenFile(file).error, OpenError::None);
    return reader.Has(key) ? reader.Get(key) : -1;
  };
  SqliteStore store;
  ASSERT_EQ(store.OpenFile(file, {.busyTimeoutMs = 30}).error, OpenError::None);
  ASSERT_TRUE(store.SetBatch({{"Earnings", 500}, {"gun2", 0}}));
  {
    WriteLock other(file);
    ASSERT_TRUE(other.Held());
    // A purchase: cash down and the rifle owned, or neither.
    EXPECT_FALSE(store.SetBatch({{"Earnings", 200}, {"gun2", 1}, {"Earnings", 150}}));
    EXPECT_EQ(store.Get("Earnings"), 150);
    EXPECT_EQ(store.Get("gun2"), 1);
    EXPECT_EQ(store.PendingCount(), 2u);
  }
  EXPECT_EQ(onDisk("Earnings"), 500);
  EXPECT_EQ(onDisk("gun2"), 0);
  store.Checkpoint();
  EXPECT_EQ(store.PendingCount(), 0u);
  EXPECT_EQ(onDisk("Earnings"), 150);
  EXPECT_EQ(onDisk("gun2"), 1);
  // Unchanged pairs write nothing, and an empty batch is no write at all.
  EXPECT_TRUE(store.SetBatch({{"Earnings", 150}}));
  EXPECT_TRUE(store.SetBatch({}));
  EXPECT_EQ(log.Count({"could not save"}), 1);
}

TEST(StoreRecovery, LogFoldsBackByItselfSoItStaysSmallOverALongSession) {
  TempDir tmp;
  LogCapture log;
  const fs::path file = tmp.path() / "progress.db";
  const fs::path wal = tmp.path() / "progress.db-wal";
  SqliteStore store;
  ASSERT_EQ(store.OpenFile(file).error, OpenError::None);
  std::uintmax_t largest = 0;
  for (int i = 0; i < 5000; ++i) {
    ASSERT_TRUE(store.Set("score." + std::to_string(i % 500), i));
    std::error_code ec;
    if (i % 50 == 0) largest = std::max(largest, fs::file_size(wal, ec));
  }
  EXPECT_LT(largest, 400u * 1024u);
  store.Checkpoint();
  EXPECT_EQ(fs::file_size(wal), 0u) << "a checkpoint leaves nothing to replay";
}

TEST(StoreRecovery, TwoConnectionsOnOneFileBothPersist) {
  TempDir tmp;
  LogCapture log;
  const fs::path file = tmp.path() / "progress.db";
  {
    SqliteStore a;
    SqliteStore b;
    ASSERT_EQ(a.OpenFile(file).error, OpenError::None);
    ASSERT_EQ(b.OpenFile(file).error, OpenError::None);
    for (int i = 0; i < 50; ++i) {
      EXPECT_TRUE(a.Set("a." + std::to_string(i), i));
      EXPECT_TRUE(b.Set("b." + std::to_string(i), -i));
      if (i == 25) b.Checkpoint();  // a checkpoint while the other is writing
    }

    // The cache is not re-read: A does not see B's later write and skips a write
    // it believes equal, so B's value stands. A write that changes A's view goes through.
    EXPECT_TRUE(a.Set("shared", 5));
    EXPECT_TRUE(b.Set("shared", 7));
    EXPECT_EQ(a.Get("shared"), 5);
    EXPECT_TRUE(a.Set("shared", 5));
    EXPECT_TRUE(a.Set("shared.changed", 1));
    EXPECT_TRUE(b.Set("shared.changed", 2));
    EXPECT_TRUE(a.Set("shared.changed", 3));
  }
  EXPECT_TRUE(QuickCheckFile(file));
  SqliteStore reopened;
  ASSERT_EQ(reopened.OpenFile(file).error, OpenError::None);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(reopened.Get("a." + std::to_string(i)), i);
    EXPECT_EQ(reopened.Get("b." + std::to_string(i)), -i);
  }
  EXPECT_EQ(reopened.Get("shared"), 7);
  EXPECT_EQ(reopened.Get("shared.changed"), 3);
  EXPECT_EQ(reopened.All().size(), 102u);
  EXPECT_EQ(log.Count({"could not"}), 0);
}

}  // namespace

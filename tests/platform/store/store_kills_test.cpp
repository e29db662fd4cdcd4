// The kill record beside the saved values: rows kept whole and in order across
// starts, written with their values in one transaction, and a row that could
// not be saved at once saved later exactly once.
#include <gtest/gtest.h>

#include <memory>

#include "platform/store/sqlite_store.h"
#include "store_test_util.h"

namespace {

using platform::KillRow;
using platform::StoreState;
using platform::store_detail::OpenStoreIn;
using platform::store_detail::SqliteStore;
using platform::store_detail::StoreOptions;
using platform::store_detail::WriteLock;
using namespace store_test;

// Checks that kills and best shots survive a restart, and that a record refused by a locked file
// is saved later, in order and once. The tests on files write through a store in an inner block,
// let it close at the end of that block, and read back through a second store, so the comparison
// is with the file and not with the first store's memory. A WriteLock on progress.db stages the
// refusal: the store keeps the data pending, still shows it to the session, and saves it with the
// next write or checkpoint.
KillRow Row(const char* species, const char* zone, double distance, int rifle) {
  // Text that would break a statement built by hand rides in the scene name.
  return {species, zone, distance, rifle, 0.25, "Level5'); DROP TABLE kills;--", "Stag", 3, 1798000000};
}

TEST(StoreKills, RowsComeBackWholeAndInOrderWithTheirValues) {
  TempDir tmp;
  {
    SqliteStore store;
    ASSERT_EQ(OpenStoreIn(tmp.path(), store).state, StoreState::File);
    EXPECT_TRUE(store.AppendKill(Row("Stag", "head", 64.25, 2), {{"StatKills", 1}, {"Earnings", 50}}));
    EXPECT_TRUE(store.AppendKill(Row("Wolf", "body", 120.5, 7), {}));
    EXPECT_EQ(store.Kills().size(), 2u);
  }
  SqliteStore store;
  auto report = OpenStoreIn(tmp.path(), store);
  ASSERT_EQ(report.state, StoreState::File) << report.message;
  EXPECT_TRUE(report.movedAside.empty()) << "a store with kills is still ours";
  // The distances 64.25 and 120.5 have exact binary forms, so whole rows can be compared without a
  // tolerance.
  EXPECT_EQ(store.Kills(), (std::vector<KillRow>{Row("Stag", "head", 64.25, 2), Row("Wolf", "body", 120.5, 7)}));
  EXPECT_EQ(store.Get("StatKills"), 1);
  EXPECT_EQ(store.Get("Earnings"), 50);
}

TEST(StoreKills, ABusyFileKeepsTheKillAndItsValuesForLaterAndSavesThemOnce) {
  TempDir tmp;
  LogCapture log;
  {
    SqliteStore store;
    ASSERT_EQ(OpenStoreIn(tmp.path(), store, StoreOptions{50}).state, StoreState::File);
    // Saved before the lock is taken, so the final order covers a kill from before, during and
    // after the refusal.
    ASSERT_TRUE(store.AppendKill(Row("Stag", "body", 30, 1), {}));
    {
      WriteLock lock(tmp.path() / "progress.db");
      ASSERT_TRUE(lock.Held());
      // False means not yet in the file, not lost: the kill and its value wait in the store.
      EXPECT_FALSE(store.AppendKill(Row("Boar", "head", 80, 3), {{"StatKills", 2}}));
      EXPECT_EQ(store.PendingCount(), 2u) << "the row and its value";
      EXPECT_EQ(store.Kills().size(), 2u) << "the session still sees the kill";
    }
    // The next kill takes the waiting one with it, in order.
    EXPECT_TRUE(store.AppendKill(Row("Duck", "body", 45, 1), {}));
    EXPECT_EQ(store.PendingCount(), 0u);
    // Nothing is waiting by now, so this must not write the Boar row a second time.
    store.Checkpoint();
  }
  SqliteStore store;
  ASSERT_EQ(OpenStoreIn(tmp.path(), store).state, StoreState::File);
  EXPECT_EQ(store.Kills(),
            (std::vector<KillRow>{Row("Stag", "body", 30, 1), Row("Boar", "head", 80, 3), Row("Duck", "body", 45, 1)}));
  // This value came with the refused kill, so 2 shows that it was carried along with its row.
  EXPECT_EQ(store.Get("StatKills"), 2);
}

TEST(StoreKills, InMemoryTheSessionKeepsItsKills) {
  SqliteStore store;
  store.OpenMemory();
  EXPECT_TRUE(store.AppendKill(Row("Stag", "head", 10, 1), {{"StatKills", 1}}));
  EXPECT_EQ(store.Kills().size(), 1u);
  EXPECT_EQ(store.Get("StatKills"), 1);
  store.Close();
  EXPECT_TRUE(store.Kills().empty());
}

}  // namespace

namespace {

TEST(StoreBestShots, KeptPerLevelReplacedWholeAndListedLongestFirstAcrossStarts) {
  TempDir tmp;
  // The length is given because a plain C string would end at the leading zero byte. It counts 1 +
  // 6 + 1 + 6 = 14 bytes.
  const std::string blob("\0replay\xff bytes", 14);  // a replay is bytes, zeros included
  {
    SqliteStore store;
    ASSERT_EQ(OpenStoreIn(tmp.path(), store).state, StoreState::File);
    EXPECT_TRUE(store.SetBestShot("Stag 1", 40, "old"));
    EXPECT_TRUE(store.SetBestShot("Wolf 2", 90, "wolf"));
    // Replaces the first shot, distance and replay together, so three writes leave two entries.
    EXPECT_TRUE(store.SetBestShot("Stag 1", 64.5, blob));
  }
  SqliteStore store;
  auto report = OpenStoreIn(tmp.path(), store);
  ASSERT_EQ(report.state, StoreState::File) << report.message;
  EXPECT_TRUE(report.movedAside.empty()) << "a store with best shots is still ours";
  // Ordered by distance, 90 before 64.5, although Stag 1 comes first by name and was written last.
  EXPECT_EQ(store.BestShots(), (std::vector<platform::BestShotInfo>{{"Wolf 2", 90}, {"Stag 1", 64.5}}));
  EXPECT_EQ(store.BestShotReplay("Stag 1"), blob);
  EXPECT_FALSE(store.BestShotReplay("Duck 1").has_value());
}

TEST(StoreBestShots, ABusyFileKeepsTheShotForTheSessionAndSavesItWithTheNextWrite) {
  TempDir tmp;
  LogCapture log;
  {
    SqliteStore store;
    ASSERT_EQ(OpenStoreIn(tmp.path(), store, StoreOptions{50}).state, StoreState::File);
    {
      WriteLock lock(tmp.path() / "progress.db");
      ASSERT_TRUE(lock.Held());
      EXPECT_FALSE(store.SetBestShot("Boar 3", 75, "boar"));
      EXPECT_EQ(store.PendingCount(), 1u);
      EXPECT_EQ(store.BestShotReplay("Boar 3"), "boar") << "the session still has it";
    }
    // A checkpoint alone saves the waiting shot once the lock is gone; no new shot is needed.
    store.Checkpoint();
    EXPECT_EQ(store.PendingCount(), 0u);
  }
  SqliteStore store;
  ASSERT_EQ(OpenStoreIn(tmp.path(), store).state, StoreState::File);
  EXPECT_EQ(store.BestShotReplay("Boar 3"), "boar");
}

}  // namespace

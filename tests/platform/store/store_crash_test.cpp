// The game killed mid-write, over and over: nothing acknowledged may be lost and
// the file must stay sound.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/sqlite_store.h"
#include "store_test_util.h"

namespace {

using platform::StoreState;
using platform::store_detail::OpenError;
using platform::store_detail::OpenStoreIn;
using platform::store_detail::QuickCheckFile;
using platform::store_detail::SqliteStore;
using namespace store_test;

std::string RoundKey(int round, int i) { return "round" + std::to_string(round) + "." + std::to_string(i); }
std::string LatestKey(int round) { return "round" + std::to_string(round) + ".latest"; }
// A purchase-sized set: several keys that must land together.
constexpr int kBatchKeys = 6;
std::string BatchKey(int round, int i, int k) {
  // Long keys make each set span pages, so a torn set would show.
  return RoundKey(round, i) + "." + std::to_string(k) + std::string(300, 'b');
}

enum class Mode {
  Single,              // even steps add a key, odd steps overwrite one
  Batch,               // each step one all-or-nothing set
  BatchAndCheckpoint,  // each set followed by a truncating checkpoint
  Kill,                // each step a kill row with its counter
};
constexpr int kModes = 4;
Mode ModeOf(int round) { return static_cast<Mode>(round % kModes); }
// Step I of ROUND's kills: the round in the species, the step in the rifle.
platform::KillRow KillOf(int round, int i) {
  return {
      "round" + std::to_string(round), i % 2 ? "head" : "body", 10.0 + i, i, 0.5, "Level5", "Stag", 3, 1798000000 + i};
}

// The child writes step after step until killed, and reports each step on the
// pipe only once SQLite has committed it. In checkpoint rounds it also reports
// -1 - i before the checkpoint after step i, so the parent can tell that a kill
// landed inside one.
[[noreturn]] void WriteUntilKilled(const fs::path& dir, int round, int ackFd) {
  SqliteStore store;
  // The game's own way in, so the log each kill leaves is judged as at a real start.
  if (OpenStoreIn(dir, store).state != StoreState::File) _exit(2);
  auto ack = [&](int value) {
    if (write(ackFd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) _exit(4);
  };
  for (int i = 0;; ++i) {
    bool ok = true;
    if (ModeOf(round) == Mode::Single) {
      ok = (i % 2 == 0) ? store.Set(RoundKey(round, i), i) : store.Set(LatestKey(round), i);
    } else if (ModeOf(round) == Mode::Kill) {
      ok = store.AppendKill(KillOf(round, i), {{LatestKey(round), i}});
    } else {
      std::vector<std::pair<std::string, int>> set;
      for (int k = 0; k < kBatchKeys; ++k) set.emplace_back(BatchKey(round, i, k), i);
      set.emplace_back(LatestKey(round), i);
      ok = store.SetBatch(set);
    }
    if (!ok) _exit(3);
    if (ModeOf(round) == Mode::BatchAndCheckpoint) {
      ack(-1 - i);
      store.Checkpoint();
    }
    ack(i);
  }
}

TEST(StoreCrash, EveryAcknowledgedWriteSurvivesSigkill) {
  TempDir tmp;
  LogCapture log;
  const fs::path file = tmp.path() / "progress.db";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delayMs(1, 20);

  constexpr int kRounds = 20;
  std::vector<int> lastAck(kRounds, -1);
  int killsInCheckpoint = 0;
  for (int round = 0; round < kRounds; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0) << std::strerror(errno);
    pid_t child = fork();
    ASSERT_GE(child, 0) << std::strerror(errno);
    if (child == 0) {
      close(fds[0]);
      WriteUntilKilled(tmp.path(), round, fds[1]);
    }
    close(fds[1]);
    // Most rounds wait for the first acknowledged write, so even a slow machine
    // kills children mid-write; every fourth may kill one while it opens.
    if (round % 4 != 0) {
      pollfd ready{fds[0], POLLIN, 0};
      ASSERT_EQ(poll(&ready, 1, 5000), 1) << "child never acknowledged a write";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself with code " << WEXITSTATUS(status);

    // Acks are 4-byte writes, atomic on a pipe; the last one read is the last acknowledged.
    std::string acks;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) acks.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    ASSERT_EQ(acks.size() % sizeof(int), 0u);
    bool inCheckpoint = false;
    for (std::size_t at = 0; at < acks.size(); at += sizeof(int)) {
      int i;
      std::memcpy(&i, acks.data() + at, sizeof i);
      if (i < 0) {
        ASSERT_EQ(-1 - i, lastAck[round] + 1) << "acks out of order in round " << round;
        inCheckpoint = true;
        continue;
      }
      ASSERT_EQ(i, lastAck[round] + 1) << "acks out of order in round " << round;
      lastAck[round] = i;
      inCheckpoint = false;
    }
    // A set committed just before a checkpoint the kill cut short counts as acknowledged.
    if (inCheckpoint) {
      ++lastAck[round];
      ++killsInCheckpoint;
    }
  }

  ASSERT_TRUE(QuickCheckFile(file));
  SqliteStore store;
  auto report = OpenStoreIn(tmp.path(), store);
  ASSERT_EQ(report.state, StoreState::File) << report.message;
  // Every log a kill left behind was this file's own and was replayed, never refused.
  EXPECT_TRUE(report.movedAside.empty() && report.logMovedAside.empty()) << report.message;
  EXPECT_EQ(log.Count({"leftover"}), 0);
  int acknowledged = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round) + ", last ack " + std::to_string(lastAck[round]));
    const int last = lastAck[round];
    acknowledged += last + 1;
    if (ModeOf(round) == Mode::Single) {
      for (int i = 0; i <= last; i += 2) {
        ASSERT_TRUE(store.Has(RoundKey(round, i))) << i;
        EXPECT_EQ(store.Get(RoundKey(round, i)), i);
      }
      // The write in flight at the kill may or may not have landed; nothing later can have.
      EXPECT_FALSE(store.Has(RoundKey(round, last + 2 + (last + 2) % 2)));
      if (last >= 1) {
        const int latestAcked = last % 2 == 1 ? last : last - 1;
        const int latest = store.Get(LatestKey(round));
        const bool inFlight = last % 2 == 0 && latest == last + 1;
        EXPECT_TRUE(latest == latestAcked || inFlight) << latest;
      }
      continue;
    }
    if (ModeOf(round) == Mode::Kill) {
      // Every acknowledged kill there once and in order, the one in flight at most
      // once, and its counter landed with it.
      std::vector<int> steps;
      for (const platform::KillRow& row : store.Kills())
        if (row.species == "round" + std::to_string(round)) {
          EXPECT_EQ(row, KillOf(round, row.rifle));
          steps.push_back(row.rifle);
        }
      ASSERT_TRUE(steps.size() == static_cast<std::size_t>(last + 1) ||
                  steps.size() == static_cast<std::size_t>(last + 2))
          << steps.size() << " rows";
      for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], static_cast<int>(i)) << "lost or doubled";
      if (!steps.empty()) {
        EXPECT_EQ(store.Get(LatestKey(round)), steps.back());
      }
      continue;
    }
    // Every acknowledged set whole; the one in flight whole or not at all.
    for (int i = 0; i <= last + 1; ++i) {
      int present = 0;
      for (int k = 0; k < kBatchKeys; ++k) {
        present += store.Has(BatchKey(round, i, k)) && store.Get(BatchKey(round, i, k)) == i;
      }
      if (i <= last) EXPECT_EQ(present, kBatchKeys) << "set " << i;
      else EXPECT_TRUE(present == 0 || present == kBatchKeys) << "torn set " << i << ": " << present;
    }
    EXPECT_FALSE(store.Has(BatchKey(round, last + 2, 0)));
    if (last >= 0) {
      const int latest = store.Get(LatestKey(round));
      EXPECT_TRUE(latest == last || latest == last + 1) << latest;
    }
  }
  // Without any acknowledged write the test would prove nothing.
  EXPECT_GT(acknowledged, kRounds);
  std::printf("%d of %d checkpoint rounds were killed inside a checkpoint\n", killsInCheckpoint, kRounds / kModes);
}

}  // namespace

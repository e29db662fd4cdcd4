// A won mission killed at every write it makes, one run per write: after each
// restart the win (its cash, the next level opened, the win counted) must be
// there whole or not at all, and whatever the mission saved before the win (the
// kill's row, the best shot) must be there whenever the win is.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "kit/test_game.h"
#include "mission/hunt_record.h"
#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "progress/campaign_progress.h"
#include "platform/store/sqlite_store.h"
#include "scenes/rigs/mission_rig.h"
#include "platform/store/store_test_util.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

constexpr int kCashBefore = 1000;

// A track level (its completion key opens the next) and a campaign level (the
// map's "LastLevel" moves on and the map's reward is paid).
struct Win {
  const char* name;
  int campaignLevel;  // 0 for the stag track's level 2
  const char* progressKey;
  int progressBefore, progressAfter;
  const char* wonKey;
};
constexpr Win kWins[] = {
    {"a track level", 0, "StagLevelCompleted", 1, 3, "StatWon.Stag"},
    {"a campaign level", 2, "LastLevel", 3, 4, "StatWon.Campaign"},
};

struct Saved {
  int cash = 0, completed = 0, won = 0;
  std::size_t kills = 0, bestShots = 0;
  bool sound = false;
};

Saved ReadBack(const fs::path& dir, const Win& win) {
  platform::store_detail::SqliteStore store;
  Saved s;
  if (platform::store_detail::OpenStoreIn(dir, store).state != platform::StoreState::File) return s;
  s.cash = store.Get("Earnings");
  s.completed = store.Get(win.progressKey);
  s.won = store.Get(win.wonKey);
  s.kills = store.Kills().size();
  s.bestShots = store.BestShots().size();
  store.Close();
  s.sound = platform::store_detail::QuickCheckFile(dir / "progress.db");
  return s;
}

// Stag level 2 in its scene, one head-shot stag, a best shot kept, the win:
// the writes a player's won mission makes, in the order the game makes them.
// With DIEAT > 0 the DIEAT-th write kills the process; otherwise the run ends
// by itself and reports on FD how many writes it made.
[[noreturn]] void PlayWonMission(const fs::path& dir, const Win& win, long dieAt, int fd) {
  testkit::TestGame game;
  platform::store_detail::DieAtWrite(0);  // connections opened from here are counted
  if (platform::Prefs::Open(dir).state != platform::StoreState::File) _exit(2);
  progress::campaignLevelInPlay = win.campaignLevel;
  GUI_Controller::Reward = 400;  // as the campaign map's Play leaves it
  GUI_Controller::time_Limit = 25;
  GUI_Controller::hint = "Hunt a stag.";
  DragonCounter::totalanimals = 1;
  game.LoadBuilder("Level3", 3, [](platform::Scene&) { BuildMissionRig(); });
  game.Frames(1);
  platform::store_detail::DieAtWrite(dieAt);
  const auto start = testkit::TestGame::CanvasPoint(GUI_Controller::kStartButton, 1024, 728);
  game.Tap(start.x, start.y);
  game.Seconds(1);
  HuntRecord::CountKill("Stag", record::KillZone::Head);
  DragonCounter::headshoots = 1;
  record::KillReplay take;
  take.scene = "Level3";
  take.track = win.campaignLevel > 0 ? "Campaign" : "Stag";
  take.level = 2;
  take.species = "Stag";
  take.distance = 140;
  take.frames.resize(3);
  if (!HuntRecord::OfferBestShot(take)) _exit(3);
  game.Seconds(3);
  if (!GUI_Controller::missionsuccess) _exit(4);
  platform::Prefs::Close();
  const long writes = platform::store_detail::DieAtWrite(0);
  if (write(fd, &writes, sizeof writes) != static_cast<ssize_t>(sizeof writes)) _exit(5);
  _exit(0);
}

// Runs the mission in a child on a copy of the store in FROM; true when the
// child was killed at its write, false when it ran to the end.
bool RunChild(const fs::path& dir, const Win& win, long dieAt, long& writes) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0) << std::strerror(errno);
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    PlayWonMission(dir, win, dieAt, fds[1]);
  }
  close(fds[1]);
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  if (read(fds[0], &writes, sizeof writes) != static_cast<ssize_t>(sizeof writes)) writes = -1;
  close(fds[0]);
  if (WIFSIGNALED(status)) {
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    return true;
  }
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the mission did not run as planned";
  return false;
}

fs::path FreshStoreIn(const fs::path& dir) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  platform::store_detail::SqliteStore store;
  EXPECT_EQ(platform::store_detail::OpenStoreIn(dir, store).state, platform::StoreState::File);
  store.SetBatch(
      {{"Earnings", kCashBefore}, {"StagLevelCompleted", 1}, {"LastLevel", 3}, {"Staglevel2", 1}, {"FX", 1}});
  store.Close();
  return dir;
}

TEST(WonMissionCrash, AWinKilledAtAnyWriteIsWholeOrAbsent) {
  store_test::TempDir tmp;
  store_test::LogCapture log;
  for (const Win& win : kWins) {
    SCOPED_TRACE(win.name);
    long writes = 0;
    ASSERT_FALSE(RunChild(FreshStoreIn(tmp.path() / "whole"), win, 0, writes));
    const Saved whole = ReadBack(tmp.path() / "whole", win);
    ASSERT_GT(whole.cash, kCashBefore);
    ASSERT_EQ(whole.completed, win.progressAfter);
    ASSERT_EQ(whole.won, 1);
    ASSERT_EQ(whole.kills, 1u);
    ASSERT_EQ(whole.bestShots, 1u);
    ASSERT_GT(writes, 3) << "the mission should write a few times";

    int absent = 0, present = 0;
    for (long n = 1; n <= writes; ++n) {
      SCOPED_TRACE("killed at write " + std::to_string(n) + " of " + std::to_string(writes));
      const fs::path dir = FreshStoreIn(tmp.path() / ("at" + std::to_string(n)));
      long unused = 0;
      ASSERT_TRUE(RunChild(dir, win, n, unused)) << "the run made fewer writes than the first";
      const Saved s = ReadBack(dir, win);
      EXPECT_TRUE(s.sound);
      const bool none = s.cash == kCashBefore && s.completed == win.progressBefore && s.won == 0;
      const bool all = s.cash == whole.cash && s.completed == whole.completed && s.won == whole.won;
      EXPECT_TRUE(none || all) << "cash " << s.cash << ", " << win.progressKey << " " << s.completed << ", won "
                               << s.won;
      if (all) {
        EXPECT_EQ(s.kills, 1u) << "a win without its kill";
        EXPECT_EQ(s.bestShots, 1u) << "a win without its best shot";
      }
      (all ? present : absent) += 1;
      fs::remove_all(dir);
    }
    // The sweep reaches both sides: kills before the win's save and after it.
    EXPECT_GT(absent, 0);
    EXPECT_GT(present, 0);
    RecordProperty(std::string("writes of ") + win.name, static_cast<int>(writes));
  }
}

}  // namespace

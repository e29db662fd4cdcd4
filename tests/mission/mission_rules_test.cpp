// The mission's rules as tables: rewards, cash, completion keys, kill targets, the clock.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>

#include "mission/mission_rules.h"

using namespace game;
using namespace game::rules;

TEST(MissionRules, Rewards) {
  const int max = std::numeric_limits<int>::max();
  const int min = std::numeric_limits<int>::min();
  struct Case {
    bool success;
    int head, body, plain, timeCount;
    Reward expected;
  };
  const Case cases[] = {
      {true, 2, 1, 0, 12, {100, 25, 120, 245}},  // two head shots, one body shot, 12 s left
      {true, 0, 0, 2, 0, {0, 50, 0, 50}},
      {false, 0, 0, 3, 0, {0, 0, 0, 150}},     // time-out after three plain kills
      {false, 0, 0, 1, 7, {0, 0, 70, 120}},    // health ran out with time left
      {false, 0, 0, 0, -2, {0, 0, -20, -20}},  // the clock overshot: nothing to pay
      // Counters and clocks set near the limits hold there rather than wrapping round.
      {true, max, max, max, max, {max, max, max, max}},
      {true, 1, 0, 0, min, {50, 0, min, min + 50}},
      {false, 0, 0, max, max, {0, 0, max, max}},
      {false, 0, 0, max, min, {0, 0, min, max}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << (&c - cases));
    Reward r = c.success ? SuccessReward(c.head, c.body, c.plain, c.timeCount) : FailureReward(c.plain, c.timeCount);
    EXPECT_EQ(r.headbonus, c.expected.headbonus);
    EXPECT_EQ(r.otherbonus, c.expected.otherbonus);
    EXPECT_EQ(r.bonus, c.expected.bonus);
    EXPECT_EQ(r.total, c.expected.total);
  }
}

TEST(MissionRules, CountsAndTheClockHoldAtTheLimits) {
  const int max = std::numeric_limits<int>::max();
  const int min = std::numeric_limits<int>::min();
  EXPECT_EQ(CountOneMore(4), 5);
  EXPECT_EQ(CountOneMore(max), max);
  EXPECT_EQ(KillsShown(1, 2, 3), 6);
  EXPECT_EQ(KillsShown(max, max, 1), max);
  EXPECT_EQ(SecondsLeft(23, 105, 100), 18);
  EXPECT_EQ(SecondsLeft(max, min, 0), max);
  EXPECT_EQ(SecondsLeft(min, max, 0), min);
  EXPECT_TRUE(StagTargetMet(max, max, max));
  EXPECT_FALSE(StagTargetMet(min, min, 0));
}

TEST(MissionRules, AFailureSaysWhy) {
  struct Case {
    float health;
    int timeCount;
    const char* reason;
  };
  for (const Case& c : {Case{0, 5, "You were killed"}, Case{-3, 0, "You were killed"}, Case{40, 0, "Time is up"},
                        Case{40, -1, "Time is up"}, Case{40, 7, ""}}) {
    EXPECT_EQ(FailureReason(c.health, c.timeCount), c.reason) << c.health << " health, " << c.timeCount << " s";
  }
}

TEST(MissionRules, BoardFiguresCountUpAndSettle) {
  const int max = std::numeric_limits<int>::max();
  struct Case {
    const char* what;
    int from, to;
    double seconds;
    int lowest, highest;  // what may show
  } cases[] = {
      {"at first sight", 0, 220, 0, 0, 0},
      {"half way", 0, 220, kCountUpSeconds / 2, 111, 219},  // eased: past the middle by half time
      {"done", 0, 220, kCountUpSeconds, 220, 220},
      {"long after", 0, 220, 60, 220, 220},
      {"cash from what was there", 5000, 5220, kCountUpSeconds / 4, 5001, 5219},
      {"nothing to count", 300, 300, 0.1, 300, 300},
      {"a clock gone back", 0, 220, -1, 0, 0},
      {"to the top of the range", 0, max, kCountUpSeconds * 0.9, max / 2, max},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int shown = CountedUp(c.from, c.to, c.seconds);
    EXPECT_GE(shown, c.lowest);
    EXPECT_LE(shown, c.highest);
  }
  // It never goes back down as time passes.
  int last = 0;
  for (double t = 0; t <= kCountUpSeconds + 0.1; t += 1.0 / 60) {
    const int now = CountedUp(0, 977, t);
    EXPECT_GE(now, last) << t;
    last = now;
  }
  EXPECT_EQ(last, 977);
}

TEST(MissionRules, EveryTrackLevelIsTestedInExactlyOneScene) {
  std::map<std::string, int> seen;
  for (const char* scene : {"Level1", "Level2", "Level3", "Level4", "Level5", "Level6"})
    for (const std::string& key : LevelKeysTestedIn(scene)) {
      ++seen[key];
      EXPECT_TRUE(keys::ParseLevelKey(key).has_value()) << key;
    }
  EXPECT_EQ(seen.size(), 48u);
  for (auto& [key, n] : seen) EXPECT_EQ(n, 1) << key;
  EXPECT_TRUE(LevelKeysTestedIn("Level8").empty());
  EXPECT_TRUE(LevelKeysTestedIn("CampaignMap").empty());
}

TEST(MissionRules, CompletionRaisesByScene) {
  struct Case {
    const char* scene;
    std::map<std::string, int> store;
    std::vector<std::pair<std::string, int>> expected;
  };
  const Case cases[] = {
      {"Level3", {{"Staglevel2", 1}, {"StagLevelCompleted", 1}}, {{"StagLevelCompleted", 3}}},
      {"Level3", {{"Staglevel2", 1}, {"StagLevelCompleted", 5}}, {}},
      {"Level3", {{"Ducklevel8", 1}}, {{"DuckLevelCompleted", 9}}},
      {"Level4", {{"Wolflevel2", 1}, {"Eaglelevel4", 1}}, {{"WolfLevelCompleted", 3}, {"EagleLevelCompleted", 5}}},
      {"Level1", {{"Wolflevel3", 1}, {"WolfLevelCompleted", 6}}, {}},  // replaying never lowers
      {"Level1", {{"Wolflevel8", 1}, {"WolfLevelCompleted", 6}}, {{"WolfLevelCompleted", 9}}},  // the whole track won
      {"Level5", {{"Staglevel2", 1}}, {}},                          // a key played elsewhere
      {"Level8", {{"Staglevel1Night", 1}, {"Staglevel1", 1}}, {}},  // campaign-only scenes raise nothing
      {"Level6", {}, {}},                                           // no level marked at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    auto read = [&](const std::string& key) {
      auto it = c.store.find(key);
      return it == c.store.end() ? 0 : it->second;
    };
    auto raises = CompletionRaises(c.scene, read);
    ASSERT_EQ(raises.size(), c.expected.size());
    for (std::size_t i = 0; i < raises.size(); ++i) {
      EXPECT_EQ(raises[i].completionKey, c.expected[i].first);
      EXPECT_EQ(raises[i].value, c.expected[i].second);
    }
  }
}

TEST(MissionRules, KillTargets) {
  struct Case {
    int head, body, plain, target;
    bool met;
  };
  const Case cases[] = {
      {2, 0, 0, 2, true},                       // two stags by head shots
      {1, 1, 0, 2, true},  {0, 0, 3, 3, true},  // three plain kills
      {1, 0, 1, 2, false},                      // one stag and one wolf: shown as 2 / 2 but neither test holds
      {0, 0, 3, 2, true},                       // two plain kills in one frame step over the target
      {0, 0, 0, 0, true},                       // no target written: met at once
  };
  for (const Case& c : cases)
    EXPECT_EQ(StagTargetMet(c.head, c.body, c.target) || PlainTargetMet(c.plain, c.target), c.met)
        << c.head << " " << c.body << " " << c.plain << " / " << c.target;
}

TEST(MissionRules, ClockAndTicking) {
  EXPECT_EQ(SecondsLeft(23, 5, 5), 23);
  EXPECT_EQ(SecondsLeft(23, 28, 5), 0);
  for (int t : {-1, 5, 23}) EXPECT_FALSE(TickingShown(t)) << t;
  for (int t : {0, 1, 4}) EXPECT_TRUE(TickingShown(t)) << t;
}

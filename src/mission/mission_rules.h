#pragma once
// The mission's pure rules: the clock, the rewards, which completion keys a
// success raises, and when the kill target is met. No engine or store calls here;
// the components feed them and act on the answers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/progress_keys.h"

namespace game::rules {

// VALUE held to the range of the 32-bit figures the game keeps: counters set
// near the limits (a script's `state set`, a long soak) stop there rather than
// wrapping round to the other end.
int Saturated(long long value);
// COUNT + 1, held at the top of the range.
int CountOneMore(int count);
// The kills the HUD and the failure board show: every counted kill, stags by
// head and by body and the plain kills.
int KillsShown(int headshoots, int bodyshoots, int killedanimals);

// Seconds left on the mission clock: the limit minus the whole seconds of game
// time since the clock started (`startSecond` = whole seconds when it started).
int SecondsLeft(int timeLimit, int wholeSecondsNow, int startSecond);
// The ticking sound runs while the clock shows 4, 3, 2, 1 or 0.
bool TickingShown(int timeCount);

struct Reward {
  int headbonus = 0;   // 50 per stag killed by a head shot
  int otherbonus = 0;  // 25 per plain kill and per stag killed by a body shot
  int bonus = 0;       // 10 per second left (0 or less after a time-out)
  int total = 0;
};
Reward SuccessReward(int headshoots, int bodyshoots, int killedanimals, int timeCount);
// A failure still pays 50 per kill the board shows (KillsShown) plus the time bonus.
Reward FailureReward(int kills, int timeCount);

// Why a mission failed, for its board: health gone first ("You were killed"),
// else the clock ("Time is up"); empty when neither (a failure raised by hand).
std::string FailureReason(float playerhealth, int timeCount);

// A figure on a result board counting up from FROM to TO as it is shown:
// eased, reaching TO after kCountUpSeconds of real time and staying there.
inline constexpr double kCountUpSeconds = 0.8;
int CountedUp(int from, int to, double secondsShown);

// The level keys a success in `sceneName` tests, in order (empty for scenes with none).
const std::vector<std::string>& LevelKeysTestedIn(std::string_view sceneName);

struct CompletionRaise {
  std::string completionKey;
  int value;
};
// What a success in `sceneName` writes: for each tested level key that reads 1
// (through `read`), its animal's completion key raised to level + 1 when lower.
// Several keys may fire; each sees the writes of those before it.
template <class ReadKey>
std::vector<CompletionRaise> CompletionRaises(std::string_view sceneName, ReadKey read) {
  std::vector<CompletionRaise> out;
  for (const std::string& key : LevelKeysTestedIn(sceneName)) {
    if (read(key) != 1) continue;
    auto info = keys::ParseLevelKey(key);
    if (!info) continue;
    std::string completion = keys::CompletionKey(info->animal);
    int current = read(completion);
    for (const auto& r : out)
      if (r.completionKey == completion) current = r.value;
    if (current < info->level + 1) out.push_back({completion, info->level + 1});
  }
  return out;
}

// The two kill-target tests, made separately: stag kills (head + body) reaching
// the target, or plain kills reaching it.
bool StagTargetMet(int headshoots, int bodyshoots, int totalanimals);
bool PlainTargetMet(int killedanimals, int totalanimals);

}  // namespace game::rules

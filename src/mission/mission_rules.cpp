#include "mission/mission_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace game::rules {

int Saturated(long long value) {
  return static_cast<int>(
      std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int CountOneMore(int count) { return Saturated(static_cast<long long>(count) + 1); }

int KillsShown(int headshoots, int bodyshoots, int killedanimals) {
  return Saturated(static_cast<long long>(headshoots) + bodyshoots + killedanimals);
}

int SecondsLeft(int timeLimit, int wholeSecondsNow, int startSecond) {
  return Saturated(static_cast<long long>(timeLimit) - (static_cast<long long>(wholeSecondsNow) - startSecond));
}

bool TickingShown(int timeCount) { return timeCount >= 0 && timeCount <= 4; }

Reward SuccessReward(int headshoots, int bodyshoots, int killedanimals, int timeCount) {
  Reward r;
  r.headbonus = Saturated(50LL * headshoots);
  r.bonus = Saturated(10LL * timeCount);
  r.otherbonus = Saturated(25LL * (static_cast<long long>(killedanimals) + bodyshoots));
  r.total = Saturated(static_cast<long long>(r.headbonus) + r.otherbonus + r.bonus);
  return r;
}

Reward FailureReward(int kills, int timeCount) {
  Reward r;
  r.bonus = Saturated(10LL * timeCount);
  r.total = Saturated(50LL * kills + r.bonus);
  return r;
}

std::string FailureReason(float playerhealth, int timeCount) {
  if (!(playerhealth > 0)) return "You were killed";
  if (timeCount <= 0) return "Time is up";
  return "";
}

int CountedUp(int from, int to, double secondsShown) {
  if (!(secondsShown < kCountUpSeconds)) return to;
  const double t = std::max(0.0, secondsShown) / kCountUpSeconds;
  const double eased = 1 - (1 - t) * (1 - t) * (1 - t);  // quick at first, settling on the figure
  return Saturated(static_cast<long long>(std::llround(from + (static_cast<double>(to) - from) * eased)));
}

const std::vector<std::string>& LevelKeysTestedIn(std::string_view sceneName) {
  // Each of the 48 track levels is played in exactly one of the six level scenes.
  static const std::map<std::string, std::vector<std::string>, std::less<>> table = {
      {"Level1",
       {"Wolflevel3", "Wolflevel4", "Wolflevel6", "Wolflevel8", "Boarlevel3", "Boarlevel5", "Boarlevel6",
        "Boarlevel7"}},
      {"Level2", {"RabbitLevel3", "RabbitLevel5", "RabbitLevel8", "Eaglelevel5", "Eaglelevel6", "Eaglelevel8"}},
      {"Level3",
       {"Staglevel2", "Staglevel5", "Staglevel8", "Ducklevel1", "Ducklevel2", "Ducklevel3", "Ducklevel4", "Ducklevel5",
        "Ducklevel6", "Ducklevel7", "Ducklevel8"}},
      {"Level4",
       {"Wolflevel1", "Wolflevel2", "Boarlevel1", "Boarlevel2", "Boarlevel4", "Boarlevel8", "Eaglelevel1",
        "Eaglelevel2", "Eaglelevel3", "Eaglelevel4", "Eaglelevel7"}},
      {"Level5",
       {"Staglevel3", "Staglevel4", "Staglevel7", "RabbitLevel1", "RabbitLevel2", "RabbitLevel4", "RabbitLevel6",
        "RabbitLevel7"}},
      {"Level6", {"Staglevel1", "Staglevel6", "Wolflevel5", "Wolflevel7"}},
  };
  // The result is a reference, so the empty list has to outlive the call, as the table does.
  static const std::vector<std::string> none;
  auto it = table.find(sceneName);
  return it == table.end() ? none : it->second;
}

bool StagTargetMet(int headshoots, int bodyshoots, int totalanimals) {
  return static_cast<long long>(headshoots) + bodyshoots >= totalanimals;
}

// Reached or passed: two kills in one frame can step over the target.
bool PlainTargetMet(int killedanimals, int totalanimals) { return killedanimals >= totalanimals; }

}  // namespace game::rules

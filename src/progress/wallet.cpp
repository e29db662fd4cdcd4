#include "progress/wallet.h"

#include <algorithm>
#include <limits>

#include "platform/store/prefs.h"
#include "progress/progress_keys.h"

namespace game::wallet {

using platform::Prefs;

int Sum(int cash, long long delta) {
  const long long sum = static_cast<long long>(cash) + delta;
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int Cash() { return Prefs::GetInt(keys::Earnings); }

std::pair<std::string, int> Paying(long long delta) { return {keys::Earnings, Sum(Cash(), delta)}; }

std::optional<int> Spend(int price, const Pairs& with) {
  const int cash = Cash();
  if (price < 0 || cash < price) return std::nullopt;
  const int left = Sum(cash, -static_cast<long long>(price));
  Pairs all = with;
  all.emplace(all.begin(), keys::Earnings, left);
  Prefs::SetInts(all);
  return left;
}

bool RaiseTo(int newCash) {
  if (newCash <= Cash()) return false;
  Prefs::SetInt(keys::Earnings, newCash);
  return true;
}

}  // namespace game::wallet
